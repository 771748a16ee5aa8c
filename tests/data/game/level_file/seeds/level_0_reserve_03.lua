-- Chapter 0, reserve level 3 ("bonus"): an hourglass of coins with time
-- bonuses and a chest in each bulb.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_1  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_2  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_3  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_4  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_5  = { 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
    yy_6  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_7  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_8  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_9  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_10 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
}

local function chest(x, y)
    return {
        element = 40, pos = { x, y },
        score = { 30, 100, 250 },
        gold = { 40, 10, 25 },
        spec = { 5, 1, 1 },
        time = { 10, 5000, 10000 },
        coin = { 15, 2, 5 },
    }
end

predefined_element = {
    chest(7, 1),
    chest(8, 9),
    { element = 15, pos = { 4, 0 } }, { element = 15, pos = { 11, 0 } },
    { element = 35, pos = { 6, 3 } }, { element = 35, pos = { 9, 3 } },
    { element = 35, pos = { 6, 7 } }, { element = 35, pos = { 9, 7 } },
    { element = 36, pos = { 7, 5 } },
}

-- The level's rows.
levels_startxy = { level_fuzz = { 107, 58 } }
levels_chips = { level_fuzz = { num = 4, skin = { 2, 3, 5, 6 } } }
levels_ver = { level_fuzz = {
        moneta = { 1, 10, 1, 2, 35 },
        bon_time = { 2, 2, 3, 6, 0, 1, 2, 20 },
        sunduk = { 2, 2, 6, 10, 0, 2, 3, 25 },
    } }
levels_chests = { level_fuzz = {
    score = { 40, 100, 250 }, gold = { 40, 10, 25 }, spec = { 5, 1, 2 }, time = { 0, 0, 0 }, coins = { 15, 2, 5 },
} }
levels_hints_time = { level_fuzz = 8000 }
