-- Chapter 0, basic level 2 ("normal"): a diamond of gold tiles in the
-- middle of a wide field, two feathers to start with.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_1  = { 0, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 0, 0 },
    yy_2  = { 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0 },
    yy_3  = { 0, 1, 1, 1, 1, 2, 2, 3, 3, 2, 2, 1, 1, 1, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 2, 2, 3, 3, 3, 3, 2, 2, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 1, 2, 2, 3, 3, 3, 3, 2, 2, 1, 1, 0, 0 },
    yy_6  = { 0, 1, 1, 1, 1, 2, 2, 3, 3, 2, 2, 1, 1, 1, 0, 0 },
    yy_7  = { 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0 },
    yy_8  = { 0, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 0, 0 },
    yy_9  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_10 = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
}

predefined_element = {
    -- Feathers ride on the chips that fill their cells.
    { element = 99, pos = { 3, 4 } },
    { element = 99, pos = { 12, 4 } },
}

-- The level's rows.
levels_startxy = { level_fuzz = { 107, 58 } }
levels_chips = { level_fuzz = { num = 5, skin = { 0, 1, 2, 3, 5 } } }
levels_ver = { level_fuzz = {
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 15 },
        pero = { 2, 2, 6, 10, 0, 0, 2, 3, 40, 1 },
    } }
levels_hints_time = { level_fuzz = 6000 }
