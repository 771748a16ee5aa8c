-- Chapter 2, basic level 1 ("normal"): a diamond-shaped field with bombs,
-- locked chips, phoenix feathers.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
    yy_1  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
    yy_2  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_3  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_6  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_7  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_8  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_9  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
    yy_10 = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
}

predefined_element = {
    -- Bombs in the middle.
    { element = 31, pos = { 8, 5 } }, { element = 31, pos = { 3, 7 } },
    -- Locked chips.
    { element = 91, pos = { 3, 2 } }, { element = 91, pos = { 10, 6 } }, { element = 91, pos = { 4, 8 } },
    { element = 91, pos = { 6, 8 } },
    -- Phoenix feathers on chips.
    { element = 99, pos = { 10, 2 } }, { element = 99, pos = { 9, 5 } }, { element = 99, pos = { 7, 9 } },
}
