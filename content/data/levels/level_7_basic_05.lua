-- Chapter 7, basic level 5 ("puzzle"): a puzzle of 8 by 7 cells laid out in
-- advance; nothing falls in, so every move counts (16 turns).
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    yy_1  = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    yy_2  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_3  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_4  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_5  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_6  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_7  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_8  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_9  = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    yy_10 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
}

predefined_element = {
    -- Blocks of one colour, six chips each: all the tasks can count on.
    { element = 1, pos = { 4, 2 } }, { element = 1, pos = { 5, 2 } }, { element = 1, pos = { 6, 2 } },
    { element = 1, pos = { 4, 3 } }, { element = 1, pos = { 5, 3 } }, { element = 1, pos = { 6, 3 } },
    { element = 5, pos = { 9, 2 } }, { element = 5, pos = { 10, 2 } }, { element = 5, pos = { 11, 2 } },
    { element = 5, pos = { 9, 3 } }, { element = 5, pos = { 10, 3 } }, { element = 5, pos = { 11, 3 } },
    { element = 6, pos = { 4, 7 } }, { element = 6, pos = { 5, 7 } }, { element = 6, pos = { 6, 7 } },
    { element = 6, pos = { 4, 8 } }, { element = 6, pos = { 5, 8 } }, { element = 6, pos = { 6, 8 } },
    { element = 7, pos = { 9, 7 } }, { element = 7, pos = { 10, 7 } }, { element = 7, pos = { 11, 7 } },
    { element = 7, pos = { 9, 8 } }, { element = 7, pos = { 10, 8 } }, { element = 7, pos = { 11, 8 } },
    -- A locked chip in the middle.
    { element = 91, pos = { 8, 5 } },
    -- A bonus pattern that fires up and down.
    { element = 27, pos = { 7, 6 } },
}
