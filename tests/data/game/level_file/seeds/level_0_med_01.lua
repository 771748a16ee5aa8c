-- Chapter 0, medal level 1 ("med"): the medallion part falls in at the top
-- (its cell is in `levels_med`) and has to be brought down through a field
-- narrowing towards its middle; gold tiles line the way and a few stones
-- block it.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_1  = { 0, 0, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 0, 0 },
    yy_2  = { 0, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 0, 0 },
    yy_3  = { 0, 1, 1, 1, 1, 1, 2, 3, 3, 2, 1, 1, 1, 1, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 1, 1, 2, 3, 3, 2, 1, 1, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 1, 1, 1, 2, 3, 3, 2, 1, 1, 1, 1, 0, 0 },
    yy_6  = { 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0 },
    yy_7  = { 0, 0, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 0, 0 },
    yy_8  = { 0, 0, 0, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 0, 0, 0 },
    yy_9  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_10 = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
}

predefined_element = {
    -- Stones on either side of the way down.
    { element = 19, pos = { 5, 3 } },
    { element = 19, pos = { 10, 3 } },
    { element = 19, pos = { 4, 6 } },
    { element = 19, pos = { 11, 6 } },
    -- A bomb to clear the way.
    { element = 31, pos = { 8, 5 } },
}

-- The level's rows.
levels_startxy = { level_fuzz = { 107, 58 } }
levels_chips = { level_fuzz = { num = 5, skin = { 0, 1, 2, 3, 5 } } }
levels_ver = { level_fuzz = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    } }
levels_hints_time = { level_fuzz = 8000 }
