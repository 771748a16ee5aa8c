-- The hero wall (window 21) and its message window (42): pictures (drawn
-- by the art tool from art/wall_art.lua), nodes, buttons, the style list,
-- effects, sounds and texts. The wall's pictures live in texture group 21.

local white = { 255, 255, 255, 255 }
local ink = { 255, 58, 36, 16 }
local cream = { 255, 255, 244, 216 }
local forever = -1

local data = NodeData

local function art(id, group)
    TEXTURES[id] = { file = "gen\\art\\" .. id .. ".png", id = group }
    IMAGES[id] = { name = id, tex = id, texture_bounded = true, hot_spot = { 0.5, 0.5 }, hot_stop_relative = true,
                   blend_mode = 2 }
end

local pic = PictureNode

local function group(id, x, y, children, fx)
    NODES[id] = { type = 0, id = id, node_data = data(x, y), children = children, fx = fx }
end

local text = TextNode

local curve = StepCurve
local function fade(id, ms, from, to)
    FX[id] = { stopflags = 1, lifetime = ms, color_a = curve(0, from, ms, to) }
end

-- The wall's heroes by slot: slot c holds the hero chapter c's medal
-- opens, the player's own picture last.
local heroes = {}
for _, medal in ipairs(dofile("data/shared/medals.lua")) do heroes[#heroes + 1] = medal.hero end

-- Pictures ---------------------------------------------------------------------

for _, id in ipairs({ "w_back_side", "w_back_band", "w_back_ornament", "w_game_closed_back",
                      "w_game_effect_light", "w_game_not_built", "w_tube_back", "w_tube_hero_slot_cover",
                      "w_tube_hero_slot_select", "w_puzzle_anim" }) do
    art(id, 21)
end
for slot = 0, 7 do
    art("w_tube_hero_slot_hero_" .. slot .. "_open", 21)
    art("w_tube_hero_slot_hero_" .. slot .. "_close", 21)
end
-- The wallpaper is the opened picture's scene, drawn at each size of
-- data/shared/wallpaper_sizes.lua (the hero wall takes the one that suits
-- the desktop); the picture itself stands in when none can be read.
WALLPAPERS = {}
local wallpaper_sizes = dofile("data/shared/wallpaper_sizes.lua")
for _, hero in ipairs(heroes) do
    art("w_pic_open_" .. hero, 21)
    TEXTURES["wallpaper_preview_" .. hero] = { file = "gen\\art\\w_pic_open_" .. hero .. ".png", id = 21 }
    WALLPAPERS[hero] = {}
    for _, size in ipairs(wallpaper_sizes) do
        WALLPAPERS[hero][#WALLPAPERS[hero] + 1] = {
            file = string.format("gen\\art\\w_wallpaper_%s_%dx%d.png", hero, size[1], size[2]), w = size[1], h = size[2] }
    end
end

-- The frame round the picture area --------------------------------------------

pic("w_back_left", "w_back_side", 17, 384)
pic("w_back_right", "w_back_side", 783, 384)
pic("w_back_up_1", "w_back_band", 400, 36)
pic("w_back_up_2", "w_back_ornament", 400, 78)
pic("w_back_down_1", "w_back_band", 400, 732)
pic("w_back_down_2", "w_back_ornament", 400, 690)
text("nt_w_back_hero_name", "font_title", 400, 36, "", { 255, 255, 230, 160 })

-- The picture area ------------------------------------------------------------------

pic("w_game_closed_back", "w_game_closed_back", 0, 0)
pic("w_game_effect_light", "w_game_effect_light", 0, 0)
for _, hero in ipairs(heroes) do pic("w_pic_open_" .. hero, "w_pic_open_" .. hero, 0, 0) end
texts.a21_wall = texts.a21_wall or {}
texts.a21_wall.tube_hero_slot_close_name = "A closed hero"
texts.a21_wall.not_built = "This hero's game could not be loaded."
texts.a21_wall.not_built_hint = "Choose another hero in the tube."
for _, kind in ipairs({ "jigsaw", "ispy" }) do
    local id = "w_game_not_built_" .. kind
    pic(id .. "_back", "w_game_not_built", 0, 0)
    text(id .. "_title", "font_title", 0, -60,
         kind == "jigsaw" and "The jigsaw" or "The hidden-object game", { 255, 255, 230, 160 })
    text(id .. "_line", "font_large", 0, 10, texts.a21_wall.not_built, cream)
    text(id .. "_hint", "font_small", 0, 60, texts.a21_wall.not_built_hint, cream)
    group(id, 0, 0, { id .. "_back", id .. "_title", id .. "_line", id .. "_hint" })
end

-- Hero names for the frame, in hero-index order (entry 1 is hero 0).
texts.hero_names = texts.hero_names or {}
texts.hero_names.num_b = { "Zeus", "Prometheus", "Athena", "Poseidon", "The Cyclops", "Heracles", "Odysseus",
                           "Aphrodite", "The Founder" }

-- The medal that opens a hero: the level's medal pictures (group 101);
-- each medal's whole coin, "g_med_<hero>_full", comes with the medal show
-- (hero_slots.lua).
if not NODES.g_med_back then pic("g_med_back", "g_med_frame", 0, 0) end
pic("w_open_hero_effect_1", "w_game_effect_light", 400, 384, { hscale = 0.5, vscale = 0.5 })
pic("w_open_hero_effect_2", "w_puzzle_anim", 400, 384, { hscale = 8, vscale = 8 })
FX.w_med_open_1 = { stopflags = 1, lifetime = 900, color_a = curve(0, 0, 400, 255),
                    hscale = curve(0, 0.3, 900, 1.4), vscale = curve(0, 0.3, 900, 1.4) }
FX.w_med_open_2 = { stopflags = 1, lifetime = 900, angle = curve(0, 0, 900, 6.2832),
                    hscale = curve(0, 1.4, 900, 1.4), vscale = curve(0, 1.4, 900, 1.4) }
FX.w_open_hero_closed_dis = { stopflags = 1, lifetime = 700, color_a = curve(0, 255, 700, 0),
                              hscale = curve(0, 1.4, 700, 1.4), vscale = curve(0, 1.4, 700, 1.4) }
FX.w_open_hero_effect_1 = { stopflags = 1, lifetime = 1000, color_a = curve(0, 0, 300, 255, 1000, 0),
                            hscale = curve(0, 0.5, 1000, 1.2), vscale = curve(0, 0.5, 1000, 1.2) }
FX.w_open_hero_effect_2 = { stopflags = 1, lifetime = 800, color_a = curve(0, 255, 800, 0),
                            hscale = curve(0, 2, 800, 12), vscale = curve(0, 2, 800, 12) }
FX.w_game_effect_light_1 = { stopflags = 1, lifetime = 900, color_a = curve(0, 0, 250, 255, 900, 0) }

-- The hero tube ---------------------------------------------------------------------

pic("w_tube_back", "w_tube_back", 0, 0)
pic("w_tube_hero_slot_cover", "w_tube_hero_slot_cover", 0, 0)
pic("w_tube_hero_slot_select", "w_tube_hero_slot_select", 0, 0)
for slot = 0, 7 do
    for _, look in ipairs({ "open", "close" }) do
        local id = "w_tube_hero_slot_hero_" .. slot .. "_" .. look
        pic(id, id, 0, 0)
    end
end
pic("w_puzzle_anim", "w_puzzle_anim", 62, -18, nil, { fx = "w_puzzle_anim" })
FX.w_puzzle_anim = { stopflags = 1, lifetime = 1200, restarts = forever, color_a = curve(0, 120, 600, 255, 1200, 120),
                     hscale = curve(0, 0.8, 600, 1.2, 1200, 0.8), vscale = curve(0, 0.8, 600, 1.2, 1200, 0.8) }
fade("w_hero_slot_cover_app", 150, 0, 255)
fade("w_hero_slot_cover_dis", 150, 255, 0)
local slide_speed = { type = 1, param = 1, data = { 0, 900, 900, 70, 900, 900, 100, 300, 300 } }
FX.w_tube_show = { stopflags = 2, motion = { type = 1 }, velocity = slide_speed }
FX.w_tube_hide = { stopflags = 2, motion = { type = 1 }, velocity = slide_speed }

-- Tube buttons: the exit, the wallpaper button and the style list.
pic("w_tube_btn_face", "front_button_normal", 0, 0, { hscale = 0.9, vscale = 0.9 })
pic("w_tube_btn_face_hover", "front_button_hover", 0, 0, { hscale = 0.9, vscale = 0.9 })
pic("w_tube_btn_face_pressed", "front_button_pressed", 0, 2, { hscale = 0.9, vscale = 0.9 })
-- A button of the wall's look.
local function button(id, x, y, w, caption)
    GUI[id] = {
        type = 1, id = id, name = id, node_data = data(x, y), width = w, height = 44,
        cover_sound = "button_cover", up_sound = "button_click",
        normal_visual = "w_tube_btn_face", cover_visual = "w_tube_btn_face_hover",
        pressed_visual = "w_tube_btn_face_pressed", normal_text = "front_btn_text",
        cover_text = "front_btn_text_hover", pressed_text = "front_btn_text_pressed", text = caption,
        fx_normal_cover = "front_fx_keep", fx_normal_uncover = "front_fx_keep",
        fx_txt_normal_cover = "front_fx_hide", fx_txt_normal_uncover = "front_fx_show",
        fx_cover_cover = "front_fx_show", fx_cover_uncover = "front_fx_hide",
        fx_txt_cover_cover = "front_fx_show", fx_txt_cover_uncover = "front_fx_hide",
    }
end
button("w_tube_hero_back", 0, 340, 180, "Back")
button("w_tube_hero_set", 0, 236, 180, "Wallpaper")
IMAGES.w_pixel = { name = "w_pixel", tex = "null_texture", x = 0, y = 0, w = 1, h = 1, hot_spot = { 0.5, 0.5 },
                   hot_stop_relative = true, blend_mode = 2 }
pic("w_tube_mode_back", "w_pixel", 0, 0, { hscale = 112, vscale = 34, color = { 255, 70, 50, 30 } })
text("w_tube_mode_text", "font_small", 0, 0, "", cream)
GUI.w_tube_hero_mode = { type = 2, id = "w_tube_hero_mode", name = "w_tube_hero_mode", node_data = data(0, 288),
                         background = { "w_tube_mode_back", data(0, 0) },
                         button_left = { "a5_arrow_left", data(-76, 0) },
                         button_right = { "a5_arrow_right", data(76, 0) },
                         text = { "w_tube_mode_text", data(0, 0) }, caption = { "Stretched", "Centred", "Tiled" } }

-- Sounds, from the tool's samples.
SOUNDS.w_tube_show = { "gen\\sounds\\button_cover.wav", 0, false, 50 }
SOUNDS.w_tube_hide = { "gen\\sounds\\button_cover.wav", 0, false, 40 }
SOUNDS.w_change_flash = { "gen\\sounds\\button_click.wav", 0, false, 60 }
SOUNDS.w_med_open = { "gen\\sounds\\w_puzzle_win.wav", 0, false, 90 }

-- Window 42 ----------------------------------------------------------------------------

local function dialog(id, title, line)
    pic(id .. "_frame", "front_frame_small", 0, 0)
    text(id .. "_title", "font_large", 0, -84, title, ink)
    local children = { id .. "_frame", id .. "_title" }
    if line then
        text(id .. "_line", "font_small", 0, -30, line, ink, { max_width = 360 })
        children[#children + 1] = id .. "_line"
    end
    NODES[id] = { type = 0, id = id, node_data = data(512, 384), children = children, fx = "win_app_normal" }
end
dialog("a42_win_puzzle", "Leave the jigsaw?", "The pieces you placed will be lost.")
dialog("a42_win_ispy", "Leave the search?", "The parts you found will be lost.")
dialog("a42_win_set_start", "Set as wallpaper?", "The hero's picture becomes your desktop's wallpaper.")
dialog("a42_win_set_finish", "Wallpaper")
text("nt_a42_set_result", "font_small", 0, -6, "", ink, { max_width = 380 })
texts.a42 = {
    set_done = "The hero's picture is now your desktop wallpaper.",
    set_failed = "The wallpaper could not be set here. The picture is saved as %1%.",
}
-- The faces are 180 wide: 210 apart leaves a gap between the answers.
button("a42_yes", -105, 70, 160, "Yes")
button("a42_no", 105, 70, 160, "No")
button("a42_ok", 0, 70, 160, "OK")

-- Why the wallpaper button waits (hover help of the tube), by hero state.
local help = {
    "Win this hero's medal in the campaign first.",
    "Finish this hero's jigsaw to earn the picture.",
    "Finish this hero's search to earn the picture.",
}
for i, line in ipairs(help) do
    local id = "w_help_set_" .. i
    text(id .. "_title", "font_large", 125, 26, "Wallpaper", { 255, 255, 226, 160 })
    text(id .. "_line", "font_small", 125, 54, line, white, { max_width = 230 })
    NODES[id] = { type = 0, id = id, node_data = data(0, 0), children = { id .. "_title", id .. "_line" } }
end

-- The hidden-object game ----------------------------------------------------------

local scenes = dofile("data/shared/ispy_scenes.lua")
for _, id in ipairs({ "w_ispy_place_cover", "w_ispy_glow", "w_button_play_ch", "w_tube_ispy_slot_back",
                      "w_ispy_slot_done", "w_ispy_slot_complete", "w_tube_ispy_bar", "w_tube_ispy_fill" }) do
    art(id, 21)
end
IMAGES.w_tube_ispy_fill.hot_spot = { 0, 0.5 }
IMAGES.w_tube_ispy_fill.hot_stop_relative = true
for n = 1, 4 do
    for _, id in ipairs({ "w_ispy_place_" .. n .. "_before", "w_ispy_place_" .. n .. "_after", "w_ispy_part_" .. n,
                          "w_ispy_object_" .. n }) do
        art(id, 21)
    end
end
-- Parts in the tube's slot sit side by side under the object's icon.
local function slot_offset(m, count)
    return (m - (count + 1) / 2) * 30, 26
end
for hero, scene in pairs(scenes) do
    art("w_game_ispy_" .. hero .. "_back", 21)
    pic("w_game_ispy_" .. hero .. "_back", "w_game_ispy_" .. hero .. "_back", 0, 0)
    for n, p in ipairs(scene.places) do
        local base = "w_hidden_" .. hero .. "_" .. n
        pic(base .. "_1", "w_ispy_place_" .. n .. "_before", p[1], p[2])
        pic(base .. "_2", "w_ispy_place_" .. n .. "_after", p[1], p[2])
        pic(base .. "_cover", "w_ispy_place_cover", p[1], p[2])
        for m, q in ipairs(scene.parts[n]) do
            local part = "w_part_" .. hero .. "_" .. n .. "_" .. m
            pic(part .. "_spy", "w_ispy_part_" .. n, q[1], q[2])
            local x, y = slot_offset(m, #scene.parts[n])
            pic(part .. "_int", "w_ispy_part_" .. n, x, y, { hscale = 0.6, vscale = 0.6 })
        end
        pic("w_part_" .. hero .. "_" .. n .. "_int", "w_ispy_object_" .. n, 0, -8, { hscale = 0.7, vscale = 0.7 })
    end
    pic("w_ispy_win_object_" .. hero, "w_pic_open_" .. hero, 0, 0, { hscale = 0.3, vscale = 0.3 })
end
-- The use effects: a glow over the place the hero's object went to.
local use_effects = {
    prometheus = { { "w_ispy_prometheus_effect_idol_1", "w_ispy_prometheus_effect_idol_2" },
                   { "w_ispy_prometheus_effect_2", "w_ispy_prometheus_effect_1" },
                   { "w_ispy_prometheus_effect_pillar_1" }, { "w_ispy_prometheus_effect_torch_1" } },
    athena = { { "w_ispy_athena_effect_relief_1" }, { "w_ispy_athena_effect_spear_2", "w_ispy_athena_effect_spear_1" },
               { "w_ispy_athena_effect_leo_1" }, { "w_ispy_athena_effect_door_1" } },
    cyclop = { { "w_ispy_cyclop_effect_stone_1" }, {}, { "w_ispy_cyclop_effect_watering_1" },
               { "w_ispy_cyclop_effect_shearing_1" } },
    odysseus = { { "w_ispy_odysseus_effect_ship_1" }, { "w_ispy_odysseus_effect_horse_1" },
                 { "w_ispy_odysseus_effect_wind_2", "w_ispy_odysseus_effect_wind_1" },
                 { "w_ispy_odysseus_effect_pit_1" } },
}
local sound_names = {
    prometheus = { "idol", "waterfall", "colon", "fire" }, athena = { "relief", "spear", "bowl", "door" },
    cyclop = { "stone", "cyclop", "water", "runo" }, odysseus = { "ship", "horse", "wind", "spade" },
    aphrodite = { "bird", "hare", "deer", "rose" },
}
FX.w_ispy_use_glow = { stopflags = 1, lifetime = 1200, color_a = curve(0, 0, 300, 255, 1200, 0),
                       hscale = curve(0, 0.6, 1200, 2), vscale = curve(0, 0.6, 1200, 2) }
for hero, places in pairs(use_effects) do
    for n, ids in ipairs(places) do
        local p = scenes[hero].places[n]
        for _, id in ipairs(ids) do
            pic(id, "w_ispy_glow", p[1], p[2], nil, { fx = "w_ispy_use_glow", die_with_fx_stop = true })
        end
    end
end
for hero, names in pairs(sound_names) do
    for _, name in ipairs(names) do
        SOUNDS["w_ispy_hidden_" .. hero .. "_" .. name] = { "gen\\sounds\\trans_cloud_end.wav", 0, false, 70 }
    end
end

-- Play panel, win texts, the markers of the hint and the flights.
pic("w_button_play_ch", "w_button_play_ch", 0, 0)
GUI.w_game_ispy_start = {
    type = 1, id = "w_game_ispy_start", name = "w_game_ispy_start", node_data = data(0, 0), width = 260,
    height = 76, cover_sound = "button_cover", up_sound = "button_click",
    normal_visual = "front_play_normal", cover_visual = "front_play_hover", pressed_visual = "front_play_pressed",
    normal_text = "front_btn_text", cover_text = "front_btn_text_hover", pressed_text = "front_btn_text_pressed",
    text = "Search",
    fx_normal_cover = "front_fx_keep", fx_normal_uncover = "front_fx_keep",
    fx_txt_normal_cover = "front_fx_hide", fx_txt_normal_uncover = "front_fx_show",
    fx_cover_cover = "front_fx_show", fx_cover_uncover = "front_fx_hide",
    fx_txt_cover_cover = "front_fx_show", fx_txt_cover_uncover = "front_fx_hide",
}
local function flash(id, image, x, y, ms, grow)
    FX[id] = { stopflags = 1, lifetime = ms, color_a = curve(0, 0, ms * 0.2, 255, ms, 0),
               hscale = curve(0, 1, ms, grow), vscale = curve(0, 1, ms, grow) }
    pic(id, image, x, y, nil, { fx = id, die_with_fx_stop = true })
end
flash("w_help_spy", "w_ispy_glow", 0, 0, 1500, 1.6)
flash("w_help_hidden", "w_ispy_place_cover", 0, 0, 1500, 1.3)
flash("w_help_slot", "w_tube_ispy_slot_back", 0, 0, 1000, 1.2)
flash("w_ispy_full_fx", "w_ispy_glow", 0, 0, 800, 2)
flash("w_ispy_help_active_fx", "w_ispy_glow", 916, 594, 800, 1.5)
pic("w_ispy_part_fly_fx", "w_ispy_glow", 0, 0, { hscale = 0.3, vscale = 0.3 })
text("nt_w_ispy_start", "font_title", 400, 384, "Find the parts!", { 255, 255, 230, 160 },
     { fx = "w_ispy_text_show", die_with_fx_stop = true })
text("nt_w_ispy_win", "font_title", 400, 384, "The hero is free!", { 255, 255, 230, 160 },
     { fx = "w_ispy_text_show", die_with_fx_stop = true })
text("nt_w_ispy_win_gold", "font_large", 0, 0, "", { 255, 255, 220, 120 })
texts.a21_wall.ispy_win_gold = "+%1% gold"
FX.w_ispy_text_show = { stopflags = 1, lifetime = 1400, color_a = curve(0, 0, 250, 255, 1100, 255, 1400, 0) }
FX.nt_w_win_gold = { stopflags = 1, lifetime = 1400, motion = { type = 1 }, pos = { 0, 0, 0, 0 },
                     velocity = curve(0, 60, 1400, 60), color_a = curve(0, 255, 1000, 255, 1400, 0) }
FX.w_ispy_win_object = { stopflags = 1, lifetime = 1000, color_a = curve(0, 0, 300, 255, 1000, 255),
                         hscale = curve(0, 0.2, 1000, 1), vscale = curve(0, 0.2, 1000, 1) }
fade("w_puzzle_button_dis", 300, 255, 0)
fade("w_puzzle_button_app", 300, 0, 255)
fade("w_ispy_hidden_cover", 150, 0, 255)
fade("w_ispy_hidden_change_dis", 600, 255, 0)
fade("w_ispy_hidden_change_app", 600, 0, 255)
fade("w_ispy_slot_done_app", 400, 0, 255)
-- A part not found yet waits in its slot greyed; found, it comes up in colour.
FX.w_ispy_part_int_wait = { stopflags = 1, lifetime = 0, color_r = curve(0, 130), color_g = curve(0, 130),
                            color_b = curve(0, 130), color_a = curve(0, 200) }
FX.w_ispy_part_int_add = { stopflags = 1, lifetime = 300, color_r = curve(0, 130, 300, 255),
                           color_g = curve(0, 130, 300, 255), color_b = curve(0, 130, 300, 255),
                           color_a = curve(0, 200, 300, 255) }
fade("w_ispy_object_full_app", 400, 0, 255)
fade("w_ispy_slot_num_dis", 300, 255, 0)
FX.w_ispy_slot_object_cover = { stopflags = 1, lifetime = 150, hscale = curve(0, 1, 150, 1.15),
                                vscale = curve(0, 1, 150, 1.15) }
FX.w_ispy_slot_object_uncover = { stopflags = 1, lifetime = 150, hscale = curve(0, 1.15, 150, 1),
                                  vscale = curve(0, 1.15, 150, 1) }
local fly_speed = { type = 1, param = 1, data = { 0, 500, 500, 100, 900, 900 } }
FX.w_ispy_part_fly_1 = { stopflags = 1, lifetime = 250, hscale = curve(0, 1, 250, 1.4), vscale = curve(0, 1, 250, 1.4),
                         pos = { 0, 0, 0, 0 } }
FX.w_ispy_part_fly_2 = { stopflags = 2, motion = { type = 1 }, velocity = fly_speed, hscale = curve(0, 1.4, 600, 0.6),
                         vscale = curve(0, 1.4, 600, 0.6) }
CURSOR.cursor_spy = { node = "w_cursor_spy" }
pic("w_cursor_spy", "w_ispy_place_cover", 0, 0, { hscale = 0.3, vscale = 0.3 })

-- Hover captions of the wall, centred under the pointer and wrapped to the
-- tube's width: the tube keeps its own captions on it.
NODES.w_covertext_root = { type = 0, id = "w_covertext_root", node_data = data(0, 0) }
text("w_covertext", "font_small", 0, 28, "", cream, { v_al = 0, max_width = 190 })

-- The ispy tube.
art("w_tube_ispy_back", 21)
art("w_tube_jigsaw_back", 21)
pic("w_tube_ispy_back", "w_tube_ispy_back", 0, 0)
pic("w_tube_jigsaw_back", "w_tube_jigsaw_back", 0, 0)
pic("w_tube_ispy_slot_back", "w_tube_ispy_slot_back", 0, 0)
pic("w_ispy_slot_done", "w_ispy_slot_done", 0, 0)
pic("w_ispy_slot_complete", "w_ispy_slot_complete", 0, 0)
text("nt_w_tube_ispy_count", "font_large", 62, -32, "", { 255, 255, 230, 160 })
group("w_tube_ispy_hint_holder", 0, 210, {})
pic("w_tube_ispy_bar", "w_tube_ispy_bar", 0, 0)
pic("w_tube_ispy_fill", "w_tube_ispy_fill", -70, 0)
-- The abort button sits in the tube, the hint button in its holder.
button("w_tube_ispy_abort", 0, 330, 180, "Leave")
button("w_tube_ispy_hint", 0, 0, 180, "Hint")
for _, s in ipairs({ "w_ispy_spy", "w_ispy_start", "w_ispy_win_gold", "w_ispy_win", "w_ispy_use", "w_ispy_placed",
                     "w_ispy_full", "w_ispy_hint_active", "w_ispy_hint_use", "w_ispy_object_fromslot",
                     "w_ispy_object_toslot" }) do
    SOUNDS[s] = { "gen\\sounds\\button_click.wav", 0, false, 70 }
end
