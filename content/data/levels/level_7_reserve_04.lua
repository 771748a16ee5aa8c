-- Chapter 7, reserve level 4 ("normal"): a comb, its teeth hanging down, with
-- gold tiles on three rows, phoenix feathers.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_1  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_2  = { 0, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 0, 0 },
    yy_3  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_4  = { 0, 1, 1, 0, 0, 3, 1, 0, 0, 4, 1, 0, 0, 3, 0, 0 },
    yy_5  = { 0, 3, 3, 0, 0, 4, 4, 0, 0, 4, 3, 0, 0, 3, 0, 0 },
    yy_6  = { 0, 1, 3, 0, 0, 1, 4, 0, 0, 1, 3, 0, 0, 1, 0, 0 },
    yy_7  = { 0, 1, 1, 0, 0, 3, 1, 0, 0, 3, 1, 0, 0, 3, 0, 0 },
    yy_8  = { 0, 1, 3, 0, 0, 3, 3, 0, 0, 3, 3, 0, 0, 0, 0, 0 },
    yy_9  = { 0, 1, 3, 0, 0, 1, 3, 0, 0, 1, 3, 0, 0, 0, 0, 0 },
    yy_10 = { 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0 },
}

predefined_element = {
    -- Phoenix feathers on chips.
    { element = 99, pos = { 5, 1 } }, { element = 99, pos = { 5, 2 } }, { element = 99, pos = { 7, 2 } },
}
