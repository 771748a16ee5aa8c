-- The city's message signs and the map message window 40: nodes, effects,
-- buttons, sounds and the content of every message. The signs' pictures
-- come with the city's texture group (300), the window's with group 40;
-- both drawn by tools/art from art/messages_art.lua. Colours {a, r, g, b}.

local white = { 255, 255, 255, 255 }
local ink = { 255, 58, 36, 16 }
local data = NodeData
local curve = StepCurve

local atlas = AtlasPictures
atlas("m_msg", 300)
atlas("a40", 40)

local pic = PictureNode
local function holder(id, x, y, children, fields)
    NODES[id] = { type = 0, id = id, node_data = data(x, y), children = children }
    for k, v in pairs(fields or {}) do NODES[id][k] = v end
end
local text = TextNode

-- The sign: main holds the light and the frame, the frame the letter.
holder("m_msg_main", 0, 0, {})
-- It floats over the building's centre (or the house's).
pic("m_msg_light", "m_msg_glow", 0, -70, { color = { 160, 255, 255, 255 } })
holder("m_msg_msg_main", 0, -40, {})
pic("m_msg_msg", "m_msg_sign", 0, 0)
-- A building not yet built: its staked-out site, at the building's foot,
-- with the sign planted in it.
pic("m_msg_site", "m_msg_site", 0, 0)
FX.m_msg_app = { stopflags = 1, lifetime = 500, vscale = curve(0, 0.2, 350, 1.15, 500, 1), color_a = curve(0, 0, 250, 255) }
FX.m_msg_idle = { stopflags = 1, lifetime = 1600, restarts = -1, vscale = curve(0, 1, 800, 1.06, 1600, 1) }
FX.m_msg_msg_cover = { stopflags = 1, lifetime = 150, hscale = curve(0, 1, 150, 1.15), vscale = curve(0, 1, 150, 1.15) }
FX.m_msg_msg_uncover = { stopflags = 1, lifetime = 150, hscale = curve(0, 1.15, 150, 1), vscale = curve(0, 1.15, 150, 1) }
SOUNDS.city_msg_app = { "gen\\sounds\\city_build_bell_2.wav", 0, false, 40 }

-- Window 40: flies from the message's place to the middle of the screen.
pic("a40_frame_pic", "a40_frame", 0, 0)
holder("a40_win", 512, 384, { "a40_frame_pic" })
-- Its size grows along the way: the channels follow the path's progress.
local function along(from, to) return { type = 1, param = 1, data = { 0, from, from, 1, to, to } } end
FX.a40_win_app = { stopflags = 2, motion = { type = 1 }, velocity = curve(0, 1500), pos = { 0, 0, 512, 384 },
                   hscale = along(0.1, 1), vscale = along(0.1, 1), color_a = along(0, 255) }
FX.a40_win_dis = { stopflags = 1, lifetime = 250, hscale = curve(0, 1, 250, 0.2), vscale = curve(0, 1, 250, 0.2),
                   color_a = curve(0, 255, 250, 0) }
pic("a40_shadow_center", "a40_spot", 0, 0, nil, { fx = "windows_shadow_app" })
for _, b in ipairs({ { "a40_ok", "OK" }, { "a40_play", "Play" } }) do
    local g = {}
    for k, v in pairs(GUI.a25_ok) do g[k] = v end
    g.id, g.name, g.node_data, g.text = b[1], b[1], data(0, 120), b[2]
    GUI[b[1]] = g
end

-- Content: one holder per message, placed in the window's own frame.
local function content(name, picture, title, lines)
    local children = { "a40_data_" .. name .. "_pic", "nt_a40_data_" .. name .. "_title" }
    pic(children[1], picture, -160, -20)
    text(children[2], "font_large", 0, -130, title, ink)
    for i, line in ipairs(lines) do
        local id = "nt_a40_data_" .. name .. "_" .. i
        text(id, "font_small", -80, -70 + (i - 1) * 24, line, ink, { h_al = 0 })
        children[#children + 1] = id
    end
    holder("a40_data_" .. name, 0, 0, children)
end

-- A medal part found by the builders of a building.
local names = {
    mill = "mill", barn = "barn", port = "port", garden = "garden", wall = "wall", academy = "academy",
    forge = "forge", stable = "stable", theatre = "theatre", stadium = "stadium", aqueduct = "aqueduct",
    area = "agora", zeus = "temple of Zeus", nika = "statue of Nike", oracle = "oracle", lighthouse = "lighthouse",
}
for kind, name in pairs(names) do
    for level = 1, 2 do
        content("med_" .. kind .. "_" .. level, "a40_medal_part", "A medal part!", {
            "Digging at the " .. name .. ",",
            "the builders found a part",
            "of the old medal.",
            "Win the medal level to",
            "bring it home.",
        })
    end
end

-- The levels' own messages.
content("bread_wanted", "a40_scroll", "Bread for the city", {
    "The fields are ripe.",
    "A mill to grind the",
    "grain would feed us,",
    "and more men would",
    "come to the city.",
})
content("first_harvest", "a40_scroll", "A letter from the fields", {
    "The farmers thank you:",
    "the first harvest is in.",
    "More men will come",
    "when there is bread",
    "for all of them.",
})
content("oracle_dream", "a40_scroll", "The oracle dreamt", {
    "\"A city of stone shall",
    "rise where the river",
    "bends, and the gods",
    "shall smile on it.\"",
})
-- The later chapters' letters.
local letters = {
    { "merchants_arrive", "Ships in the bay", { "Merchants from over", "the sea ask for a port.", "Build it, and their", "goods will feed us." } },
    { "scholars_letter", "A scholar writes", { "\"Give us a school, and", "we shall teach your", "children the stars", "and the numbers.\"" } },
    { "smiths_request", "The smiths ask", { "Our hammers are ready.", "A forge by the river", "would arm the walls", "and shoe the horses." } },
    { "games_announced", "Games for the gods", { "The people wish to run", "and wrestle in honour", "of the gods. A stadium", "would bring them joy." } },
    { "water_brought", "Water from the hills", { "The springs above the", "city are clear and cold.", "An aqueduct would", "bring them to us." } },
    { "nike_seen", "Victory seen", { "A shepherd saw winged", "Nike over the hill.", "Raise her statue, and", "she will stay with us." } },
    { "light_on_the_sea", "A light for sailors", { "Ships are lost on the", "rocks at night. A", "lighthouse would guide", "them safely home." } },
}
for _, l in ipairs(letters) do
    content(l[1], "a40_scroll", l[2], l[3])
end
