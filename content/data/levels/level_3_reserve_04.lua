-- Chapter 3, reserve level 4 ("normal"): a heart, with monoliths, stones to
-- bring down.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_1  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_2  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_3  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_6  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_7  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_8  = { 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
    yy_9  = { 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0 },
    yy_10 = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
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

predefined_element = {
    -- Monoliths.
    monolith(81, 11, 4), monolith(82, 5, 6), monolith(81, 10, 6), monolith(82, 11, 6),
    -- Stones low on the field, to bring down to the bottom row.
    { element = 19, pos = { 7, 7 } }, { element = 19, pos = { 7, 8 } }, { element = 19, pos = { 7, 9 } },
}
