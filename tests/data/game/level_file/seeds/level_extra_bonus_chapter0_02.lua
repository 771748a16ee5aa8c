-- Chapter 0, extra bonus level 2 ("bonus"): a megamonolith in a ring of
-- coins, with spaces kept empty around the ring.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_1  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_2  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_3  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_6  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_7  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_8  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_9  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_10 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
}

predefined_element = {
    { element = 84, pos = { 7, 5 } },
    -- The ring of coins around it.
    { element = 35, pos = { 7, 4 } }, { element = 35, pos = { 8, 4 } }, { element = 35, pos = { 8, 5 } },
    { element = 35, pos = { 7, 6 } }, { element = 35, pos = { 6, 5 } }, { element = 35, pos = { 6, 4 } },
    { element = 36, pos = { 7, 2 } },
    -- Kept empty until the first refill.
    { element = 100, pos = { 3, 5 } }, { element = 100, pos = { 12, 5 } },
}

-- The level's rows.
levels_startxy = { level_fuzz = { 107, 58 } }
levels_chips = { level_fuzz = { num = 4, skin = { 1, 3, 5, 7 } } }
levels_ver = { level_fuzz = {
        moneta = { 1, 8, 1, 2, 25 },
        moneta_svyazka = { 1, 3, 1, 2, 10 },
        bon_vse = { 2, 1, 10, 14, 0, 2, 3, 10 },
        sunduk = { 1, 3, 1, 2, 25 },
    } }
levels_chests = { level_fuzz = {
    score = { 40, 100, 250 }, gold = { 40, 10, 25 }, spec = { 5, 1, 2 }, time = { 0, 0, 0 }, coins = { 15, 2, 5 },
} }
levels_hints_time = { level_fuzz = 8000 }
