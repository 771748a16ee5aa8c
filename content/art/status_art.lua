-- Pictures of the town status window 45 (atlas "a45"): the scroll, its two
-- rolled borders, the laurel over it, a flower of the scroll's edge and a
-- firework's burst. Colours are 0xAARRGGBB.

ART = ART or {}

local function pic(name, w, h, ops, hot)
    ART[#ART + 1] = { atlas = "a45", name = name, w = w, h = h, ops = ops, hot = hot }
end

pic("a45_scroll", 560, 420, {
    { "gradient", x = 0, y = 10, w = 560, h = 400, from = 0xFCF8ECCE, to = 0xFCE2CA92 },
    { "outline", x = 0, y = 10, w = 560, h = 400, width = 2, color = 0xFF9A7434 },
    { "outline", x = 14, y = 24, w = 532, h = 372, width = 1, color = 0x90B08A48 },
})
pic("a45_border", 600, 34, {
    { "gradient", x = 0, y = 4, w = 600, h = 26, from = 0xFFE8D4A0, to = 0xFFB08A48 },
    { "disc", cx = 14, cy = 17, r = 14, color = 0xFF9A7434 },
    { "disc", cx = 586, cy = 17, r = 14, color = 0xFF9A7434 },
    { "line", x1 = 20, y1 = 10, x2 = 580, y2 = 10, width = 2, color = 0xA0FFF4D0 },
})
-- A laurel wreath: leaves along a circle, open at the top.
do
    local ops = {}
    for deg = -40, 220, 16 do
        local a = math.rad(deg)
        local x, y = 80 + 56 * math.cos(a), 48 + 44 * math.sin(a)
        ops[#ops + 1] = { "disc", cx = x, cy = y, r = 9, color = 0xFF4E8A2E }
        ops[#ops + 1] = { "disc", cx = x - 2, cy = y - 2, r = 4, color = 0xFF8CC860 }
    end
    ops[#ops + 1] = { "disc", cx = 80, cy = 92, r = 7, color = 0xFFC03020 }
    pic("a45_laurel", 160, 110, ops)
end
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
