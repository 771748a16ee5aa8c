-- Chapter 0, medal level 1 ("med"): the medallion part falls in at the top
-- (its cell is in `levels_med`) and has to be brought down through a field
-- narrowing towards its middle; gold tiles line the way and a few stones
-- block it.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_1  = { 0, 0, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 0, 0 },
    yy_2  = { 0, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 0, 0 },
    yy_3  = { 0, 1, 1, 1, 1, 1, 2, 3, 3, 2, 1, 1, 1, 1, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 1, 1, 2, 3, 3, 2, 1, 1, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 1, 1, 1, 2, 3, 3, 2, 1, 1, 1, 1, 0, 0 },
    yy_6  = { 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 0, 0 },
    yy_7  = { 0, 0, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 0, 0 },
    yy_8  = { 0, 0, 0, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 0, 0, 0 },
    yy_9  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_10 = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
}

predefined_element = {
    -- Stones on either side of the way down.
    { element = 19, pos = { 5, 3 } },
    { element = 19, pos = { 10, 3 } },
    { element = 19, pos = { 4, 6 } },
    { element = 19, pos = { 11, 6 } },
    -- A bomb to clear the way.
    { element = 31, pos = { 8, 5 } },
}
