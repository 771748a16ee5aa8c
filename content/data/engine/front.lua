-- The front-end windows: dialog frames and their shadow, the main menu, the
-- logo and loading screen, the comics; their pictures (drawn by the art
-- tool from art/front.lua), texts, buttons, effects and sounds.

local white = { 255, 255, 255, 255 }
local ink = { 255, 58, 36, 16 }
local cream = { 255, 255, 244, 216 }

local data = NodeData

-- Pictures: texture, sprite and, by default, a node of the same id.
local function art(id, group, hot)
    TEXTURES[id] = { file = "gen\\art\\" .. id .. ".png", id = group }
    IMAGES[id] = { name = id, tex = id, texture_bounded = true, hot_spot = hot or { 0.5, 0.5 },
                   hot_stop_relative = hot == nil, blend_mode = 2 }
end

local pic = PictureNode

local function group(id, x, y, children, fx, extra)
    NODES[id] = { type = 0, id = id, node_data = data(x, y, extra), children = children, fx = fx }
end

local text = TextNode

-- Plain shapes: one pixel of "null_texture" scaled and tinted.
IMAGES.front_pixel = { name = "front_pixel", tex = "null_texture", x = 0, y = 0, w = 1, h = 1,
                       hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 }
IMAGES.front_pixel_left = { name = "front_pixel_left", tex = "null_texture", x = 0, y = 0, w = 1, h = 1,
                            hot_spot = { 0, 0.5 }, hot_stop_relative = true, blend_mode = 2 }
local function rect(id, x, y, w, h, color)
    pic(id, "front_pixel", x, y, { hscale = w, vscale = h, color = color })
end

NODES.empty = { type = 0, id = "empty", node_data = data(0, 0) }

-- Sounds of the windows, made from the tool's own samples.
SOUNDS.win_normal_app = { "gen\\sounds\\trans_cloud_start.wav", 0, false, 50 }
SOUNDS.win_normal_dis = { "gen\\sounds\\trans_cloud_end.wav", 0, false, 50 }
SOUNDS.win_small_app = { "gen\\sounds\\trans_cloud_start.wav", 0, false, 35 }
SOUNDS.win_small_dis = { "gen\\sounds\\trans_cloud_end.wav", 0, false, 35 }
SOUNDS.menu_show = { "gen\\sounds\\button_cover.wav", 0, false, 50 }
SOUNDS.menu_hide = { "gen\\sounds\\button_cover.wav", 0, false, 40 }
SOUNDS.menu_up = { "gen\\sounds\\button_click.wav", 0, false, 80 }
SOUNDS.mapresult_block_app = { "gen\\sounds\\button_click.wav", 0, false, 70 }

-- Effects. A window grows in from a little smaller and goes out shrinking
-- (or turning); the shadow fades with it.
local function curve(a, b, ms) return StepCurve(0, a, ms, b) end
FX.win_app_normal = { stopflags = 1, lifetime = 260, hscale = curve(0.7, 1, 260), color_a = curve(0, 255, 200) }
FX.win_dis_scale = { stopflags = 1, lifetime = 220, hscale = curve(1, 0.6, 220), color_a = curve(255, 0, 220) }
FX.win_dis_startlevel = FX.win_dis_scale
FX.win_dis_angle = { stopflags = 1, lifetime = 260, angle = curve(0, 20, 260), hscale = curve(1, 0.5, 260),
                     color_a = curve(255, 0, 260) }
FX.windows_shadow_app = { stopflags = 1, lifetime = 260, color_a = curve(0, 255, 260) }
FX.windows_shadow_disappear_normal = { stopflags = 1, lifetime = 220, color_a = curve(255, 0, 220) }

-- Button looks: the covered look comes in and goes quickly.
local function fade(id, from, to)
    FX[id] = { stopflags = 1, lifetime = 150, pos = { 0, 0, -1000, -1000 }, color_a = curve(from, to, 150) }
end
fade("front_fx_show", 0, 255)
fade("front_fx_hide", 255, 0)
FX.front_fx_keep = { stopflags = 1, lifetime = 0, pos = { 0, 0, -1000, -1000 } }

-- Buttons: `look` is "std" (200x48) or "play" (260x76).
for _, look in ipairs({ "std", "play" }) do
    local file = look == "std" and "front_button_" or "front_play_"
    for _, state in ipairs({ "normal", "hover", "pressed" }) do
        art(file .. state, 0)
        pic("front_" .. look .. "_" .. state, file .. state, 0, state == "pressed" and 2 or 0)
    end
end
text("front_btn_text", "font_large", 0, 0, "", cream)
text("front_btn_text_hover", "font_large", 0, 0, "", { 255, 255, 255, 255 })
text("front_btn_text_pressed", "font_large", 0, 2, "", { 255, 220, 210, 190 })

local sizes = { std = { 200, 48 }, play = { 260, 76 } }
local function button(id, name, x, y, caption, look)
    look = look or "std"
    GUI[id] = {
        type = 1, id = id, name = name, node_data = data(x, y), width = sizes[look][1], height = sizes[look][2],
        cover_sound = "button_cover", up_sound = "button_click",
        normal_visual = "front_" .. look .. "_normal", cover_visual = "front_" .. look .. "_hover",
        pressed_visual = "front_" .. look .. "_pressed", normal_text = "front_btn_text",
        cover_text = "front_btn_text_hover", pressed_text = "front_btn_text_pressed", text = caption,
        fx_normal_cover = "front_fx_keep", fx_normal_uncover = "front_fx_keep",
        fx_txt_normal_cover = "front_fx_hide", fx_txt_normal_uncover = "front_fx_show",
        fx_cover_cover = "front_fx_show", fx_cover_uncover = "front_fx_hide",
        fx_txt_cover_cover = "front_fx_show", fx_txt_cover_uncover = "front_fx_hide",
    }
end

local function menu(id, elements)
    GUI[id] = { type = 6, id = id, node_data = data(0, 0) }
    for i, e in ipairs(elements) do GUI[id][i] = e end
end

-- Dialog frames and the shadow under them.
art("front_frame_normal", 0)
art("front_frame_small", 0)
art("front_frame_tall", 0)
art("front_frame_table", 0)
art("front_slot_light", 0)
IMAGES.front_shade = { name = "front_shade", tex = "null_texture", x = 0, y = 0, w = 1, h = 1,
                       hot_spot = { 0, 0 }, blend_mode = 2 }
pic("windows_shadow_veil", "front_shade", 0, 0, { hscale = 1024, vscale = 768, color = { 130, 0, 0, 0 } })
group("windows_shadow", 0, 0, { "windows_shadow_veil" }, "windows_shadow_app")

-- A dialog: its frame picture, a title and lines of text, at the screen's
-- middle; the GUI container is added by the window.
local frame_h = { normal = 380, small = 260, tall = 560 }
local function dialog(id, size, title, lines)
    local children = { id .. "_frame" }
    pic(id .. "_frame", "front_frame_" .. size, 0, 0)
    local top = -frame_h[size] / 2 + 46
    if title then
        -- Small windows take a smaller title.
        text(id .. "_title", size == "small" and "font_large" or "font_title", 0, top, title, ink)
        children[#children + 1] = id .. "_title"
    end
    for i, line in ipairs(lines or {}) do
        local lid = id .. "_line_" .. i
        text(lid, "font_small", line.x or 0, line.y, line[1], ink, { max_width = line.w or 420 })
        children[#children + 1] = lid
    end
    group(id, 512, 384, children, "win_app_normal")
end

-- Window 10 and 22: leave the game?
dialog("a10_win", "normal", "Leave the game?", { { "The city will wait for your return.", y = 130, w = 480 } })
for _, face in ipairs({ "normal", "yes", "no" }) do
    art("a10_zeus_" .. face, 10)
    pic("a10_zeus_" .. face, "a10_zeus_" .. face, -140, 10)
end
button("a10_yes", "a10_yes", 110, -20, "Leave")
button("a10_no", "a10_no", 110, 50, "Stay")
menu("a10_exit", { "a10_yes", "a10_no" })

-- Window 11: messages by mode.
dialog("a11_win_restart", "small", "Quality", { { "The new quality takes effect at the next start of the game.", y = -10 } })
button("a11_restart_ok", "a11_restart_ok", 0, 70, "OK")
menu("a11_restart", { "a11_restart_ok" })
dialog("a11_win_continue_newgame", "small", "New game?",
       { { "Start a new game? The game you are playing will be lost.", y = -10 } })
button("a11_newgame_yes", "a11_newgame_yes", -110, 70, "Yes")
button("a11_newgame_no", "a11_newgame_no", 110, 70, "No")
menu("a11_continue_newgame", { "a11_newgame_yes", "a11_newgame_no" })
dialog("a11_win_castle_max", "normal", "The castle", { { "Your castle is complete: it cannot grow any more.", y = -20 } })
button("a11_castlemax_ok", "a11_castlemax_ok", 0, 110, "OK")
menu("a11_castle_max", { "a11_castlemax_ok" })

-- Window 14: abandon the level?
dialog("a14_win", "small", "Abandon the level?", { { "Your score and gold of this level will be lost.", y = -10 } })
button("a14_yes", "a14_yes", -110, 70, "Abandon")
button("a14_no", "a14_no", 110, 70, "Play on")
menu("a14_abort", { "a14_yes", "a14_no" })

-- Window 15: continue or a new game; a new lap after a won game.
dialog("a15_win", "normal", "Welcome back!", { { "Go on with your game, or start a new one?", y = -40 } })
button("a15_con", "a15_con", -120, 80, "Continue")
button("a15_new", "a15_new", 120, 80, "New game")
menu("a15_continue", { "a15_con", "a15_new" })
dialog("a15_win_newlap", "normal", "You have won!", { { "Start a new lap of the game?", y = -40 } })
button("a15_yes", "a15_yes", -120, 80, "New lap")
button("a15_no", "a15_no", 120, 80, "Not now")
menu("a15_newlap", { "a15_yes", "a15_no" })

-- Window 20: the difficulty of a new game.
dialog("a20_win", "normal", "Choose the difficulty")
button("a20_dif_1", "a20_dif_1", 0, -50, "Easy")
button("a20_dif_2", "a20_dif_2", 0, 20, "Normal")
button("a20_dif_3", "a20_dif_3", 0, 90, "Hard")
menu("a20_dif", { "a20_dif_1", "a20_dif_2", "a20_dif_3" })

-- Window 4: the pause menu; puzzle levels add a restart. Each frame ends
-- a margin below its last button (the title and buttons keep the places of
-- the tall dialog's).
local function pause_frame(id, picture, bottom)
    local top = -frame_h.tall / 2
    pic(id .. "_frame", picture, 0, (top + bottom) / 2)
    text(id .. "_title", "font_title", 0, top + 46, "Pause", ink)
    group(id, 512, 384, { id .. "_frame", id .. "_title" }, "win_app_normal")
end
art("front_frame_pause", 0)
art("front_frame_pause_p", 0)
pause_frame("a4_win", "front_frame_pause", 152)
pause_frame("a4_win_p", "front_frame_pause_p", 214)
local pause = { { "resume", "Resume" }, { "abort", "Abandon" }, { "options", "Options" },
                { "treasures", "Treasures" }, { "help", "Help" } }
local normal_ids, puzzle_ids = {}, {}
for i, b in ipairs(pause) do
    button("a4_" .. b[1], "a4_" .. b[1], 0, -160 + (i - 1) * 62, b[2])
    button("a4_" .. b[1] .. "_p", "a4_" .. b[1] .. "_p", 0, -160 + (i - 1) * 62, b[2])
    normal_ids[#normal_ids + 1] = "a4_" .. b[1]
    puzzle_ids[#puzzle_ids + 1] = "a4_" .. b[1] .. "_p"
end
button("a4_restart_p", "a4_restart_p", 0, -160 + 5 * 62, "Restart")
puzzle_ids[#puzzle_ids + 1] = "a4_restart_p"
menu("a4_ingame", normal_ids)
menu("a4_ingame_puzzle", puzzle_ids)

-- Window 5: options. Each row: a label on the left, its control on the right.
local rows = { { "Music", -160 }, { "Sounds", -100 }, { "Pointer", -40 }, { "Screen", 20 }, { "Quality", 80 },
               { "Tips", 140 } }
local option_lines = {}
for _, r in ipairs(rows) do option_lines[#option_lines + 1] = { r[1], x = -190, y = r[2], w = 200 } end
dialog("a5_win", "tall", "Options", option_lines)
rect("a5_track", 0, 0, 248, 14, { 255, 70, 50, 30 })
NODES.a5_fill = { type = 1, id = "a5_fill", image = "front_pixel_left",
                  node_data = data(-120, 0, { hscale = 240, vscale = 8, color = { 255, 224, 170, 70 } }) }
rect("a5_handle_face", 0, 0, 18, 34, { 255, 76, 110, 168 })
rect("a5_handle_face_hover", 0, 0, 18, 34, { 255, 127, 164, 222 })
rect("a5_handle_face_pressed", 0, 0, 18, 34, { 255, 34, 56, 106 })
text("a5_handle_text", "font_small", 0, 0, "", white)
GUI.a5_handle = {
    type = 1, id = "a5_handle", node_data = data(0, 0), width = 24, height = 40,
    normal_visual = "a5_handle_face", cover_visual = "a5_handle_face_hover", pressed_visual = "a5_handle_face_pressed",
    normal_text = "a5_handle_text", cover_text = "a5_handle_text", pressed_text = "a5_handle_text",
    fx_normal_cover = "front_fx_keep", fx_normal_uncover = "front_fx_keep",
    fx_txt_normal_cover = "front_fx_keep", fx_txt_normal_uncover = "front_fx_keep",
    fx_cover_cover = "front_fx_show", fx_cover_uncover = "front_fx_hide",
    fx_txt_cover_cover = "front_fx_keep", fx_txt_cover_uncover = "front_fx_keep",
}
for _, s in ipairs({ { "a5_music", -160 }, { "a5_sound", -100 } }) do
    GUI[s[1]] = { type = 3, id = s[1], name = s[1], node_data = data(90, s[2]), width = 240, height = 40,
                  button = "a5_handle", background = "a5_track", foreground = "a5_fill",
                  min_value = 0, max_value = 100 }
end
rect("a5_arrow_face", 0, 0, 32, 32, { 255, 76, 110, 168 })
rect("a5_arrow_face_hover", 0, 0, 32, 32, { 255, 127, 164, 222 })
rect("a5_arrow_face_pressed", 0, 1, 32, 32, { 255, 34, 56, 106 })
text("a5_arrow_text", "font_large", 0, 0, "", cream)
for _, a in ipairs({ { "a5_arrow_left", "<" }, { "a5_arrow_right", ">" } }) do
    GUI[a[1]] = {
        type = 1, id = a[1], node_data = data(0, 0), width = 36, height = 36,
        cover_sound = "button_cover", up_sound = "button_click",
        normal_visual = "a5_arrow_face", cover_visual = "a5_arrow_face_hover", pressed_visual = "a5_arrow_face_pressed",
        normal_text = "a5_arrow_text", cover_text = "a5_arrow_text", pressed_text = "a5_arrow_text", text = a[2],
        fx_normal_cover = "front_fx_keep", fx_normal_uncover = "front_fx_keep",
        fx_txt_normal_cover = "front_fx_keep", fx_txt_normal_uncover = "front_fx_keep",
        fx_cover_cover = "front_fx_show", fx_cover_uncover = "front_fx_hide",
        fx_txt_cover_cover = "front_fx_keep", fx_txt_cover_uncover = "front_fx_keep",
    }
end
rect("a5_list_back_face", 0, 0, 180, 36, { 255, 70, 50, 30 })
group("a5_list_back", 0, 0, { "a5_list_back_face" })
text("a5_list_text", "font_large", 0, 0, "", cream)
local lists = {
    { "a5_cursor", -40, { "System", "Game" } },
    { "a5_fullscreen", 20, { "Full screen", "Window" } },
    { "a5_quality", 80, { "16-bit", "32-bit" } },
    { "a5_tip", 140, { "On", "Off" } },
}
for _, l in ipairs(lists) do
    GUI[l[1]] = { type = 2, id = l[1], name = l[1], node_data = data(90, l[2]),
                  background = { "a5_list_back", data(0, 0) },
                  button_left = { "a5_arrow_left", data(-118, 0) },
                  button_right = { "a5_arrow_right", data(118, 0) },
                  text = { "a5_list_text", data(0, 0) }, caption = l[3] }
end
button("a5_credits", "a5_credits", -130, 220, "Credits")
button("a5_ok", "a5_ok", 130, 220, "OK")
menu("a5_options", { "a5_music", "a5_sound", "a5_cursor", "a5_fullscreen", "a5_quality", "a5_tip", "a5_credits",
                     "a5_ok" })

-- Window 9: player select. The slots are buttons of their own.
dialog("a9_win", "tall", "Players")
pic("a9_light", "front_slot_light", 0, 0)
rect("a9_slot_face", 0, 0, 320, 44, { 60, 90, 60, 20 })
rect("a9_slot_face_hover", 0, 0, 320, 44, { 110, 255, 230, 150 })
rect("a9_slot_face_pressed", 0, 0, 320, 44, { 150, 200, 160, 80 })
text("a9_slot_text", "font_large", 0, 0, "", ink)
for k = 1, 6 do
    GUI["a9_slot_" .. k] = {
        type = 1, id = "a9_slot_" .. k, name = "a9_slot_" .. k, node_data = data(-120, -175 + (k - 1) * 58),
        width = 320, height = 44, cover_sound = "button_cover", up_sound = "button_click",
        normal_visual = "a9_slot_face", cover_visual = "a9_slot_face_hover", pressed_visual = "a9_slot_face_pressed",
        normal_text = "a9_slot_text", cover_text = "a9_slot_text", pressed_text = "a9_slot_text",
        fx_normal_cover = "front_fx_keep", fx_normal_uncover = "front_fx_keep",
        fx_txt_normal_cover = "front_fx_keep", fx_txt_normal_uncover = "front_fx_keep",
        fx_cover_cover = "front_fx_show", fx_cover_uncover = "front_fx_hide",
        fx_txt_cover_cover = "front_fx_keep", fx_txt_cover_uncover = "front_fx_keep",
    }
end
button("a9_add", "a9_add", 200, -175, "Add")
button("a9_rename", "a9_rename", 200, -115, "Rename")
button("a9_delete", "a9_delete", 200, -55, "Delete")
button("a9_ok", "a9_ok", -120, 220, "OK")
button("a9_cancel", "a9_cancel", 120, 220, "Cancel")
menu("a9_player", { "a9_add", "a9_rename", "a9_delete", "a9_ok", "a9_cancel" })

-- Window 16: a player's name.
dialog("a16_add_win", "small", "A new player", { { "Type your name:", y = -40 } })
dialog("a16_rename_win", "small", "Rename the player", { { "Type the new name:", y = -40 } })
rect("a16_edit_back", 0, 0, 384, 44, { 255, 122, 82, 36 })
rect("a16_edit_face", 0, 0, 380, 40, { 255, 255, 250, 236 })
group("a16_edit_frame", 0, 0, { "a16_edit_back", "a16_edit_face" })
text("a16_edit_text", "font_large", 0, 0, "", ink)
rect("a16_edit_cursor", 0, 0, 3, 28, { 255, 58, 36, 16 })
for _, mode in ipairs({ "add", "rename" }) do
    local edit = "a16_name_" .. mode
    GUI[edit] = { type = 5, id = edit, name = "a16_name", node_data = data(0, 4), width = 384, height = 44,
                  max_width = 340, background = { "a16_edit_frame", data(0, 0) }, cursor = "a16_edit_cursor",
                  text = { "a16_edit_text", data(0, 0, { color = ink }) } }
end
button("a16_ok", "a16_ok", -110, 75, "OK")
button("a16_cancel", "a16_cancel", 110, 75, "Cancel")
menu("a16_player_add", { "a16_name_add", "a16_ok", "a16_cancel" })
menu("a16_player_rename", { "a16_name_rename", "a16_ok", "a16_cancel" })

-- Window 17: delete the player?
dialog("a17_win", "small", "Delete the player?", { { "The player's game and trophies will be gone.", y = -10 } })
button("a17_yes", "a17_yes", -110, 70, "Delete")
button("a17_no", "a17_no", 110, 70, "Keep")
menu("a17_player_delete", { "a17_yes", "a17_no" })

-- Window 2: the main menu. Each panel is a holder at (0, 0) whose children
-- stand at screen positions; the show and hide effects move the holder.
art("a2_column", 2)
art("a2_banner", 2)
art("a2_plinth", 2)
art("a2_glow", 2)
TEXTURES.a2_logo = { file = "gen\\art\\a2_logo.png", id = 2 }
-- The game's name over the column, on the hills at the top left: clear of
-- the castle, whose parts and flags fill the right of the map.
IMAGES.a2_logo = { name = "a2_logo", tex = "a2_logo", texture_bounded = true, hot_spot = { 15, -54 },
                   blend_mode = 2 }

local panels = {
    { "main", -420, 0, { -420, 0 } }, { "player", 0, -140, { 0, -140 } }, { "exit", 0, 160, { 0, 160 } },
    { "view", 0, 160, { 0, 160 } }, { "logo", -420, 0, { -420, 0 } },
}
for _, p in ipairs(panels) do
    local velocity = { type = 1, param = 1, data = { 0, 1600, 1600, 70, 1600, 1600, 100, 500, 500 } }
    FX["a2_show_" .. p[1]] = { stopflags = 2, motion = { type = 1 }, velocity = velocity, pos = { 0, 0, 0, 0 } }
    FX["a2_hide_" .. p[1]] = { stopflags = 2, motion = { type = 1 }, velocity = velocity,
                               pos = { 0, 0, p[4][1], p[4][2] } }
end
pic("a2_column_pic", "a2_column", 150, 420)
group("a2_main", -420, 0, { "a2_column_pic" })
NODES.a2_logo = { type = 1, id = "a2_logo", image = "a2_logo", node_data = data(-420, 0) }
pic("a2_banner_pic", "a2_banner", 512, 40)
group("a2_player", 0, -140, { "a2_banner_pic" })
pic("a2_exit_pic", "a2_plinth", 912, 718)
group("a2_exit", 0, 160, { "a2_exit_pic" })
pic("a2_view_pic", "a2_plinth", 112, 718)
group("a2_view", 0, 160, { "a2_view_pic" })

-- Clouds round the panels, from the transition's puffs.
local function cloud(id, shape, x, y, scale)
    pic(id, "trans_cloud_" .. shape, x, y, { hscale = scale, vscale = scale, color = { 230, 255, 255, 255 } })
end
for i = 1, 13 do
    local top = i <= 7
    cloud("a2_main_cloud_med_" .. i, (i % 3) + 1, 30 + ((i - 1) % 7) * 42, top and 176 or 648, 0.28)
end
for i = 1, 3 do cloud("a2_main_cloud_" .. i, i, 40 + (i - 1) * 110, 636, 0.3) end
cloud("a2_player_cloud_1", 1, 200, 52, 0.3)
for i = 1, 3 do cloud("a2_player_cloud_up_" .. i, i, 790 + i * 24, 22 + (i % 2) * 14, 0.22) end
cloud("a2_menu_cloud_1", 2, 860, 748, 0.3)
for i = 1, 2 do cloud("a2_exit_cloud_up_" .. i, i, 606 + i * 200, 676 + i * 4, 0.2) end
cloud("a2_view_cloud_1", 3, 60, 748, 0.3)
for i = 1, 2 do cloud("a2_view_cloud_up_" .. i, i, -194 + i * 204, 676 + i * 4, 0.2) end

pic("a2_main_play_back", "a2_glow", 150, 252, { color = { 150, 255, 255, 255 }, vscale = 0.37 })
-- The play button needs no ornament of its own: the node stays, empty.
NODES.a2_main_play_gem = { type = 0, id = "a2_main_play_gem", node_data = data(272, 222) }
FX.a2_play_blink = { stopflags = 1, lifetime = 900, color_a = { type = 1, param = 0,
                     data = { 0, 0, 0, 300, 255, 255, 900, 0, 0 } } }
pic("a2_play_hilight", "a2_glow", 150, 252, { vscale = 0.37 })
NODES.a2_play_hilight.fx = "a2_play_blink"
text("a2_nt_player", "font_large", 512, 40, "", ink)

button("a2_play", "a2_play", 150, 252, "Play", "play")
button("a2_player", "a2_player", 150, 346, "Players")
button("a2_options", "a2_options", 150, 412, "Options")
button("a2_treasures", "a2_treasures", 150, 478, "Treasures")
button("a2_heroes", "a2_heroes", 150, 544, "Heroes")
button("a2_exit", "a2_exit", 912, 718, "Exit")
button("a2_view", "a2_view", 112, 718, "View")

texts.a2_mainmenu = {
    player_change = "Player: %1% (click to change)",
    player_create = "Click here to create a player.",
}
texts.a16_player_add = { player_default = "Player" }

-- Window 13: logos, then the loading screen.
for i = 1, 3 do
    TEXTURES["logo_" .. i] = { file = "gen\\art\\logo_" .. i .. ".png", id = 13 }
    IMAGES["logo_" .. i] = { name = "logo_" .. i, tex = "logo_" .. i, texture_bounded = true,
                             hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 }
    pic("a13_logo_" .. i, "logo_" .. i, 512, 384)
end
-- Each logo fades in, stays and fades out: at full rate in a fifth of a
-- second, the pace a click or key leaves it; untouched it runs at the slower
-- pace of a13_intro.logo_pace.
FX.a13_logo = { stopflags = 1, lifetime = 200, color_a = { type = 1, param = 0,
                data = { 0, 0, 0, 100, 255, 255, 122, 255, 255, 200, 0, 0 } } }
art("a13_back", 13, { 0, 0 })
art("a13_bar_frame", 13)
art("a13_bar_end", 13)
TEXTURES.a13_bar_fill = { file = "gen\\art\\a13_bar_fill.png", id = 13 }
IMAGES.a13_bar_fill = { name = "a13_bar_fill", tex = "a13_bar_fill", texture_bounded = true,
                        hot_spot = { 0, 0.5 }, hot_stop_relative = true, blend_mode = 2 }
pic("a13_back", "a13_back", 0, 0)
pic("a13_loading_bar", "a13_bar_frame", 512, 600)
pic("a13_loading", "a13_bar_fill", 302, 600)
pic("a13_loading_end", "a13_bar_end", 302, 600)
-- Under the bar, on the dark ground: the temple's base above it is as pale
-- as the text.
text("nt_a13_loading", "font_large", 512, 648, "Loading...", cream)
text("nt_a13_press", "font_large", 512, 648, "Click to continue", { 0, 255, 244, 216 })
FX.a13_loading_dis = { stopflags = 1, lifetime = 500, color_a = curve(255, 110, 500) }
-- One text at a time: "Loading..." has gone before the press text comes in
-- where it stood.
FX.a13_loading_text_dis = { stopflags = 1, lifetime = 250, color_a = curve(255, 0, 250),
                            color_r = ConstantCurve(cream[2]), color_g = ConstantCurve(cream[3]),
                            color_b = ConstantCurve(cream[4]) }
FX.a13_press_app = { stopflags = 1, lifetime = 600,
                     color_a = { type = 1, param = 0, data = { 250, 0, 0, 600, 255, 255 } },
                     color_r = ConstantCurve(255), color_g = ConstantCurve(244), color_b = ConstantCurve(216) }

-- Window 23: the comics.
art("a23_back", 23, { 0, 0 })
art("a23_frame", 23)
art("a23_cover", 23)
art("a23_scroll", 23)
pic("a23_back", "a23_back", 0, 0)
pic("a23_frame", "a23_frame", 512, 300)
pic("a23_cover", "a23_cover", 512, 300)
pic("a23_scrool", "a23_scroll", 512, 650)
FX.a23_reel_cover_app = { stopflags = 1, lifetime = 450, color_a = curve(0, 255, 450) }
FX.a23_reel_cover_dis = { stopflags = 1, lifetime = 450, color_a = curve(255, 0, 450) }
FX.a23_text_app = { stopflags = 1, lifetime = 300, color_a = curve(0, 255, 300) }
FX.a23_text_dis = { stopflags = 1, lifetime = 300, color_a = curve(255, 0, 300) }
FX.a23_skip_app = { stopflags = 1, lifetime = 400, color_a = curve(0, 255, 400) }
for _, comic in ipairs({ { "intro", 3 }, { "final", 4 } }) do
    for i = 1, comic[2] do
        local id = "comic_" .. comic[1] .. "_" .. i
        art(id, 23)
        pic("a23_" .. comic[1] .. "_" .. i, id, 0, 0)
    end
end
local comic_texts = {
    intro = {
        "Tollamir was the brightest city of the old world, and its people lived in peace.",
        "But the Titans rose from the deep and their storm left nothing but stones.",
        "Now Zeus calls on you: gather the gems of the gods and build the city anew!",
    },
    final = {
        "Stone by stone, Tollamir has risen again, brighter than before.",
        "Its people fill the streets, and the harbour is full of ships.",
        "Tonight the whole city keeps the festival of the gods.",
        "Rockets burst over the temple, and the river shines with lamps.",
        "Even the old men on the wall say they never saw the like.",
        "At dawn the heroes of the gods take their leave, one by one.",
        "Their medals hang in the hall, where the city will remember them.",
        "Zeus thanks you, builder. Tollamir will sing of you for ever!",
    },
}
for comic, lines in pairs(comic_texts) do
    for i, line in ipairs(lines) do
        text("nt_a23_" .. comic .. "_" .. i, "font_large", 512, 650, line, cream, { max_width = 760 })
    end
end
text("nt_notext", "font_small", 512, 650, "", cream)
text("nt_a23_next", "font_small", 840, 704, "Click for more", { 255, 255, 220, 140 })
button("a23_skip", "a23_skip", 900, 40, "Skip")
