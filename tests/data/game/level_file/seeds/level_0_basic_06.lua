-- Chapter 0, basic level 6 ("puzzle"): a small field laid out in advance;
-- nothing falls in from above, so every move counts. Two locked chips and a
-- bonus pattern in the middle.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    yy_1  = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    yy_2  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_3  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_4  = { 0, 0, 0, 0, 1, 1, 1, 2, 2, 1, 1, 1, 0, 0, 0, 0 },
    yy_5  = { 0, 0, 0, 0, 1, 1, 1, 2, 2, 1, 1, 1, 0, 0, 0, 0 },
    yy_6  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_7  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_8  = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    yy_9  = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    yy_10 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
}

predefined_element = {
    -- Rows of one colour each, so that the first chains are there to find;
    -- nothing falls in, so these nine of each are all the tasks can count on.
    { element = 0, pos = { 4, 2 } }, { element = 0, pos = { 5, 2 } }, { element = 0, pos = { 6, 2 } },
    { element = 0, pos = { 4, 3 } }, { element = 0, pos = { 5, 3 } }, { element = 0, pos = { 6, 3 } },
    { element = 0, pos = { 4, 6 } }, { element = 0, pos = { 5, 6 } }, { element = 0, pos = { 6, 6 } },
    { element = 2, pos = { 9, 2 } }, { element = 2, pos = { 10, 2 } }, { element = 2, pos = { 11, 2 } },
    { element = 2, pos = { 9, 3 } }, { element = 2, pos = { 10, 3 } }, { element = 2, pos = { 11, 3 } },
    { element = 2, pos = { 9, 6 } }, { element = 2, pos = { 10, 6 } }, { element = 2, pos = { 11, 6 } },
    { element = 3, pos = { 4, 7 } }, { element = 3, pos = { 5, 7 } }, { element = 3, pos = { 6, 7 } },
    { element = 5, pos = { 9, 7 } }, { element = 5, pos = { 10, 7 } }, { element = 5, pos = { 11, 7 } },
    -- A bonus pattern that fires up and down.
    { element = 27, pos = { 7, 4 } },
    -- Locked chips beside it.
    { element = 3, pos = { 6, 5 } }, { element = 91, pos = { 6, 5 } },
    { element = 5, pos = { 9, 5 } }, { element = 92, pos = { 9, 5 } },
}

-- The level's rows.
levels_startxy = { level_fuzz = { 107, 58 } }
levels_chips = { level_fuzz = { num = 4, skin = { 0, 2, 3, 5 } } }
levels_ver = { level_fuzz = {} }
levels_hints_time = { level_fuzz = 10000 }
