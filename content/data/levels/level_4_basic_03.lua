-- Chapter 4, basic level 3 ("normal"): a field with its corners cut with
-- bombs, locked chips, black chips.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_1  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_2  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_3  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_6  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_7  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_8  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_9  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_10 = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
}

predefined_element = {
    -- Bombs in the middle and a megabomb.
    { element = 31, pos = { 7, 3 } }, { element = 31, pos = { 7, 4 } }, { element = 31, pos = { 7, 5 } },
    { element = 32, pos = { 13, 6 } },
    -- Locked chips.
    { element = 91, pos = { 1, 3 } }, { element = 92, pos = { 11, 5 } }, { element = 91, pos = { 9, 6 } },
    { element = 92, pos = { 2, 8 } }, { element = 91, pos = { 10, 8 } },
    -- Black chips of the level's colours.
    { element = 200, pos = { 3, 3 } }, { element = 202, pos = { 3, 4 } }, { element = 204, pos = { 2, 5 } },
    { element = 205, pos = { 7, 10 } },
}
