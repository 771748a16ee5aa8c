-- Pictures of the city's people and houses (atlas "m_city", texture group
-- 300): the inhabitants in both facings, their faces for the info window,
-- the mood icons and the selection arrow, the name plate, the twenty houses
-- with their window light, and the new-men card's icons. Figures stand on
-- their feet: the hot spot is at the bottom centre. Colours are 0xAARRGGBB.

ART = ART or {}

local function pic(name, w, h, ops, hot)
    ART[#ART + 1] = { atlas = "m_city", name = name, w = w, h = h, ops = ops, hot = hot }
end

-- A person, 18x34: legs, a tunic of the kind's colour, arms, a head that
-- looks the way it walks, and the kind's tool.
local function person(id, tunic, skin, tool)
    for facing, dir in pairs({ l = -1, r = 1 }) do
        local ops = {
            { "fill", x = 5, y = 24, w = 3, h = 10, color = 0xFF4A3422 },
            { "fill", x = 10, y = 24, w = 3, h = 10, color = 0xFF4A3422 },
            { "polygon", points = { 3, 26, 6, 11, 12, 11, 15, 26 }, color = tunic },
            { "disc", cx = 9, cy = 7, r = 5, color = skin },
            { "disc", cx = 9 + dir * 3, cy = 6, r = 1, color = 0xFF201810 },
            { "fill", x = 4, y = 2, w = 10, h = 3, color = 0xFF5A3A20 },
        }
        if tool == "spear" then
            ops[#ops + 1] = { "line", x1 = 9 + dir * 7, y1 = 0, x2 = 9 + dir * 7, y2 = 33, width = 2, color = 0xFF8A7A5A }
        elseif tool == "basket" then
            ops[#ops + 1] = { "disc", cx = 9 + dir * 7, cy = 19, r = 4, color = 0xFFB08A40 }
        elseif tool == "scroll" then
            ops[#ops + 1] = { "fill", x = 9 + dir * 5 - 2, y = 14, w = 5, h = 8, color = 0xFFF4ECD0 }
        elseif tool == "net" then
            ops[#ops + 1] = { "ring", cx = 9 + dir * 7, cy = 18, r = 4, width = 1, color = 0xFFE0E0E0 }
        end
        pic(id .. "_" .. facing, 18, 34, ops, { 9, 34 })
    end
end
person("m_man_farmer", 0xFF4E8A34, 0xFFE8B890, "basket")
person("m_man_woman", 0xFFC0405A, 0xFFF0C8A0, nil)
person("m_man_guard", 0xFF7A7A86, 0xFFD8A880, "spear")
person("m_man_sage", 0xFFF2EEE0, 0xFFE0B088, "scroll")
person("m_man_fisher", 0xFF3A6AAA, 0xFFD8A070, "net")

-- A spectator sits: only the upper body over a bench.
for facing, dir in pairs({ l = -1, r = 1 }) do
    pic("m_man_spectator_" .. facing, 16, 22, {
        { "fill", x = 0, y = 18, w = 16, h = 4, color = 0xFF7A5A3A },
        { "polygon", points = { 3, 18, 5, 9, 11, 9, 13, 18 }, color = 0xFFD8A030 },
        { "disc", cx = 8, cy = 5, r = 4, color = 0xFFE8B890 },
        { "disc", cx = 8 + dir * 2, cy = 4, r = 1, color = 0xFF201810 },
    }, { 8, 22 })
end

-- A horse, 44x30.
for facing, dir in pairs({ l = -1, r = 1 }) do
    local hx = dir > 0 and 34 or 2
    pic("m_man_horse_" .. facing, 44, 30, {
        { "fill", x = 8, y = 18, w = 3, h = 12, color = 0xFF5A3A20 },
        { "fill", x = 32, y = 18, w = 3, h = 12, color = 0xFF5A3A20 },
        { "fill", x = 6, y = 8, w = 32, h = 13, color = 0xFF8A5A30 },
        { "polygon", points = { hx, 0, hx + 8, 0, hx + 8, 12, hx, 12 }, color = 0xFF8A5A30 },
        { "line", x1 = dir > 0 and 4 or 40, y1 = 10, x2 = dir > 0 and 1 or 43, y2 = 20, width = 3, color = 0xFF3A2414 },
    }, { 22, 30 })
end

-- Faces for the info window: content (_h) and discontent (_u).
local faces = { farmer = 0xFFE8B890, woman = 0xFFF0C8A0, guard = 0xFFD8A880, sage = 0xFFE0B088, fisher = 0xFFD8A070,
                horse = 0xFFB07A48, spectator = 0xFFE8B890 }
for name, skin in pairs(faces) do
    for _, mood in ipairs({ "h", "u" }) do
        local mouth = mood == "h"
            and { "polygon", points = { 22, 44, 32, 50, 42, 44, 32, 47 }, color = 0xFF7A2A20 }
            or { "polygon", points = { 22, 50, 32, 44, 42, 50, 32, 47 }, color = 0xFF7A2A20 }
        pic("m_face_" .. name .. "_" .. mood, 64, 64, {
            { "disc", cx = 32, cy = 32, r = 30, color = 0xFF6A4A2A },
            { "disc", cx = 32, cy = 34, r = 26, color = skin },
            { "disc", cx = 23, cy = 28, r = 3, color = 0xFF201810 },
            { "disc", cx = 41, cy = 28, r = 3, color = 0xFF201810 },
            mouth,
        })
    end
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
local fields = { food = { 0xFFC08A2A, "F" }, defence = { 0xFF6A6A72, "D" }, culture = { 0xFFA03A6A, "C" } }
for name, f in pairs(fields) do
    badge("m_man_icon_field_" .. name, f[1], { { "text", text = f[2], x = 12, y = 12, size = 12, bold = true,
                                                align = "center", valign = "middle", color = f[1] } })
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
pic("a39_newman", 96, 64, {
    { "disc", cx = 30, cy = 20, r = 10, color = 0xFFE8B890 }, { "fill", x = 20, y = 32, w = 20, h = 30, color = 0xFF4E8A34 },
    { "disc", cx = 66, cy = 20, r = 10, color = 0xFFF0C8A0 }, { "fill", x = 56, y = 32, w = 20, h = 30, color = 0xFFC0405A },
    { "disc", cx = 48, cy = 14, r = 11, color = 0xFFD8A880 }, { "fill", x = 37, y = 27, w = 22, h = 35, color = 0xFF3A6AAA },
})
pic("a39_res_man", 40, 40, {
    { "disc", cx = 20, cy = 20, r = 19, color = 0xFFF4E6C0 }, { "ring", cx = 20, cy = 20, r = 19, width = 2, color = 0xFFC8A050 },
    { "disc", cx = 20, cy = 14, r = 6, color = 0xFF6A4A2A }, { "fill", x = 13, y = 21, w = 14, h = 12, color = 0xFF6A4A2A },
})
