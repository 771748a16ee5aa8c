-- Chapter 2, basic level 7 ("normal"): a frame round a hole in the middle,
-- with gold tiles on three rows, locked chips, phoenix feathers.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_1  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_2  = { 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0 },
    yy_3  = { 0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 1, 2, 0, 0, 0, 2, 1, 1, 1, 1, 0, 0 },
    yy_5  = { 0, 2, 2, 2, 2, 2, 0, 0, 0, 2, 2, 2, 2, 2, 0, 0 },
    yy_6  = { 0, 1, 1, 1, 1, 2, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0 },
    yy_7  = { 0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0 },
    yy_8  = { 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0 },
    yy_9  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_10 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
}

predefined_element = {
    -- Locked chips.
    { element = 91, pos = { 11, 3 } }, { element = 91, pos = { 2, 4 } }, { element = 91, pos = { 10, 7 } },
    { element = 91, pos = { 2, 8 } },
    -- Phoenix feathers on chips.
    { element = 99, pos = { 12, 3 } }, { element = 99, pos = { 11, 4 } }, { element = 99, pos = { 1, 9 } },
}
