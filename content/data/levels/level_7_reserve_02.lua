-- Chapter 7, reserve level 2 ("normal"): an arch open at the bottom middle
-- with gold tiles on the four corners, keys and doors, a trigger.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 3, 3, 3, 3, 1, 1, 1, 1, 1, 3, 3, 3, 3, 0, 0 },
    yy_1  = { 0, 3, 3, 3, 3, 1, 1, 1, 1, 1, 3, 3, 3, 3, 0, 0 },
    yy_2  = { 0, 3, 3, 3, 3, 1, 1, 1, 1, 1, 3, 3, 3, 3, 0, 0 },
    yy_3  = { 0, 3, 3, 3, 3, 1, 1, 1, 1, 1, 3, 3, 3, 3, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_6  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_7  = { 0, 3, 3, 3, 3, 1, 1, 1, 1, 1, 3, 3, 3, 3, 0, 0 },
    yy_8  = { 0, 3, 3, 3, 3, 1, 0, 0, 0, 1, 3, 3, 3, 3, 0, 0 },
    yy_9  = { 0, 3, 3, 3, 3, 1, 0, 0, 0, 1, 3, 3, 3, 3, 0, 0 },
    yy_10 = { 0, 3, 3, 3, 3, 1, 0, 0, 0, 1, 3, 3, 3, 3, 0, 0 },
}

predefined_element = {
    -- Keys half way down and their doors at the bottom.
    { element = 43, pos = { 4, 3 }, tip_dver = 1 }, { element = 44, pos = { 7, 7 }, tip_dver = 1 },
    { element = 43, pos = { 10, 4 }, tip_dver = 2 }, { element = 44, pos = { 3, 10 }, tip_dver = 2 },
    -- A trigger that breaks the stones at the top.
    { element = 46, pos = { 8, 7 }, cvet = 0, effect = 2, el_vozd = 0, kol_el = 3,
      cell = { { 2, 0 }, { 12, 0 }, { 11, 1 } } },
    { element = 19, pos = { 2, 0 } }, { element = 19, pos = { 12, 0 } }, { element = 19, pos = { 11, 1 } },
}
