-- Chapter 0, basic level 3 ("normal"): two rows of monoliths across the
-- field, one of them with buried gems, and locked chips between them.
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
    yy_8  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_9  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_10 = { 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 0, 0 },
}

-- A monolith with its prize odds: { chance, range } and the prize
-- triples { weight, min, max } for score, gold, phoenix, time and coins.
local function monolith(code, x, y, gems)
    return {
        element = code, pos = { x, y }, drag_kam = gems or 0,
        ver_priza = { 60, 100 },
        score = { 50, 50, 150 },
        gold = { 30, 5, 15 },
        spec = { 0, 0, 0 },
        time = { 0, 0, 0 },
        coin = { 20, 1, 3 },
    }
end

predefined_element = {
    monolith(81, 2, 3), monolith(82, 5, 3), monolith(81, 10, 3), monolith(82, 13, 3),
    monolith(83, 7, 6, 2), monolith(83, 8, 6, 1),
    -- Locked chips of growing strength under the monoliths.
    { element = 91, pos = { 3, 6 } }, { element = 92, pos = { 5, 7 } },
    { element = 93, pos = { 10, 7 } }, { element = 91, pos = { 12, 6 } },
    -- A locked bomb in the centre.
    { element = 31, pos = { 7, 8 } }, { element = 92, pos = { 7, 8 } },
}

-- The level's rows.
levels_startxy = { level_fuzz = { 107, 58 } }
levels_chips = { level_fuzz = { num = 5, skin = { 1, 2, 3, 4, 6 } } }
levels_ver = { level_fuzz = {
        kamen = { 2, 2, 8, 12, 0, 1, 2, 15 },
        bomba = { 2, 1, 10, 14, 0, 2, 3, 10 },
    } }
levels_hints_time = { level_fuzz = 7000 }
