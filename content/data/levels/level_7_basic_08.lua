-- Chapter 7, basic level 8 ("normal"): a tower with battlements, with bombs,
-- keys and doors.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    yy_1  = { 0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0 },
    yy_2  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_3  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_4  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_5  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_6  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_7  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_8  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_9  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_10 = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
}

predefined_element = {
    -- Bombs in the middle and a megabomb.
    { element = 31, pos = { 10, 3 } }, { element = 31, pos = { 8, 4 } }, { element = 31, pos = { 3, 5 } },
    { element = 31, pos = { 10, 5 } }, { element = 32, pos = { 11, 7 } },
    -- Keys half way down and their doors at the bottom.
    { element = 43, pos = { 7, 3 }, tip_dver = 1 }, { element = 44, pos = { 11, 10 }, tip_dver = 1 },
    { element = 43, pos = { 6, 5 }, tip_dver = 2 }, { element = 44, pos = { 5, 10 }, tip_dver = 2 },
}
