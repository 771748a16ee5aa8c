-- The city's people and houses: the inhabitants' nodes in both facings, their
-- faces, mood icons and arrow, the name plate, the twenty houses with light
-- and smoke, their effects and sounds, window 30 (an inhabitant's card) and
-- window 39 (the new men), and the inhabitants' texts. Pictures from
-- art/people_art.lua in the city's atlas.

local white = { 255, 255, 255, 255 }
local ink = { 255, 58, 36, 16 }
local cream = { 255, 255, 244, 216 }

local data = NodeData
local pic = PictureNode
local function group(id, x, y, children, fx)
    NODES[id] = { type = 0, id = id, node_data = data(x, y), children = children, fx = fx }
end
local text = TextNode
local function curve(a, b, ms) return StepCurve(0, a, ms, b) end

-- Inhabitants: one node per look and facing, standing on its feet.
for _, look in ipairs({ "farmer", "woman", "guard", "sage", "fisher", "spectator", "horse" }) do
    for _, facing in ipairs({ "l", "r" }) do
        pic("m_man_" .. look .. "_" .. facing, "m_man_" .. look .. "_" .. facing, 0, 0)
    end
end
-- Faces of window 30, left in its card.
for _, look in ipairs({ "farmer", "woman", "guard", "sage", "fisher", "spectator", "horse" }) do
    for _, mood in ipairs({ "h", "u" }) do
        pic("m_face_" .. look .. "_" .. mood, "m_face_" .. look .. "_" .. mood, -130, -10)
    end
end
pic("m_man_info_face_default", "m_face_farmer_h", -130, -10)

-- Mood icons ride above the head of their holder.
local over_head = -38
for v = 1, 5 do
    pic("m_man_icon_happy_" .. v, "m_man_icon_happy_" .. v, 0, over_head, { color = { 0, 255, 255, 255 } })
    pic("m_man_icon_unhappy_" .. v, "m_man_icon_unhappy_" .. v, 0, over_head, { color = { 0, 255, 255, 255 } })
end
for _, r in ipairs({ "food", "defence", "culture" }) do
    pic("m_man_icon_field_" .. r, "m_man_icon_field_" .. r, 0, over_head, { color = { 0, 255, 255, 255 } })
end
for _, id in ipairs({ "mill_1", "mill_2", "barn_1", "barn_2", "port_1", "port_2", "garden_1", "garden_2", "wall_1",
                      "wall_2", "academy_1", "academy_2", "forge_1", "forge_2", "stable_1", "stable_2", "theatre_1",
                      "theatre_2", "stadium_1", "stadium_2", "aqueduct_1", "aqueduct_2", "area_1", "area_2",
                      "zeus_1", "nika_1", "oracle_1", "lighthouse_1" }) do
    pic("m_man_icon_build_" .. id, "m_man_icon_build", 0, over_head, { color = { 0, 255, 255, 255 } })
end
group("m_man_icon_no", 0, 0, {})
pic("m_man_icon_arrow", "m_man_icon_arrow", 0, 0)
-- The atlas is there only once the art is made (level_check reads the
-- source folder without it).
if IMAGES.m_man_icon_arrow then IMAGES.m_man_icon_arrow.hot_spot = { 8, 58 } end
-- The icon shows, stays a while and goes.
FX.m_man_icon_show = { stopflags = 1, lifetime = 2400,
                       color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255, 2000, 255, 255, 2400, 0, 0 } } }

-- Walks: straight to the point the step chose, at a walker's pace.
FX.m_man_walk = { stopflags = 2, motion = { type = 1 }, velocity = curve(28, 28, 1000) }
FX.m_man_walk_slow = { stopflags = 2, motion = { type = 1 }, velocity = curve(16, 16, 1000) }
-- The stable's horse runs its own track along the meadow and back.
FX.m_man_horse_out = { stopflags = 2, motion = { type = 1 }, velocity = curve(55, 55, 1000), pos = { 600, 650, 560, 700 } }
FX.m_man_horse_back = { stopflags = 2, motion = { type = 1 }, velocity = curve(55, 55, 1000), pos = { 560, 700, 600, 650 } }
-- A spectator stands in the crowd, breathing in and out of sight a little.
do
    local d = {}
    for k = 0, 6 do
        d[#d + 1] = k * 1500
        d[#d + 1] = k % 2 == 0 and 255 or 190
        d[#d + 1] = d[#d]
    end
    FX.m_man_cheer = { stopflags = 1, lifetime = 9000, color_a = { type = 1, param = 0, data = d } }
end

-- The name plate beside the mouse, toward the screen's middle: on the right
-- half (side 0) left of the mouse, on the left half right of it.
pic("m_covertext_man_plate_right", "m_covertext_man", -85, -25)
pic("m_covertext_man_plate_left", "m_covertext_man", 85, -25)
group("m_covertext_man_right", 0, 0, { "m_covertext_man_plate_right" })
group("m_covertext_man_left", 0, 0, { "m_covertext_man_plate_left" })
text("nt_m_covertext_man1_right", "font_small", -85, -25, "", cream)
text("nt_m_covertext_man1_left", "font_small", 85, -25, "", cream)
FX.m_covertext_man_app = { stopflags = 1, lifetime = 200, color_a = curve(0, 255, 200) }
FX.m_covertext_man_dis = { stopflags = 1, lifetime = 200, color_a = curve(255, 0, 200) }
SOUNDS.city_covertext_app = { "gen\\sounds\\trans_cloud_start.wav", 0, false, 30 }
for v = 1, 5 do
    SOUNDS["man_click_" .. v] = { "gen\\sounds\\g_chest_prize.wav", 0, false, 40 + v * 4 }
    SOUNDS["woman_click_" .. v] = { "gen\\sounds\\g_chest_prize.wav", 0, false, 40 + v * 4 }
end

-- Houses: three looks in turn; the window's light and two chimney smokes
-- are children of the house.
local chimney = { 13, -40 }
local houses = dofile("data/shared/house_spots.lua")
for n, spot in ipairs(houses.spots) do
    local look = (n - 1) % 3 + 1
    pic("m_house_" .. n, "m_house_look_" .. look, spot[1], spot[2])
    pic("m_house_light_" .. n, "m_house_window_light", -10, -18, { color = { 0, 255, 255, 255 } })
    for k = 1, 2 do
        NODES["m_house_smoke_" .. n .. "_" .. k] = {
            type = 3, id = "m_house_smoke_" .. n .. "_" .. k, image = "spark", ps_file = "gen\\particles\\house_smoke.psi",
            move_particles = false, die_with_ps_stop = false, live_until_all_particles_die = false,
            emiter_affected_ndata = false, pause_before_fire = (k - 1) * 400,
            node_data = data(chimney[1], chimney[2]),
        }
    end
end
FX.m_house_app = { stopflags = 1, lifetime = 900, color_a = curve(0, 255, 900), vscale = curve(0.3, 1, 900) }
FX.m_houses_lights = { stopflags = 1, lifetime = 600, color_a = curve(0, 230, 600) }

-- Window 30: an inhabitant's card.
pic("m_man_info_frame", "front_frame_small", 0, 0)
group("m_man_info_win", 512, 384, { "m_man_info_frame" }, "win_app_normal")
text("nt_m_man_info_name", "font_large", 50, -80, "", ink, { max_width = 260 })
text("nt_m_man_info_action", "font_small", 50, -30, "", ink, { max_width = 260 })
text("nt_m_man_info_prop", "font_small", 50, 20, "", ink, { max_width = 260 })
FX.win_maninfo_dis = FX.win_dis_scale
do
    local b = {}
    for k, v in pairs(GUI.a37_ok) do b[k] = v end
    b.id, b.name, b.node_data, b.text = "m_man_info_ok", "m_man_info_ok", data(0, 85), "OK"
    GUI.m_man_info_ok = b
    GUI.m_man_info = { type = 6, id = "m_man_info", node_data = data(0, 0), "m_man_info_ok" }
end

-- Window 39: the new men.
pic("a39_frame", "front_frame_normal", 0, 0)
group("a39_win", 512, 384, { "a39_frame" }, "win_app_normal")
pic("a39_newman_icon", "a39_newman", 0, -70)
pic("a39_res_icon_man_med2", "a39_res_man", -60, 30)
text("nt_a39_text_man", "font_title", 0, -140, "New inhabitants", ink)
text("nt_a39_text_resources", "font_small", 40, 0, "They will need food, defence and culture.", ink,
     { max_width = 300 })
text("nt_a39_text_continue", "font_small", 0, 140, "Click to continue", ink)
text("nt_a39_num_man", "font_large", 0, 30, "", ink, { h_al = 0 })
NODES.nt_a39_num_man.node_data.x = -20
do
    local b = {}
    for k, v in pairs(GUI.a37_ok) do b[k] = v end
    b.id, b.name, b.node_data, b.text = "a39_ok", "a39_ok", data(0, 130), "OK"
    GUI.a39_ok = b
end

-- Texts: names and what each kind does, mood lines, the new-men number.
texts.a39_newman = { num_man = "+%1% inhabitants" }
texts.man = {
    man_farmer = { name = "Farmer", action_mode_1 = "Walks to the fields", action_mode_2 = "Rests by the path" },
    man_woman = { name = "Townswoman", action_mode_1 = "Goes to the market", action_mode_2 = "Chats with a neighbour",
                  action_mode_3 = "Goes home" },
    man_guard = { name = "Guard", action_mode_all = "Keeps watch over the castle" },
    man_gate_guard = { name = "Gate guard", action_mode_all = "Keeps watch at the castle gate" },
    man_sage = { name = "Sage", action_mode_all = "Thinks aloud on the way to the academy" },
    man_fisher = { name = "Fisher", action_mode_1 = "Goes down to the river", action_mode_2 = "Mends the nets" },
    man_stable_horse_1 = { name = "Horse", action_mode_all = "Runs in the meadow" },
    man_spectator_1 = { name = "Spectator", action_mode_all = "Cheers at the games" },
}
local p = {}
for _, t in ipairs({ "farmer", "woman", "guard", "sage", "fisher", "merchant", "warrior" }) do
    for v = 1, 5 do p[t .. "_good_" .. v] = "Life is good in our city." end
    for v = 1, 3 do p[t .. "_bad_" .. v] = "Things could be better here." end
    for _, r in ipairs({ "food", "defence", "culture" }) do
        for v = 1, 3 do p[t .. "_need_" .. r .. "_" .. v] = "We need more " .. r .. "." end
    end
end
for v = 1, 5 do
    p["any_good_" .. v] = "What a fine day!"
    p["specstadium_other_" .. v] = "Run, run!"
end
for v = 1, 3 do
    p["any_bad_" .. v] = "I am not happy."
    for _, r in ipairs({ "food", "defence", "culture" }) do p["any_need_" .. r .. "_" .. v] = "The city lacks " .. r .. "." end
end
for _, id in ipairs({ "mill_1", "mill_2", "barn_1", "barn_2", "port_1", "port_2", "garden_1", "garden_2", "wall_1",
                      "wall_2", "academy_1", "academy_2", "forge_1", "forge_2", "stable_1", "stable_2", "theatre_1",
                      "theatre_2", "stadium_1", "stadium_2", "aqueduct_1", "aqueduct_2", "area_1", "area_2",
                      "zeus_1", "nika_1", "oracle_1", "lighthouse_1" }) do
    p["build_need_" .. id] = "If only we had a " .. id:gsub("_%d$", "") .. "!"
end
p.empty = ""
texts.man_prop_texts = p
