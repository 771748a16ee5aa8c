-- Pictures of the hero wall (window 21) and its message window (42): the
-- stone frame round the picture area, the closed-hero back, each hero's
-- opened picture (also the wallpaper), the hero tube with its slots, and
-- the panel of a mini-game still to come. Colours are 0xAARRGGBB.

ART = ART or {}

local function picture(file, w, h, ops)
    ART[#ART + 1] = { file = file, w = w, h = h, ops = ops }
end

local sin, cos, pi = math.sin, math.cos, math.pi
local serif = "DejaVuSerif-Bold.ttf"
local gold, gold_dark = 0xFFE0B850, 0xFF8A6420
local stone, stone_dark = 0xFF6E6252, 0xFF3C342A

-- The heroes by slot: name, colours of sky and ground, an emblem.
local heroes = {
    { "prometheus", "Prometheus", 0xFF4A1E10, 0xFFE07A30, "torch" },
    { "athena", "Athena", 0xFF1E2A4A, 0xFF8AA8D8, "owl" },
    { "poseidon", "Poseidon", 0xFF0E2A48, 0xFF2A8AB8, "trident" },
    { "cyclop", "The Cyclops", 0xFF2A2A1A, 0xFF8A9A4A, "eye" },
    { "heracles", "Heracles", 0xFF3A2410, 0xFFC89A48, "club" },
    { "odysseus", "Odysseus", 0xFF102A3A, 0xFF4AA8A0, "ship" },
    { "aphrodite", "Aphrodite", 0xFF4A1A3A, 0xFFE890B8, "rose" },
    { "player", "The Founder", 0xFF2A1E3A, 0xFFB8A0E0, "crown" },
}

local function emblem(kind, cx, cy, s, colour)
    local ops = {}
    local function add(op) ops[#ops + 1] = op end
    if kind == "torch" then
        add({ "line", x1 = cx, y1 = cy + s, x2 = cx, y2 = cy - s * 0.2, width = s * 0.18, color = 0xFF6A4020 })
        add({ "radial", cx = cx, cy = cy - s * 0.45, r = s * 0.6, from = 0xFFFFE080, to = 0x00FF6020 })
    elseif kind == "owl" then
        add({ "disc", cx = cx, cy = cy, r = s * 0.7, color = colour })
        add({ "disc", cx = cx - s * 0.28, cy = cy - s * 0.15, r = s * 0.2, color = 0xFFFFF0C0 })
        add({ "disc", cx = cx + s * 0.28, cy = cy - s * 0.15, r = s * 0.2, color = 0xFFFFF0C0 })
    elseif kind == "trident" then
        add({ "line", x1 = cx, y1 = cy + s, x2 = cx, y2 = cy - s, width = s * 0.1, color = colour })
        add({ "line", x1 = cx - s * 0.5, y1 = cy - s * 0.3, x2 = cx + s * 0.5, y2 = cy - s * 0.3, width = s * 0.1,
              color = colour })
        add({ "line", x1 = cx - s * 0.5, y1 = cy - s * 0.3, x2 = cx - s * 0.5, y2 = cy - s, width = s * 0.1,
              color = colour })
        add({ "line", x1 = cx + s * 0.5, y1 = cy - s * 0.3, x2 = cx + s * 0.5, y2 = cy - s, width = s * 0.1,
              color = colour })
    elseif kind == "eye" then
        add({ "disc", cx = cx, cy = cy, r = s * 0.75, color = 0xFFF0E8D0 })
        add({ "disc", cx = cx, cy = cy, r = s * 0.38, color = colour })
        add({ "disc", cx = cx, cy = cy, r = s * 0.16, color = 0xFF101010 })
    elseif kind == "club" then
        add({ "polygon", points = { cx - s * 0.15, cy + s, cx + s * 0.15, cy + s, cx + s * 0.4, cy - s,
                                    cx - s * 0.4, cy - s }, color = colour })
    elseif kind == "ship" then
        add({ "polygon", points = { cx - s, cy + s * 0.2, cx + s, cy + s * 0.2, cx + s * 0.7, cy + s * 0.6,
                                    cx - s * 0.7, cy + s * 0.6 }, color = 0xFF6A4020 })
        add({ "polygon", points = { cx, cy - s, cx + s * 0.7, cy + s * 0.1, cx, cy + s * 0.1 }, color = colour })
    elseif kind == "rose" then
        for k = 0, 4 do
            local a = 2 * pi * k / 5
            add({ "disc", cx = cx + cos(a) * s * 0.4, cy = cy + sin(a) * s * 0.4, r = s * 0.4, color = colour })
        end
        add({ "disc", cx = cx, cy = cy, r = s * 0.3, color = 0xFFC04070 })
    else
        add({ "polygon", points = { cx - s, cy + s * 0.5, cx - s, cy - s * 0.5, cx - s * 0.5, cy, cx, cy - s,
                                    cx + s * 0.5, cy, cx + s, cy - s * 0.5, cx + s, cy + s * 0.5 }, color = colour })
    end
    return ops
end

local function append(ops, more)
    for _, op in ipairs(more) do ops[#ops + 1] = op end
end

-- The frame round the picture area: columns at the sides, bands at the top
-- and bottom, their ornaments and soft clouds. The columns leave 732 px
-- between them, room for the widest jigsaw board (728 px from x 37).
picture("w_back_side.png", 34, 768, {
    { "gradient", from = stone, to = stone_dark, horizontal = true },
    { "line", x1 = 4, y1 = 0, x2 = 4, y2 = 768, width = 2, color = gold_dark },
    { "line", x1 = 30, y1 = 0, x2 = 30, y2 = 768, width = 2, color = gold_dark },
})
picture("w_back_band.png", 800, 72, {
    { "gradient", from = stone, to = stone_dark },
    { "line", x1 = 0, y1 = 4, x2 = 800, y2 = 4, width = 2, color = gold_dark },
    { "line", x1 = 0, y1 = 68, x2 = 800, y2 = 68, width = 2, color = gold_dark },
})
do
    local ops = {}
    for x = 24, 800, 48 do
        ops[#ops + 1] = { "polygon", points = { x - 10, 10, x, 2, x + 10, 10, x, 18 }, color = gold }
    end
    picture("w_back_ornament.png", 800, 20, ops)
end
picture("w_back_cloud.png", 260, 120, {
    { "radial", cx = 90, cy = 70, r = 60, from = 0x70FFFFFF, to = 0x00FFFFFF },
    { "radial", cx = 160, cy = 60, r = 55, from = 0x60FFFFFF, to = 0x00FFFFFF },
})

-- The picture area: closed back, the light, and each hero's picture.
picture("w_game_closed_back.png", 720, 600, {
    { "gradient", from = 0xFF2A2430, to = 0xFF14101A },
    { "outline", x = 0, y = 0, w = 720, h = 600, width = 6, color = gold_dark },
    { "ring", cx = 360, cy = 270, r = 120, width = 10, color = 0xFF5A4E40 },
    { "fill", x = 330, y = 250, w = 60, h = 70, color = 0xFF5A4E40 },
    { "ring", cx = 360, cy = 245, r = 24, width = 8, color = 0xFF5A4E40 },
    { "text", text = "Win this chapter's medal", font = serif, x = 360, y = 450, size = 28, align = "center",
      valign = "middle", color = 0xFFD8C8A8 },
    { "text", text = "to free the hero", font = serif, x = 360, y = 490, size = 28, align = "center",
      valign = "middle", color = 0xFFD8C8A8 },
})
picture("w_game_effect_light.png", 720, 600, {
    { "radial", cx = 360, cy = 300, r = 360, from = 0xC0FFF4C0, to = 0x00FFF4C0 },
})
for _, h in ipairs(heroes) do
    local ops = {
        { "gradient", from = h[3], to = h[4] },
        { "radial", cx = 360, cy = 240, r = 260, from = 0x60FFFFFF, to = 0x00FFFFFF },
        { "fill", x = 0, y = 470, w = 720, h = 130, color = 0x60000000 },
        { "outline", x = 0, y = 0, w = 720, h = 600, width = 6, color = gold },
    }
    append(ops, emblem(h[5], 360, 250, 130, 0xFFF8E8C0))
    ops[#ops + 1] = { "text", text = h[2], font = serif, x = 360, y = 530, size = 48, align = "center",
                      valign = "middle", color = 0xFFFFE6A0, outline = 3, outline_color = 0xFF2A1808 }
    picture("w_pic_open_" .. h[1] .. ".png", 720, 600, ops)
end

-- The panel that stands in for a mini-game to come.
picture("w_game_not_built.png", 720, 600, {
    { "gradient", from = 0xFF302A24, to = 0xFF1A1612 },
    { "outline", x = 0, y = 0, w = 720, h = 600, width = 6, color = gold_dark },
})

-- The side panels: the hero tube's and each mini-game's, headed by its name.
for file, heading in pairs({ w_tube_back = "Heroes", w_tube_ispy_back = "Hidden objects",
                             w_tube_jigsaw_back = "Jigsaw" }) do
    picture(file .. ".png", 216, 768, {
        { "gradient", from = 0xFF4A3E30, to = 0xFF2A2218, horizontal = true },
        { "line", x1 = 3, y1 = 0, x2 = 3, y2 = 768, width = 4, color = gold_dark },
        { "text", text = heading, font = serif, x = 108, y = 24, size = 24, align = "center", valign = "middle",
          color = 0xFFFFE6A0 },
    })
end
-- The hero tube: slot pictures, cover, selection and to-play mark.
for i, h in ipairs(heroes) do
    local slot = i - 1
    local open = {
        { "gradient", from = h[4], to = h[3] },
        { "outline", x = 0, y = 0, w = 150, h = 58, width = 2, color = gold },
        { "text", text = h[2], x = 92, y = 29, size = 15, align = "center", valign = "middle", color = 0xFFFFF4D8,
          outline = 2, outline_color = 0xC0000000 },
    }
    append(open, emblem(h[5], 24, 29, 16, 0xFFF8E8C0))
    picture("w_tube_hero_slot_hero_" .. slot .. "_open.png", 150, 58, open)
    picture("w_tube_hero_slot_hero_" .. slot .. "_close.png", 150, 58, {
        { "fill", color = 0xFF2A241E },
        { "outline", x = 0, y = 0, w = 150, h = 58, width = 2, color = 0xFF5A4E40 },
        { "ring", cx = 75, cy = 26, r = 10, width = 4, color = 0xFF6A5E50 },
        { "fill", x = 66, y = 28, w = 18, h = 16, color = 0xFF6A5E50 },
    })
end
picture("w_tube_hero_slot_cover.png", 150, 58, {
    { "fill", color = 0x50FFF4C0 },
})
picture("w_tube_hero_slot_select.png", 158, 66, {
    { "outline", x = 0, y = 0, w = 158, h = 66, width = 4, color = 0xFFFFE060 },
})
picture("w_puzzle_anim.png", 28, 28, {
    { "radial", cx = 14, cy = 14, r = 14, from = 0xFFFFF4A0, to = 0x00FFC040 },
    { "disc", cx = 14, cy = 14, r = 5, color = 0xFFFFFFFF },
})

-- The hidden-object game: a scene per hero, its places before and after
-- use, the parts, the objects they make, and the ispy tube's pieces.
do
    local scene_heroes = { { "prometheus", 0xFF3A1A0C, 0xFF8A4A20 }, { "athena", 0xFF1A2440, 0xFF5A7AA8 },
                           { "cyclop", 0xFF22281A, 0xFF5A6A30 }, { "odysseus", 0xFF0C2230, 0xFF2A6A80 },
                           { "aphrodite", 0xFF3A1830, 0xFF9A5A80 } }
    local object_colours = { 0xFFE8C050, 0xFFC07040, 0xFFF08030, 0xFF60C0E0 }
    for k, h in ipairs(scene_heroes) do
        local ops = {
            { "gradient", from = h[2], to = h[3] },
            { "outline", x = 0, y = 0, w = 720, h = 600, width = 6, color = gold_dark },
        }
        -- Clutter for the eye to search: stones, shrubs and cracks.
        local seed = k * 4409
        for i = 1, 70 do
            seed = (seed * 1103515245 + 12345) % 2147483648
            local x, y = seed % 700 + 10, math.floor(seed / 700) % 580 + 10
            local r = 6 + seed % 14
            local shade = (i % 3 == 0) and 0x50FFFFFF or ((i % 3 == 1) and 0x60000000 or 0x4080A060)
            ops[#ops + 1] = { "disc", cx = x, cy = y, r = r, color = shade }
        end
        picture("w_game_ispy_" .. h[1] .. "_back.png", 720, 600, ops)
    end
    for n = 1, 4 do
        local c = object_colours[n]
        picture("w_ispy_place_" .. n .. "_before.png", 110, 110, {
            { "disc", cx = 55, cy = 55, r = 50, color = 0x90201810 },
            { "ring", cx = 55, cy = 55, r = 50, width = 3, color = 0xFF8A7A60 },
            { "text", text = "?", font = serif, x = 55, y = 55, size = 48, align = "center", valign = "middle",
              color = 0xFFB8A888 },
        })
        picture("w_ispy_place_" .. n .. "_after.png", 110, 110, {
            { "radial", cx = 55, cy = 55, r = 55, from = 0xFFFFF0C0, to = 0x00FFF0C0 },
            { "disc", cx = 55, cy = 55, r = 30, color = c },
            { "ring", cx = 55, cy = 55, r = 30, width = 3, color = 0xFFFFFFFF },
        })
        picture("w_ispy_part_" .. n .. ".png", 40, 40, {
            { "polygon", points = { 20, 2, 38, 14, 32, 38, 8, 38, 2, 14 }, color = c },
            { "ring", cx = 20, cy = 22, r = 10, width = 2, color = 0xA0FFFFFF },
        })
        picture("w_ispy_object_" .. n .. ".png", 90, 90, {
            { "disc", cx = 45, cy = 45, r = 40, color = c },
            { "ring", cx = 45, cy = 45, r = 40, width = 4, color = 0xFFFFF4D0 },
            { "text", text = tostring(n), font = serif, x = 45, y = 45, size = 36, align = "center",
              valign = "middle", color = 0xFF2A1808 },
        })
    end
    picture("w_ispy_place_cover.png", 120, 120, {
        { "ring", cx = 60, cy = 60, r = 54, width = 6, color = 0xFFFFE060 },
    })
    picture("w_ispy_glow.png", 128, 128, {
        { "radial", cx = 64, cy = 64, r = 64, from = 0xFFFFF8D0, to = 0x00FFE080 },
    })
    picture("w_button_play_ch.png", 320, 100, {
        { "gradient", from = 0xE0302418, to = 0xE0181008 },
        { "outline", x = 0, y = 0, w = 320, h = 100, width = 3, color = gold },
    })
    picture("w_tube_ispy_slot_back.png", 160, 100, {
        { "fill", color = 0xFF2A221A },
        { "outline", x = 0, y = 0, w = 160, h = 100, width = 2, color = gold_dark },
    })
    picture("w_ispy_slot_done.png", 160, 100, {
        { "fill", color = 0x80203010 },
        { "line", x1 = 50, y1 = 52, x2 = 72, y2 = 74, width = 8, color = 0xFF70E060 },
        { "line", x1 = 70, y1 = 74, x2 = 112, y2 = 28, width = 8, color = 0xFF70E060 },
    })
    picture("w_ispy_slot_complete.png", 160, 100, {
        { "outline", x = 0, y = 0, w = 160, h = 100, width = 4, color = 0xFFFFE060 },
    })
    picture("w_tube_ispy_bar.png", 140, 16, {
        { "fill", color = 0xFF201810 },
        { "outline", x = 0, y = 0, w = 140, h = 16, width = 2, color = gold_dark },
    })
    picture("w_tube_ispy_fill.png", 140, 16, {
        { "gradient", from = 0xFFFFE080, to = 0xFFE08020 },
    })
end
