-- Pictures of the town status window 45 (atlas "a45"): the scroll, its two
-- rolled borders, the laurel over it, a flower of the scroll's edge and a
-- firework's burst. Colours are 0xAARRGGBB.

ART = ART or {}

local function pic(name, w, h, ops, hot)
    ART[#ART + 1] = { atlas = "a45", name = name, w = w, h = h, ops = ops, hot = hot }
end

pic("a45_scroll", 560, 420, {
    { "gradient", x = 0, y = 10, w = 560, h = 400, from = 0xFFF8ECCE, to = 0xFFE2CA92 },
    { "outline", x = 0, y = 10, w = 560, h = 400, width = 2, color = 0xFF9A7434 },
    { "outline", x = 14, y = 24, w = 532, h = 372, width = 1, color = 0x90B08A48 },
})
pic("a45_border", 600, 34, {
    { "gradient", x = 0, y = 4, w = 600, h = 26, from = 0xFFE8D4A0, to = 0xFFB08A48 },
    { "disc", cx = 14, cy = 17, r = 14, color = 0xFF9A7434 },
    { "disc", cx = 586, cy = 17, r = 14, color = 0xFF9A7434 },
    { "line", x1 = 20, y1 = 10, x2 = 580, y2 = 10, width = 2, color = 0xA0FFF4D0 },
})
-- A laurel wreath tied with a ribbon, open at the top (svg/city/letters.svg).
ART[#ART + 1] = { atlas = "a45", name = "a45_laurel", w = 160, h = 110, svg = "city/letters.svg", id = "a45_laurel" }
pic("a45_flower", 28, 28, {
    { "disc", cx = 14, cy = 6, r = 6, color = 0xFFF07890 },
    { "disc", cx = 22, cy = 14, r = 6, color = 0xFFF07890 },
    { "disc", cx = 14, cy = 22, r = 6, color = 0xFFF07890 },
    { "disc", cx = 6, cy = 14, r = 6, color = 0xFFF07890 },
    { "disc", cx = 14, cy = 14, r = 5, color = 0xFFFFE060 },
})
pic("a45_burst", 96, 96, {
    { "radial", cx = 48, cy = 48, r = 46, from = 0xC0FFF0A0, to = 0x00FF8040 },
    { "ring", cx = 48, cy = 48, r = 34, width = 3, color = 0xC0FFD060 },
})
