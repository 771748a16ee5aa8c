-- Chapter 2, medal level 3 ("med"): the Poseidon medal's part 3 falls in at
-- the top of the way down the middle and has to be brought to the bottom; a
-- way down the middle lined with gold tiles, stones low on the field, to
-- bring down to the bottom row, locked chips.
-- Cell codes: 0 no cell, 1 a cell, 2 and up a cell with a gold tile of
-- (code - 1) layers.

tiles = {
    yy_0  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0 },
    yy_1  = { 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0 },
    yy_2  = { 0, 1, 1, 1, 1, 1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0 },
    yy_3  = { 0, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 0, 0 },
    yy_4  = { 0, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 0, 0 },
    yy_5  = { 0, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 0, 0 },
    yy_6  = { 0, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 0, 0 },
    yy_7  = { 0, 1, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 0, 0 },
    yy_8  = { 0, 0, 1, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 0, 0 },
    yy_9  = { 0, 0, 0, 1, 1, 1, 1, 2, 2, 1, 1, 1, 1, 1, 0, 0 },
    yy_10 = { 0, 0, 0, 0, 1, 1, 1, 0, 2, 1, 1, 1, 1, 1, 0, 0 },
}

predefined_element = {
    -- Stones low on the field, to bring down to the bottom row.
    { element = 19, pos = { 3, 7 } }, { element = 19, pos = { 6, 8 } }, { element = 19, pos = { 5, 9 } },
    { element = 19, pos = { 10, 9 } },
    -- Locked chips.
    { element = 91, pos = { 5, 3 } }, { element = 91, pos = { 10, 4 } }, { element = 91, pos = { 1, 5 } },
}
