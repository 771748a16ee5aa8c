-- Pictures of the castle screen (atlas "a26", texture group 26) and of its
-- windows 27 (atlas "a27") and 34 (atlas "a34"): sky, hill, mountain
-- foreground, dust, clouds, a flower, the build dust, the choice slot and
-- its marks, the happy people and the two heralds. The castle and its
-- parts are the city's drawings (svg/city/castle.svg) rendered again at the
-- screen's size, so they stay sharp. Colours are 0xAARRGGBB.

ART = ART or {}

local function pic(atlas, name, w, h, ops, hot)
    ART[#ART + 1] = { atlas = atlas, name = name, w = w, h = h, ops = ops, hot = hot }
end

ART[#ART + 1] = { file = "a26_sky.png", w = 1024, h = 768, ops = {
    { "gradient", from = 0xFF5E9AD8, to = 0xFFCFE6F6 },
    { "radial", cx = 820, cy = 120, r = 90, from = 0xA0FFF8D8, to = 0x00FFF8D8 },
} }
ART[#ART + 1] = { file = "a26_hill.png", w = 1024, h = 400, ops = {
    { "polygon", points = { 0, 400, 0, 210, 160, 150, 340, 110, 512, 96, 700, 112, 880, 160, 1024, 200, 1024, 400 },
      color = 0xFF6E9A46 },
    { "polygon", points = { 0, 400, 0, 290, 260, 240, 512, 226, 800, 250, 1024, 300, 1024, 400 }, color = 0xFF5C8A3A },
    { "line", x1 = 430, y1 = 400, x2 = 500, y2 = 230, width = 18, color = 0xFFB59A66 },
} }
ART[#ART + 1] = { file = "a26_mountain.png", w = 1024, h = 170, ops = {
    { "polygon", points = { 0, 170, 0, 40, 90, 10, 200, 70, 280, 120, 360, 170 }, color = 0xFF5E564C },
    { "polygon", points = { 700, 170, 780, 110, 880, 40, 960, 20, 1024, 50, 1024, 170 }, color = 0xFF5E564C },
    { "polygon", points = { 0, 170, 0, 100, 120, 90, 240, 140, 300, 170 }, color = 0xFF3E6A2E },
    { "polygon", points = { 760, 170, 860, 120, 1024, 110, 1024, 170 }, color = 0xFF3E6A2E },
} }
-- The castle and its parts, 2.4 times their size on the map; the height
-- follows the rounded width so the slice keeps its proportions.
local castle_scale = 2.4
for _, p in ipairs({ { "main", 210, 190 }, { "tower", 34, 90 }, { "keep", 50, 70 }, { "wall", 90, 34 },
                     { "banner", 24, 60 }, { "chapel", 50, 56 }, { "gate", 56, 50 } }) do
    local w = math.floor(p[2] * castle_scale + 0.5)
    local h = math.floor(p[3] * w / p[2] + 0.5)
    ART[#ART + 1] = { atlas = "a26", name = "a26_castle_" .. p[1], w = w, h = h, svg = "city/castle.svg",
                      id = "m_castle_" .. p[1], hot = { w / 2, h } }
end
pic("a26", "a26_dust_pic", 400, 60, { { "radial", cx = 200, cy = 30, r = 200, from = 0x40FFF4E0, to = 0x00FFF4E0 } })
-- Its puffs end inside the picture: a puff cut by its edge shows a
-- straight line in the sky.
pic("a26", "a26_cloud", 300, 120, {
    { "radial", cx = 90, cy = 68, r = 52, from = 0xF0FFFFFF, to = 0x00FFFFFF },
    { "radial", cx = 158, cy = 59, r = 58, from = 0xF0FFFFFF, to = 0x00FFFFFF },
    { "radial", cx = 222, cy = 72, r = 47, from = 0xE0FFFFFF, to = 0x00FFFFFF },
})
pic("a26", "a26_flower", 16, 16, {
    { "disc", cx = 8, cy = 4, r = 4, color = 0xFFF6E070 }, { "disc", cx = 12, cy = 8, r = 4, color = 0xFFF6E070 },
    { "disc", cx = 8, cy = 12, r = 4, color = 0xFFF6E070 }, { "disc", cx = 4, cy = 8, r = 4, color = 0xFFF6E070 },
    { "disc", cx = 8, cy = 8, r = 3, color = 0xFFE06030 },
})
pic("a26", "a26_build_cloud", 220, 160, {
    { "radial", cx = 70, cy = 100, r = 60, from = 0xD0D8C8A8, to = 0x00D8C8A8 },
    { "radial", cx = 120, cy = 80, r = 75, from = 0xD0E4D8BC, to = 0x00E4D8BC },
    { "radial", cx = 160, cy = 110, r = 55, from = 0xC0D0C0A0, to = 0x00D0C0A0 },
})
pic("a26", "a26_plate", 240, 70, {
    { "gradient", x = 3, y = 3, w = 234, h = 64, from = 0xF0EAD7A8, to = 0xF0C9AE74 },
    { "outline", w = 240, h = 70, width = 3, color = 0xFF8A6424 },
})

-- Window 27: the parchment, a slot for a choice, its selection and hover.
pic("a27", "a27_frame", 600, 440, {
    { "gradient", x = 4, y = 4, w = 592, h = 432, from = 0xFFF6EACB, to = 0xFFDCC48E },
    { "outline", w = 600, h = 440, width = 4, color = 0xFF8A6424 },
})
pic("a27", "a27_slot_pic", 170, 170, {
    { "gradient", x = 4, y = 4, w = 162, h = 162, from = 0xFFB8D8F0, to = 0xFF7AA8D0 },
    { "outline", w = 170, h = 170, width = 4, color = 0xFF8A6424 },
})
pic("a27", "a27_select_pic", 186, 186, { { "outline", w = 186, h = 186, width = 6, color = 0xFFE8B020 } })
pic("a27", "a27_light_pic", 220, 220, { { "radial", cx = 110, cy = 110, r = 110, from = 0x90FFF0A0, to = 0x00FFF0A0 } })
pic("a27", "a27_cursor_pic", 186, 186, { { "outline", w = 186, h = 186, width = 3, color = 0xC0FFFFFF } })
pic("a27", "a27_warp_pic", 600, 200, { { "radial", cx = 300, cy = 100, r = 200, from = 0x50FFFFFF, to = 0x00FFFFFF } })
-- Two heralds sound the choice, facing inward (svg/city/townsfolk.svg).
for _, side in ipairs({ "left", "right" }) do
    ART[#ART + 1] = { atlas = "a27", name = "a27_greek_" .. side, w = 60, h = 110, svg = "city/townsfolk.svg",
                      id = "a27_greek_" .. side }
end

-- Window 34: its parchment and a crowd of happy people.
pic("a34", "a34_frame", 520, 340, {
    { "gradient", x = 4, y = 4, w = 512, h = 332, from = 0xFFF6EACB, to = 0xFFDCC48E },
    { "outline", w = 520, h = 340, width = 4, color = 0xFF8A6424 },
})
-- Five of the city's townsfolk, gathered.
ART[#ART + 1] = { atlas = "a34", name = "a34_people", w = 190, h = 104, svg = "city/townsfolk.svg", id = "a34_people" }
