-- Chapter 0, reserve level 2 ("normal"): the field's wings are hidden at
-- the start; a trigger of each colour brings one wing back, a third one
-- turns the centre into chips again.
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

-- The cells of columns first .. last, rows 1 .. 9.
local function block(first, last)
    local cells = {}
    for x = first, last do
        for y = 1, 9 do cells[#cells + 1] = { x, y } end
    end
    return cells
end

local left, right = block(1, 3), block(11, 13)

predefined_element = {
    -- Effect 1: the wings come back when the trigger goes; until then
    -- they are hidden (their chips are already in place).
    { element = 46, pos = { 5, 4 }, effect = 1, cvet = 0, el_vozd = 0, kol_el = #left, cell = left },
    { element = 46, pos = { 10, 4 }, effect = 1, cvet = 1, el_vozd = 0, kol_el = #right, cell = right },
    -- Effect 3: four centre cells become bombs.
    { element = 46, pos = { 7, 8 }, effect = 3, cvet = 2, el_vozd = 31, kol_el = 4,
      cell = { { 6, 2 }, { 7, 2 }, { 8, 2 }, { 9, 2 } } },
    -- A combo element to start with.
    { element = 41, pos = { 8, 5 } },
}

-- The level's rows.
levels_startxy = { level_fuzz = { 107, 58 } }
levels_chips = { level_fuzz = { num = 4, skin = { 0, 1, 2, 4 } } }
levels_ver = { level_fuzz = {
        kombo = { 2, 1, 10, 15, 0, 2, 3, 10 },
        bon_krest = { 2, 1, 12, 16, 0, 2, 3, 10 },
    } }
levels_hints_time = { level_fuzz = 8000 }
