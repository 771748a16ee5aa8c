-- Chapter 4, reserve level 2 ("normal"): a low field of nine rows with
-- locked chips, monoliths, stones to bring down.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    yy_1  = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    yy_2  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_3  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_6  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_7  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_8  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_9  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_10 = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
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
    -- Locked chips.
    { element = 91, pos = { 9, 5 } }, { element = 92, pos = { 8, 7 } }, { element = 91, pos = { 5, 9 } },
    { element = 92, pos = { 1, 10 } }, { element = 91, pos = { 7, 10 } },
    -- Monoliths.
    monolith(81, 11, 6), monolith(82, 11, 8), monolith(81, 1, 9), monolith(82, 12, 9),
    -- Stones low on the field, to bring down to the bottom row.
    { element = 19, pos = { 10, 9 } }, { element = 19, pos = { 6, 10 } }, { element = 19, pos = { 9, 10 } },
}
