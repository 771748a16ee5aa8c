-- Pictures of the city's message signs (atlas "m_msg", with the city's
-- texture group) and of the map message window 40 (atlas "a40"): the sign,
-- its glow, the window's parchment, the medal part and the picture of a
-- level's own message. Colours are 0xAARRGGBB.

ART = ART or {}

local function pic(atlas, name, w, h, ops, hot)
    ART[#ART + 1] = { atlas = atlas, name = name, w = w, h = h, ops = ops, hot = hot }
end

local function drawing(atlas, name, w, h, hot)
    ART[#ART + 1] = { atlas = atlas, name = name, w = w, h = h, svg = "city/letters.svg", id = name, hot = hot }
end

-- The sign: a sealed letter on a post, its foot on the picture's bottom
-- edge; the site of a building not yet built, the sign's post standing in
-- its plot, 22 px above the site's hot spot (the building's foot).
drawing("m_msg", "m_msg_sign", 44, 60, { 22, 60 })
drawing("m_msg", "m_msg_site", 100, 50, { 50, 46 })
pic("m_msg", "m_msg_glow", 64, 64, { { "radial", cx = 32, cy = 32, r = 31, from = 0xA0FFF2A0, to = 0x00FFF2A0 } })

-- Window 40: a parchment with a golden rim.
pic("a40", "a40_frame", 520, 340, {
    { "gradient", x = 4, y = 4, w = 512, h = 332, from = 0xFFF6EACB, to = 0xFFDCC48E },
    { "outline", w = 520, h = 340, width = 4, color = 0xFF8A6424 },
    { "outline", x = 8, y = 8, w = 504, h = 324, width = 1, color = 0xA0FFF4D0 },
})
-- A spot of light on the map under the message's place.
pic("a40", "a40_spot", 120, 60, { { "radial", cx = 60, cy = 30, r = 30, from = 0x90FFF0B0, to = 0x00FFF0B0 } })
-- The medal part (a golden quarter of the old medal) and a level's own
-- message (a sealed letter with quill and ink).
drawing("a40", "a40_medal_part", 120, 120)
drawing("a40", "a40_scroll", 140, 110)
