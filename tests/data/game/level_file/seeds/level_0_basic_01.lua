-- Chapter 0, basic level 1 ("normal"): the first board of the game. A wide
-- field with its corners cut, five colours and nothing placed in advance.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_1  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_2  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_3  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_6  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_7  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_8  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_9  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_10 = { 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0 },
}

predefined_element = {}

-- The level's rows.
levels_startxy = { level_fuzz = { 107, 58 } }
levels_chips = { level_fuzz = { num = 5, skin = { 0, 1, 2, 3, 4 } } }
levels_ver = { level_fuzz = {
        el_4 = { 2, 20, 4, 7, 60, 2, 4, 100 },
        bon_global = { 2, 1, 12, 18, 0, 2, 3, 15 },
        moneta = { 1, 2, 1, 2, 8 },
    } }
levels_hints_time = { level_fuzz = 5000 }
