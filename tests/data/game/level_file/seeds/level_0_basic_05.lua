-- Chapter 0, basic level 5 ("normal"): keys at the top, their doors at the
-- bottom; bombs and a megabomb to clear the way.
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
    -- Two keys of type 1 and one of type 2 start at the top.
    { element = 43, pos = { 3, 0 }, tip_dver = 1 },
    { element = 43, pos = { 12, 0 }, tip_dver = 1 },
    { element = 43, pos = { 7, 1 }, tip_dver = 2 },
    -- Their doors wait in the bottom row.
    { element = 44, pos = { 4, 10 }, tip_dver = 1 },
    { element = 44, pos = { 11, 10 }, tip_dver = 2 },
    -- Bombs and a megabomb in the middle.
    { element = 31, pos = { 4, 5 } },
    { element = 31, pos = { 11, 5 } },
    { element = 32, pos = { 8, 4 } },
}

-- The level's rows.
levels_startxy = { level_fuzz = { 107, 58 } }
levels_chips = { level_fuzz = { num = 5, skin = { 0, 2, 3, 4, 7 } } }
levels_ver = { level_fuzz = {
        bomba = { 2, 2, 6, 10, 0, 2, 3, 15 },
        mega_bomba = { 2, 1, 14, 20, 0, 1, 2, 10 },
    } }
levels_hints_time = { level_fuzz = 8000 }
