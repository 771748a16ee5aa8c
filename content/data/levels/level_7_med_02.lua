-- Chapter 7, medal level 2 ("med"): the Founder medal's part 2 falls in at
-- the top of the way down the middle and has to be brought to the bottom; a
-- way down the middle lined with gold tiles, stones low on the field, to
-- bring down to the bottom row, locked chips, bombs in the middle, black
-- chips of the level's colours, monoliths.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0 },
    yy_1  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_2  = { 0, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 0, 0 },
    yy_3  = { 0, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 0, 0 },
    yy_6  = { 0, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 0, 0 },
    yy_7  = { 0, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 0, 0 },
    yy_8  = { 0, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 0, 0 },
    yy_9  = { 0, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 0, 0 },
    yy_10 = { 0, 0, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 0, 0, 0, 0 },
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
    -- Stones low on the field, to bring down to the bottom row.
    { element = 19, pos = { 6, 7 } }, { element = 19, pos = { 11, 7 } }, { element = 19, pos = { 10, 8 } },
    -- Locked chips.
    { element = 91, pos = { 11, 3 } }, { element = 92, pos = { 13, 5 } }, { element = 93, pos = { 1, 8 } },
    { element = 91, pos = { 2, 8 } }, { element = 92, pos = { 11, 8 } },
    -- Bombs in the middle.
    { element = 31, pos = { 13, 3 } }, { element = 31, pos = { 11, 6 } },
    -- Black chips of the level's colours.
    { element = 202, pos = { 6, 1 } }, { element = 205, pos = { 3, 9 } },
    -- Monoliths.
    monolith(81, 12, 6), monolith(82, 12, 7),
}
