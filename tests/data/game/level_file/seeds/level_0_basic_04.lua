-- Chapter 0, basic level 4 ("bonus"): a round field full of coins with
-- three chests in it.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_1  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_2  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_3  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_6  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_7  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_8  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_9  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_10 = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
}

-- Prize triples of a chest: { weight, min, max } for score, gold,
-- phoenix ("spec"), time and coins.
local function chest(x, y)
    return {
        element = 40, pos = { x, y },
        score = { 40, 100, 300 },
        gold = { 40, 10, 30 },
        spec = { 5, 1, 1 },
        time = { 0, 0, 0 },
        coin = { 15, 3, 6 },
    }
end

predefined_element = {
    chest(3, 2),
    chest(12, 2),
    chest(7, 1),
    { element = 35, pos = { 5, 5 } },
    { element = 35, pos = { 7, 6 } },
    { element = 35, pos = { 10, 5 } },
    { element = 36, pos = { 8, 8 } },
}

-- The level's rows.
levels_startxy = { level_fuzz = { 107, 58 } }
levels_chips = { level_fuzz = { num = 4, skin = { 1, 2, 4, 6 } } }
levels_ver = { level_fuzz = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 20 },
        sunduk = { 2, 1, 8, 12, 0, 2, 3, 25 },
    } }
levels_chests = { level_fuzz = {
    score = { 40, 100, 250 }, gold = { 40, 10, 25 }, spec = { 5, 1, 2 }, time = { 0, 0, 0 }, coins = { 15, 2, 5 },
} }
levels_hints_time = { level_fuzz = 7000 }
