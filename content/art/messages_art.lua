-- Pictures of the city's message signs (atlas "m_msg", with the city's
-- texture group) and of the map message window 40 (atlas "a40"): the sign,
-- its glow, the window's parchment, the medal part and the picture of a
-- level's own message. Colours are 0xAARRGGBB.

ART = ART or {}

local function pic(atlas, name, w, h, ops, hot)
    ART[#ART + 1] = { atlas = atlas, name = name, w = w, h = h, ops = ops, hot = hot }
end

-- The sign: a rolled letter with a red seal on a post, its foot on the
-- picture's bottom edge.
pic("m_msg", "m_msg_sign", 44, 60, {
    { "fill", x = 20, y = 30, w = 4, h = 30, color = 0xFF6A4A28 },
    { "gradient", x = 4, y = 4, w = 36, h = 28, from = 0xFFF6EACB, to = 0xFFD8BE86 },
    { "outline", x = 4, y = 4, w = 36, h = 28, width = 2, color = 0xFF8A6424 },
    { "disc", cx = 4, cy = 18, r = 5, color = 0xFFE6D2A0 },
    { "disc", cx = 40, cy = 18, r = 5, color = 0xFFE6D2A0 },
    { "line", x1 = 10, y1 = 12, x2 = 32, y2 = 12, width = 1.5, color = 0xFF8A7450 },
    { "line", x1 = 10, y1 = 18, x2 = 28, y2 = 18, width = 1.5, color = 0xFF8A7450 },
    { "disc", cx = 30, cy = 25, r = 5, color = 0xFFC0282A },
}, { 22, 60 })
pic("m_msg", "m_msg_glow", 64, 64, { { "radial", cx = 32, cy = 32, r = 31, from = 0xA0FFF2A0, to = 0x00FFF2A0 } })

-- Window 40: a parchment with a golden rim.
pic("a40", "a40_frame", 520, 340, {
    { "gradient", x = 4, y = 4, w = 512, h = 332, from = 0xFFF6EACB, to = 0xFFDCC48E },
    { "outline", w = 520, h = 340, width = 4, color = 0xFF8A6424 },
    { "outline", x = 8, y = 8, w = 504, h = 324, width = 1, color = 0xA0FFF4D0 },
})
-- A spot of light on the map under the message's place.
pic("a40", "a40_spot", 120, 60, { { "radial", cx = 60, cy = 30, r = 30, from = 0x90FFF0B0, to = 0x00FFF0B0 } })
-- The medal part: a golden quarter of a laurel medal.
pic("a40", "a40_medal_part", 120, 120, {
    { "polygon", points = { 10, 110, 10, 10, 40, 14, 68, 26, 90, 46, 104, 72, 110, 110 }, color = 0xFFD8A020 },
    { "polygon", points = { 22, 98, 22, 24, 46, 28, 70, 42, 88, 62, 96, 98 }, color = 0xFFF6D060 },
    { "ring", cx = 10, cy = 110, r = 70, width = 3, color = 0xFF9A6A10 },
    { "disc", cx = 36, cy = 70, r = 6, color = 0xFFFFF0B0 },
})
-- A level's own message: a rolled scroll with a quill.
pic("a40", "a40_scroll", 140, 110, {
    { "gradient", x = 14, y = 14, w = 112, h = 82, from = 0xFFFBF2D8, to = 0xFFE2CC96 },
    { "disc", cx = 14, cy = 55, r = 12, color = 0xFFE8D6A6 },
    { "disc", cx = 126, cy = 55, r = 12, color = 0xFFE8D6A6 },
    { "line", x1 = 30, y1 = 36, x2 = 110, y2 = 36, width = 2, color = 0xFF8A7450 },
    { "line", x1 = 30, y1 = 52, x2 = 104, y2 = 52, width = 2, color = 0xFF8A7450 },
    { "line", x1 = 30, y1 = 68, x2 = 96, y2 = 68, width = 2, color = 0xFF8A7450 },
    { "line", x1 = 86, y1 = 100, x2 = 132, y2 = 6, width = 3, color = 0xFF5A7AA0 },
})
