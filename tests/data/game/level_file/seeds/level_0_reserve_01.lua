-- Chapter 0, reserve level 1 ("normal"): black chips in the corners that
-- spread if left alone, and stones to bring down.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_1  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_2  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_3  = { 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0 },
    yy_6  = { 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0 },
    yy_7  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_8  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_9  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_10 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
}

predefined_element = {
    -- Black chips (code 200 + skin) of the level's colours.
    { element = 200, pos = { 1, 0 } }, { element = 201, pos = { 2, 0 } },
    { element = 203, pos = { 13, 0 } }, { element = 205, pos = { 12, 0 } },
    { element = 208, pos = { 1, 10 } }, { element = 200, pos = { 13, 10 } },
    -- Stones at the top, to be brought down to the bottom row.
    { element = 19, pos = { 5, 1 } }, { element = 19, pos = { 10, 1 } }, { element = 19, pos = { 7, 0 } },
}

-- The level's rows.
levels_startxy = { level_fuzz = { 107, 58 } }
levels_chips = { level_fuzz = { num = 5, skin = { 0, 1, 3, 5, 8 } } }
levels_ver = { level_fuzz = {
        cernaya_fishka = { 2, 6, 6, 10, 0, 0, 2, 3, 50, 1 },
        kamen = { 1, 2, 1, 2, 5 },
        bon_u_d = { 2, 1, 8, 12, 0, 2, 3, 20 },
    } }
levels_hints_time = { level_fuzz = 8000 }
