-- The castle screen (window 26), the upgrade choice (27) and the happy
-- people (34): nodes, effects, buttons and sounds. Pictures from the atlases
-- "a26" (group 26), "a27" (group 27) and "a34" (group 34), drawn by
-- tools/art from art/castle_art.lua; the castle's parts are the city's
-- pictures drawn larger. Colours {a, r, g, b}.

local white = { 255, 255, 255, 255 }
local ink = { 255, 58, 36, 16 }
local data = NodeData
local curve = StepCurve

local atlas = AtlasPictures
atlas("a26", 26)
atlas("a27", 27)
atlas("a34", 34)
TEXTURES.a26_sky = { file = "gen\\art\\a26_sky.png", id = 26 }
TEXTURES.a26_hill = { file = "gen\\art\\a26_hill.png", id = 26 }
TEXTURES.a26_mountain = { file = "gen\\art\\a26_mountain.png", id = 26 }
IMAGES.a26_mountain = { name = "a26_mountain", tex = "a26_mountain", x = 0, y = 0, w = 1024, h = 170,
                        hot_spot = { 512, 170 }, blend_mode = 2 }
IMAGES.a26_sky = { name = "a26_sky", tex = "a26_sky", x = 0, y = 0, w = 1024, h = 768, hot_spot = { 512, 384 },
                   blend_mode = 2 }
IMAGES.a26_hill = { name = "a26_hill", tex = "a26_hill", x = 0, y = 0, w = 1024, h = 400, hot_spot = { 512, 0 },
                    blend_mode = 2 }

local pic = PictureNode
local function holder(id, x, y, children, fields)
    NODES[id] = { type = 0, id = id, node_data = data(x, y), children = children }
    for k, v in pairs(fields or {}) do NODES[id][k] = v end
end
local text = TextNode
local function button(id, x, y, caption)
    local g = {}
    for k, v in pairs(GUI.a25_ok) do g[k] = v end
    g.id, g.name, g.node_data, g.text = id, id, data(x, y), caption
    GUI[id] = g
end

-- The screen.
pic("a26_back_sky", "a26_sky", 512, 384)
pic("a26_back_hill", "a26_hill", 512, 368)
pic("a26_dust", "a26_dust_pic", 512, 690)
pic("a26_back_mountain", "a26_mountain", 512, 768)
pic("a26_button_back", "a26_plate", 880, 722)
button("a26_ok", 880, 722, "Back")
GUI.a26_castle = { type = 6, id = "a26_castle", node_data = data(0, 0), "a26_ok" }

-- The castle: the city's castle and parts at the screen's own pictures
-- (2.4 times their map size), laid out as on the map, the hill's foot at
-- (512, 640). The castle stands as deep as on the map (the back of its
-- courtyard): it is drawn among its parts, by depth.
local scale = 2.4
local function big(dx, dy) return 512 + dx * scale, 640 + dy * scale end
local function screen_picture(city_picture) return (city_picture:gsub("^m_", "a26_")) end
do
    local size, depth = CITY_CASTLE.size, CITY_CASTLE.depth
    local main = IMAGES.a26_castle_main
    if main then main.hot_spot = { main.hot_spot[1], main.h * (size[2] - depth) / size[2] } end
    pic("a26_castle_main", "a26_castle_main", 512, 640 - depth * scale)
end
-- The choice's icon: the part's picture standing in its slot, as large as
-- the slot allows (its name stands under the slot, nt_a27_choice_name).
local function choice_icon(name, picture)
    local r = ATLAS and ATLAS.m_city and ATLAS.m_city.pictures[picture]
    local s = r and math.min(130 / r[3], 100 / r[4]) or 1.3
    pic("a27_icon_pic_" .. name, picture, 0, 56, { hscale = s, vscale = s })
    holder("a27_icon_" .. name, 0, 0, { "a27_icon_pic_" .. name })
end
holder("a26_back", 0, 0, { "a26_back_hill" })
for name, list in pairs(CITY_CASTLE.parts) do
    for k, p in ipairs(list) do
        local id = "a26_" .. name .. "_" .. k
        local x, y = big(p[2], p[3])
        local s = p[4] or 1
        pic(id, screen_picture(p[1]), x, y, { hscale = s, vscale = s })
    end
    choice_icon(name, list[1][1])
end
-- Trees on the hill: a grove to the left and one to the right.
local groves = { trees_1 = { { 250, 600 }, { 300, 620 }, { 200, 630 } },
                 trees_2 = { { 760, 600 }, { 820, 625 }, { 710, 630 }, { 870, 600 } } }
for name, spots in pairs(groves) do
    for k, s in ipairs(spots) do
        local id = "a26_" .. name .. "_" .. k
        pic(id, "m_tree_" .. ((k - 1) % 3 + 1), s[1], s[2], { hscale = 2, vscale = 2 })
    end
    choice_icon(name, "m_tree_1")
end
FX.a26_new_part_appear = { stopflags = 1, lifetime = 900, color_a = curve(0, 0, 600, 0, 900, 255) }
FX.a26_new_part_trees_appear = { stopflags = 1, lifetime = 1400, color_a = curve(0, 0, 900, 0, 1400, 255) }
-- The build: dust rises over the hill, then settles.
FX.a26_build_rise = { stopflags = 1, lifetime = 1200, hscale = curve(0, 0.4, 1200, 1.6), vscale = curve(0, 0.4, 1200, 1.4),
                      color_a = curve(0, 0, 300, 255, 1200, 255) }
FX.a26_build_settle = { stopflags = 1, lifetime = 900, hscale = curve(0, 1.6, 900, 2), vscale = curve(0, 1.4, 900, 1.6),
                        color_a = curve(0, 255, 900, 0) }
pic("a26_build", "a26_build_cloud", 512, 560, nil, { fx = "a26_build_rise", die_with_fx_stop = true })
pic("a26_build_end", "a26_build_cloud", 512, 560, nil, { fx = "a26_build_settle", die_with_fx_stop = true })
SOUNDS.castle_build_1 = { "gen\\sounds\\city_build_app.wav", 0, false, 70 }
SOUNDS.castle_build_1_trees = { "gen\\sounds\\gb_birds_1.wav", 0, false, 60 }
SOUNDS.castle_build_2 = { "gen\\sounds\\city_build_bell_3.wav", 0, false, 70 }
SOUNDS.castle_ambient_birds = { "gen\\sounds\\gb_birds_2.wav", 0, false, 35 }

-- Clouds and flowers.
pic("a26_cloud_1", "a26_cloud", 0, 0)
pic("a26_cloud_2", "a26_cloud", 0, 0, { hscale = 0.7, vscale = 0.7, color = { 200, 255, 255, 255 } })
FX.a26_cloud_drift = { stopflags = 2, motion = { type = 1 }, velocity = curve(0, 14) }
FX.a26_cloud_drift_slow = { stopflags = 2, motion = { type = 1 }, velocity = curve(0, 8) }
pic("a26_flower_1", "a26_flower", 0, 0)
FX.a26_flower_1 = { stopflags = 1, lifetime = 2500, color_a = curve(0, 0, 500, 255, 2000, 255, 2500, 0),
                    hscale = curve(0, 0.3, 500, 1), vscale = curve(0, 0.3, 500, 1) }

-- Window 27.
pic("a27_frame_pic", "a27_frame", 0, 0)
text("nt_a27_title", "font_large", 0, -190, "Choose the castle's next part", ink)
holder("a27_win", 512, 384, { "a27_frame_pic", "nt_a27_title" }, { fx = "win_app_normal" })
button("a27_ok", 0, 170, "OK")
for c, x in ipairs({ -130, 130 }) do
    GUI["a27_select_" .. c] = {
        type = 1, id = "a27_select_" .. c, name = "a27_select_" .. c, node_data = data(x, -20), width = 170,
        height = 170, cover_sound = "button_cover", up_sound = "button_click",
        normal_visual = "empty", cover_visual = "empty", pressed_visual = "empty",
        normal_text = "front_btn_text", cover_text = "front_btn_text_hover", pressed_text = "front_btn_text_pressed",
        text = "",
        fx_normal_cover = "front_fx_keep", fx_normal_uncover = "front_fx_keep",
        fx_txt_normal_cover = "front_fx_keep", fx_txt_normal_uncover = "front_fx_keep",
        fx_cover_cover = "front_fx_keep", fx_cover_uncover = "front_fx_keep",
        fx_txt_cover_cover = "front_fx_keep", fx_txt_cover_uncover = "front_fx_keep",
    }
end
pic("a27_slot", "a27_slot_pic", 0, 0)
-- The name under each choice, below its slot.
text("nt_a27_choice_name", "font_small", 0, 0, "", ink)
texts.a27_upgrades = {
    keep = "Keep", chapel = "Chapel", west_tower = "West tower", east_tower = "East tower",
    great_tower = "Great tower", north_wall = "North wall", south_wall = "South wall", banners = "Banners",
    high_banner = "High banner", gatehouse = "Gatehouse", west_keep = "West keep", east_keep = "East keep",
    trees_1 = "Grove", trees_2 = "Great grove",
}
pic("a27_select", "a27_select_pic", 0, 0)
pic("a27_select_light", "a27_light_pic", 0, 0)
pic("a27_cursor", "a27_cursor_pic", 0, 0)
FX.a27_select = { stopflags = 1, lifetime = 300, hscale = curve(0, 1.15, 300, 1), vscale = curve(0, 1.15, 300, 1) }
FX.a27_select_light = { stopflags = 1, lifetime = 2000, restarts = -1, color_a = curve(0, 160, 1000, 255, 2000, 160) }
pic("a26_warp", "a27_warp_pic", 0, -20)
-- Faint clouds drift about the parchment, outside it: it stays opaque.
for i, p in ipairs({ { -200, -262 }, { 170, -268 }, { -378, 0 }, { 378, 30 } }) do
    pic("a26_cloudy" .. (i == 1 and "" or tostring(i)), "a26_cloud", p[1], p[2],
        { hscale = 0.45, vscale = 0.45, color = { 120, 255, 255, 255 } })
end
-- The people stand between the choices' names, clear of the ok button.
pic("a34_happy_people_1", "a34_people", 0, 106, { hscale = 0.5, vscale = 0.5 })
pic("a26_A_greeks_left", "a27_greek_left", 180, 520, nil, { fx = "a27_greeks_app" })
pic("a26_A_greeks_right", "a27_greek_right", 844, 520, nil, { fx = "a27_greeks_app" })
FX.a27_greeks_app = { stopflags = 1, lifetime = 2600, pos = { 0, 30, 0, 0 }, color_a = curve(0, 0, 400, 255, 2200, 255, 2600, 0) }
FX.a27_greeks_dis = { stopflags = 1, lifetime = 220, color_a = curve(0, 255, 220, 0) }

-- Window 34.
pic("a34_frame_pic", "a34_frame", 0, 0)
text("nt_a34_title", "font_large", 0, -130, "The castle needs more people", ink)
-- Captions end right of the middle, the figures follow them: the pair
-- stands centred, clear of the frame's rim.
text("nt_a34_cur_caption", "font_small", 50, 50, "People in the city:", ink, { h_al = 2 })
text("nt_a34_need_caption", "font_small", 50, 80, "Needed for the next part:", ink, { h_al = 2 })
holder("a34_win", 512, 384, { "a34_frame_pic", "nt_a34_title", "nt_a34_cur_caption", "nt_a34_need_caption" },
       { fx = "win_app_normal" })
pic("a34_happy_people_2", "a34_people", 0, -40)
text("nt_a34_manjoy_cur", "font_large", 66, 50, "", ink, { h_al = 0 })
text("nt_a34_manjoy_need", "font_large", 66, 80, "", ink, { h_al = 0 })
button("a34_ok", 0, 130, "OK")
