-- Chapter 0, extra bonus level 1 ("bonus"): a field of gold tiles with
-- chests along its middle row.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_1  = { 0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 0, 0 },
    yy_2  = { 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0, 0 },
    yy_3  = { 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0 },
    yy_4  = { 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0 },
    yy_5  = { 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0 },
    yy_6  = { 0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0 },
    yy_7  = { 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 0, 0 },
    yy_8  = { 0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 0, 0 },
    yy_9  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_10 = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
}

local function chest(x, y)
    return {
        element = 40, pos = { x, y },
        score = { 40, 100, 300 },
        gold = { 40, 15, 40 },
        spec = { 5, 1, 1 },
        time = { 0, 0, 0 },
        coin = { 15, 3, 6 },
    }
end

predefined_element = {
    chest(3, 5), chest(6, 5), chest(9, 5), chest(12, 5),
    { element = 35, pos = { 5, 2 } }, { element = 35, pos = { 10, 2 } },
}

-- The level's rows.
levels_startxy = { level_fuzz = { 107, 58 } }
levels_chips = { level_fuzz = { num = 4, skin = { 0, 2, 4, 6 } } }
levels_ver = { level_fuzz = {
        moneta = { 1, 10, 1, 2, 30 },
        sunduk = { 2, 3, 6, 10, 0, 2, 3, 25 },
    } }
levels_chests = { level_fuzz = {
    score = { 40, 100, 250 }, gold = { 40, 10, 25 }, spec = { 5, 1, 2 }, time = { 0, 0, 0 }, coins = { 15, 2, 5 },
} }
levels_hints_time = { level_fuzz = 8000 }
