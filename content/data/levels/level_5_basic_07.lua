-- Chapter 5, basic level 7 ("normal"): a field narrowing at its waist with
-- stones to bring down, monoliths, keys and doors.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_1  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_2  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_3  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_4  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_5  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0 },
    yy_6  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_7  = { 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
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
    -- Stones to bring down to the bottom row.
    { element = 19, pos = { 1, 1 } }, { element = 19, pos = { 3, 1 } }, { element = 19, pos = { 5, 2 } },
    -- Monoliths with gems inside.
    monolith(81, 4, 4, 1), monolith(82, 5, 5), monolith(81, 11, 6), monolith(82, 4, 7),
    -- Keys at the top and their doors low down.
    { element = 43, pos = { 5, 0 }, tip_dver = 1 }, { element = 44, pos = { 5, 9 }, tip_dver = 1 },
    { element = 43, pos = { 5, 1 }, tip_dver = 2 }, { element = 44, pos = { 1, 10 }, tip_dver = 2 },
}
