-- Chapter 7, basic level 10 ("normal"): a cup, open at the top, with gold
-- tiles on three columns, black chips.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 1, 1, 3, 1, 3, 0, 0, 0, 1, 1, 3, 1, 1, 0, 0 },
    yy_1  = { 0, 1, 1, 3, 1, 3, 0, 0, 0, 1, 1, 3, 1, 1, 0, 0 },
    yy_2  = { 0, 1, 1, 3, 1, 3, 0, 0, 0, 1, 1, 3, 1, 1, 0, 0 },
    yy_3  = { 0, 1, 1, 3, 1, 4, 0, 0, 0, 1, 1, 3, 1, 1, 0, 0 },
    yy_4  = { 0, 1, 1, 3, 1, 1, 0, 0, 0, 1, 1, 3, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 3, 1, 1, 0, 0, 0, 1, 1, 3, 1, 1, 0, 0 },
    yy_6  = { 0, 1, 1, 3, 1, 1, 0, 0, 0, 1, 1, 3, 1, 1, 0, 0 },
    yy_7  = { 0, 1, 1, 3, 1, 1, 1, 4, 1, 1, 1, 3, 1, 1, 0, 0 },
    yy_8  = { 0, 1, 1, 3, 1, 1, 1, 3, 1, 1, 1, 3, 1, 1, 0, 0 },
    yy_9  = { 0, 1, 1, 3, 1, 1, 1, 3, 1, 1, 1, 3, 1, 1, 0, 0 },
    yy_10 = { 0, 1, 1, 3, 1, 1, 1, 3, 1, 1, 1, 3, 1, 1, 0, 0 },
}

predefined_element = {
    -- Black chips of the level's colours.
    { element = 201, pos = { 2, 1 } }, { element = 202, pos = { 1, 3 } }, { element = 203, pos = { 13, 3 } },
    { element = 204, pos = { 2, 7 } }, { element = 206, pos = { 11, 7 } },
}
