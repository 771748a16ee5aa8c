-- Chapter 4, medal level 2 ("med"): the Heracles medal's part 2 falls in at
-- the top of the way down the middle and has to be brought to the bottom; a
-- way down the middle lined with gold tiles, stones low on the field, to
-- bring down to the bottom row, locked chips, bombs in the middle, black
-- chips of the level's colours.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_1  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0 },
    yy_2  = { 0, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 0, 0 },
    yy_3  = { 0, 0, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 0, 0, 0 },
    yy_4  = { 0, 0, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 0, 0, 0 },
    yy_5  = { 0, 0, 0, 1, 1, 1, 1, 3, 3, 1, 1, 1, 0, 0, 0, 0 },
    yy_6  = { 0, 0, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 0, 0, 0 },
    yy_7  = { 0, 0, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 0, 0, 0 },
    yy_8  = { 0, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 0, 0 },
    yy_9  = { 0, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 0, 0 },
    yy_10 = { 0, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1, 1, 1, 1, 0, 0 },
}

predefined_element = {
    -- Stones low on the field, to bring down to the bottom row.
    { element = 19, pos = { 3, 7 } }, { element = 19, pos = { 11, 7 } }, { element = 19, pos = { 5, 8 } },
    -- Locked chips.
    { element = 91, pos = { 6, 2 } }, { element = 92, pos = { 11, 2 } }, { element = 91, pos = { 9, 5 } },
    { element = 92, pos = { 12, 9 } },
    -- Bombs in the middle.
    { element = 31, pos = { 9, 4 } }, { element = 31, pos = { 12, 6 } },
    -- Black chips of the level's colours.
    { element = 200, pos = { 1, 0 } }, { element = 202, pos = { 6, 10 } },
}
