-- Chapter 0, the prize level ("med"): three triggers, a key for two doors,
-- a chest and the medallion part. The red trigger at the bottom brings the
-- right wing back; the green one breaks the lock, the monolith and the
-- stones at the top left; the blue one turns the top right row into bombs.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_1  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_2  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_3  = { 0, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1, 1, 1, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1, 1, 1, 1, 0, 0 },
    yy_6  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_7  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_8  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_9  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_10 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
}

predefined_element = {
    -- The medallion part, low in the middle, over a green group.
    { element = 300, pos = { 7, 9 } },
    { element = 1, pos = { 7, 10 } },
    { element = 1, pos = { 8, 10 } },
    { element = 1, pos = { 8, 9 } },
    -- The key, low on the left over a yellow row, and its two doors.
    { element = 43, pos = { 3, 9 }, tip_dver = 1 },
    { element = 3, pos = { 2, 10 } },
    { element = 3, pos = { 3, 10 } },
    { element = 3, pos = { 4, 10 } },
    { element = 44, pos = { 5, 3 }, tip_dver = 1 },
    { element = 44, pos = { 9, 3 }, tip_dver = 1 },
    -- A chest paying coins or gold, over a purple row.
    { element = 4, pos = { 11, 10 } },
    { element = 4, pos = { 12, 10 } },
    { element = 4, pos = { 13, 10 } },
    { element = 40, pos = { 12, 9 }, score = { 0, 0, 0 }, gold = { 40, 10, 20 }, spec = { 0, 0, 0 },
      time = { 0, 0, 0 }, coin = { 60, 3, 6 } },
    -- Red trigger: the right wing comes back.
    { element = 46, pos = { 6, 8 }, cvet = 0, effect = 1, el_vozd = 0, kol_el = 15,
      cell = { { 11, 2 }, { 12, 2 }, { 13, 2 }, { 11, 3 }, { 12, 3 }, { 13, 3 }, { 11, 4 }, { 12, 4 },
               { 13, 4 }, { 11, 5 }, { 12, 5 }, { 13, 5 }, { 11, 6 }, { 12, 6 }, { 13, 6 } } },
    { element = 0, pos = { 6, 9 } },
    { element = 0, pos = { 6, 10 } },
    -- Green trigger: the top left is broken.
    { element = 46, pos = { 2, 4 }, cvet = 1, effect = 2, el_vozd = 0, kol_el = 4,
      cell = { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 } } },
    { element = 1, pos = { 2, 5 } },
    { element = 1, pos = { 2, 6 } },
    { element = 19, pos = { 1, 1 } },
    { element = 19, pos = { 2, 1 } },
    { element = 92, pos = { 3, 1 } },
    { element = 83, pos = { 4, 1 } },
    -- Blue trigger: the top right row turns into bombs.
    { element = 46, pos = { 10, 9 }, cvet = 2, effect = 3, el_vozd = 31, kol_el = 3,
      cell = { { 8, 0 }, { 9, 0 }, { 10, 0 } } },
    { element = 2, pos = { 10, 10 } },
    { element = 2, pos = { 9, 10 } },
}
