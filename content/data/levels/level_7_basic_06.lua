-- Chapter 7, basic level 6 ("normal"): a diamond-shaped field with
-- monoliths, chests.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
    yy_1  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
    yy_2  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_3  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_6  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_7  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_8  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_9  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
    yy_10 = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
}

-- A monolith (code 81 to 83 by its strength), a gem inside when asked,
-- and its prize odds { chance, range } with the prize triples.
local function monolith(code, x, y, gems)
    return {
        element = code, pos = { x, y }, drag_kam = gems or 0,
        ver_priza = { 50, 100 },
        score = { 50, 50, 150 },
        gold = { 30, 5, 15 },
        spec = { 0, 0, 0 },
        time = { 0, 0, 0 },
        coin = { 20, 1, 3 },
    }
end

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
    -- Monoliths with gems inside and a megamonolith.
    monolith(81, 4, 4, 1), monolith(82, 9, 4), monolith(83, 12, 4), monolith(81, 13, 4), monolith(82, 11, 6),
    { element = 84, pos = { 7, 7 } },
    -- Chests low on the field, to bring down.
    chest(8, 7), chest(9, 7), chest(6, 9),
}
