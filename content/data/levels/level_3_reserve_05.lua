-- Chapter 3, reserve level 5 ("bonus"): a bonus round of chests, coins and
-- gold tiles on the lower rows.
-- The board: a field with small holes.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_1  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_2  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_3  = { 0, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_6  = { 0, 0, 1, 1, 2, 0, 1, 2, 2, 0, 1, 2, 2, 0, 0, 0 },
    yy_7  = { 0, 0, 2, 2, 2, 0, 2, 2, 2, 0, 2, 2, 2, 0, 0, 0 },
    yy_8  = { 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0 },
    yy_9  = { 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0 },
    yy_10 = { 0, 0, 1, 2, 2, 0, 2, 2, 2, 0, 2, 2, 2, 0, 0, 0 },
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
    -- Chests low on the field, to bring down.
    chest(3, 7), chest(4, 7), chest(8, 7),
    -- Coins.
    { element = 35, pos = { 7, 1 } }, { element = 35, pos = { 4, 4 } }, { element = 35, pos = { 9, 8 } },
}
