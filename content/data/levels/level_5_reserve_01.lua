-- Chapter 5, reserve level 1 ("normal"): a tower with battlements, with gold
-- tiles on three columns, locked chips.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    yy_1  = { 0, 0, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2, 0, 0, 0, 0 },
    yy_2  = { 0, 0, 0, 2, 2, 1, 2, 2, 1, 1, 2, 2, 0, 0, 0, 0 },
    yy_3  = { 0, 0, 0, 2, 1, 1, 1, 3, 1, 1, 1, 2, 0, 0, 0, 0 },
    yy_4  = { 0, 0, 0, 2, 1, 1, 1, 3, 1, 1, 1, 2, 0, 0, 0, 0 },
    yy_5  = { 0, 0, 0, 2, 1, 1, 1, 3, 1, 1, 1, 2, 0, 0, 0, 0 },
    yy_6  = { 0, 0, 0, 2, 1, 1, 1, 3, 1, 1, 1, 2, 0, 0, 0, 0 },
    yy_7  = { 0, 0, 0, 2, 1, 1, 1, 3, 1, 1, 1, 2, 0, 0, 0, 0 },
    yy_8  = { 0, 0, 0, 2, 1, 1, 1, 2, 1, 1, 1, 2, 0, 0, 0, 0 },
    yy_9  = { 0, 0, 0, 2, 1, 1, 1, 2, 1, 1, 1, 2, 0, 0, 0, 0 },
    yy_10 = { 0, 0, 0, 2, 1, 1, 1, 2, 1, 1, 1, 2, 0, 0, 0, 0 },
}

predefined_element = {
    -- Locked chips.
    { element = 91, pos = { 10, 2 } }, { element = 92, pos = { 4, 3 } }, { element = 91, pos = { 10, 4 } },
    { element = 92, pos = { 6, 5 } }, { element = 91, pos = { 7, 9 } },
}
