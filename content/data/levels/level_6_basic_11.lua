-- Chapter 6, basic level 11 ("normal"): an arch open at the bottom middle
-- with a trigger, chests.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_1  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_2  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_3  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_6  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_7  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_8  = { 0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0 },
    yy_9  = { 0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0 },
    yy_10 = { 0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0 },
}

-- A chest and its prize triples { weight, min, max }.
local function chest(x, y)
    return {
        element = 40, pos = { x, y },
        score = { 40, 100, 300 },
        gold = { 40, 10, 30 },
        spec = { 5, 1, 1 },
        time = { 0, 0, 0 },
        coin = { 15, 3, 6 },
    }
end

predefined_element = {
    -- A trigger that breaks the stones at the top.
    { element = 46, pos = { 10, 8 }, cvet = 0, effect = 2, el_vozd = 0, kol_el = 3,
      cell = { { 1, 0 }, { 11, 1 }, { 13, 1 } } },
    { element = 19, pos = { 1, 0 } }, { element = 19, pos = { 11, 1 } }, { element = 19, pos = { 13, 1 } },
    -- Chests low on the field, to bring down.
    chest(4, 9), chest(10, 9), chest(11, 9),
}
