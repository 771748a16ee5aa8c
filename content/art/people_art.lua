-- Pictures of the city's people and houses (atlas "m_city", texture group
-- 300): the inhabitants in both facings, their faces for the info window,
-- the mood icons and the selection arrow, the name plate, the twenty houses
-- with their window light, and the new-men card's icons. Figures stand on
-- their feet: the hot spot is at the bottom centre. Colours are 0xAARRGGBB.

ART = ART or {}

local function pic(name, w, h, ops, hot)
    ART[#ART + 1] = { atlas = "m_city", name = name, w = w, h = h, ops = ops, hot = hot }
end

-- The townsfolk, their faces and the badges of a missing need, drawn in
-- svg/city/townsfolk.svg.
local function drawing(name, w, h, hot)
    ART[#ART + 1] = { atlas = "m_city", name = name, w = w, h = h, svg = "city/townsfolk.svg", id = name, hot = hot }
end
for _, f in ipairs({ { "farmer", 18, 34 }, { "woman", 18, 34 }, { "guard", 18, 34 }, { "sage", 18, 34 },
                     { "fisher", 18, 34 }, { "spectator", 16, 22 }, { "horse", 44, 30 } }) do
    for _, facing in ipairs({ "l", "r" }) do
        drawing("m_man_" .. f[1] .. "_" .. facing, f[2], f[3], { f[2] / 2, f[3] })
    end
    -- Faces for the info window: content (_h) and discontent (_u).
    for _, mood in ipairs({ "h", "u" }) do drawing("m_face_" .. f[1] .. "_" .. mood, 64, 64) end
end

-- Mood icons: a round badge over the head.
local function badge(name, ring, ops)
    local all = { { "disc", cx = 12, cy = 12, r = 11, color = 0xFFF8F0D8 }, { "ring", cx = 12, cy = 12, r = 11, width = 2, color = ring } }
    for _, op in ipairs(ops) do all[#all + 1] = op end
    pic(name, 24, 24, all, { 12, 24 })
end
local tints = { 0xFF3A9A3A, 0xFF2A8AC0, 0xFFC09A20, 0xFF9A4AB0, 0xFF3AA09A }
for v = 1, 5 do
    badge("m_man_icon_happy_" .. v, tints[v], {
        { "polygon", points = { 6, 13, 12, 18, 18, 13, 12, 16 }, color = tints[v] },
        { "disc", cx = 9, cy = 9, r = 1.5, color = tints[v] }, { "disc", cx = 15, cy = 9, r = 1.5, color = tints[v] } })
    badge("m_man_icon_unhappy_" .. v, 0xFFB03020, {
        { "polygon", points = { 6, 18, 12, 13, 18, 18, 12, 15 }, color = 0xFFB03020 },
        { "disc", cx = 9, cy = 9, r = 1.5, color = 0xFFB03020 }, { "disc", cx = 15, cy = 9, r = 1.5, color = 0xFFB03020 } })
end
for _, need in ipairs({ "food", "defence", "culture" }) do
    drawing("m_man_icon_field_" .. need, 24, 24, { 12, 24 })
end
badge("m_man_icon_build", 0xFFB03020, {
    { "polygon", points = { 5, 12, 12, 5, 19, 12 }, color = 0xFFB03020 },
    { "fill", x = 7, y = 12, w = 10, h = 7, color = 0xFF8A6A4A },
})
pic("m_man_icon_arrow", 16, 20, { { "polygon", points = { 0, 0, 16, 0, 8, 18 }, color = 0xFFFFD040 },
                                  { "line", x1 = 0, y1 = 0, x2 = 8, y2 = 18, width = 1, color = 0xFF8A5A10 },
                                  { "line", x1 = 16, y1 = 0, x2 = 8, y2 = 18, width = 1, color = 0xFF8A5A10 } },
    { 8, 20 })

-- The name plate beside the mouse.
pic("m_covertext_man", 150, 30, {
    { "fill", x = 0, y = 0, w = 150, h = 30, color = 0xE0302418 },
    { "outline", w = 150, h = 30, width = 2, color = 0xFFC8A050 },
})

-- Houses in three looks; the light is the glow of their window.
local roofs = { 0xFFA0502C, 0xFF8A6A3A, 0xFF6A4A7A }
for k, roof in ipairs(roofs) do
    pic("m_house_look_" .. k, 52, 50, {
        { "fill", x = 6, y = 44, w = 40, h = 6, color = 0x40000000 },
        { "fill", x = 8, y = 22, w = 36, h = 26, color = 0xFFEDE2C8 },
        { "polygon", points = { 2, 24, 26, 4, 50, 24 }, color = roof },
        { "fill", x = 36, y = 4, w = 6, h = 12, color = 0xFF7A6A5A },
        { "fill", x = 22, y = 34, w = 8, h = 14, color = 0xFF6A4A2A },
        { "fill", x = 12, y = 28, w = 7, h = 7, color = 0xFF4A4A5A },
    }, { 26, 50 })
end
pic("m_house_window_light", 24, 24, { { "radial", cx = 12, cy = 12, r = 11, from = 0xE0FFD860, to = 0x00FFD860, smooth = true } })

-- The new-men card's icons.
drawing("a39_newman", 96, 64)
pic("a39_res_man", 40, 40, {
    { "disc", cx = 20, cy = 20, r = 19, color = 0xFFF4E6C0 }, { "ring", cx = 20, cy = 20, r = 19, width = 2, color = 0xFFC8A050 },
    { "disc", cx = 20, cy = 14, r = 6, color = 0xFF6A4A2A }, { "fill", x = 13, y = 21, w = 14, h = 12, color = 0xFF6A4A2A },
})
