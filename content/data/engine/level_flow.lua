-- The level-flow windows: level start (35), level failed (36), level
-- summary (7) with its prize reels, and the tip window (8). Their pictures
-- are drawn from art/level_flow_art.lua; their texts are in
-- level_flow_texts.lua. Window nodes are centred on the screen; their
-- children are placed relative to them.

local white = { 255, 255, 255, 255 }
local ink = { 255, 70, 44, 20 }
local cream = { 255, 255, 246, 216 }
local goldc = { 255, 255, 214, 90 }

local data = NodeData
local constant = ConstantCurve

local function texture(id, group)
    TEXTURES[id] = { file = "gen\\art\\" .. id .. ".png", id = group }
end
local function whole(id, tex)
    IMAGES[id] = { name = id, tex = tex or id, texture_bounded = true, hot_spot = { 0.5, 0.5 },
                   hot_stop_relative = true, blend_mode = 2 }
end

-- Pictures of window 35 go with its texture group, those of the tip window
-- with group 8; the rest live as long as the level (group 100).
for _, id in ipairs({ "lf_logo_normal", "lf_logo_med", "lf_logo_bonus", "lf_logo_puzzle" }) do
    texture(id, 35); whole(id)
end
for _, id in ipairs({ "lf_win_tip", "lf_mentor", "lf_arrow_lu", "lf_arrow_l", "lf_arrow_ld", "lf_arrow_ru",
                      "lf_arrow_r", "lf_arrow_rd", "lf_arrow_u", "lf_arrow_d" }) do
    texture(id, 8); whole(id)
end
for _, id in ipairs({ "lf_win_large", "lf_win_tall", "lf_win_small", "lf_win_failed", "lf_logo_failed", "lf_reel_frame",
                      "lf_reel_mat", "lf_icons" }) do
    texture(id, 100); whole(id)
end

-- Icons of the strip, by place.
local icon_names = { "gold", "score", "time", "rank", "chest", "man", "tile", "gem", "monolith", "phoenix", "coin",
                     "stone", "bomb", "combo", "hero", "no_prize", "reel_start", "chip_1", "chip_2", "chip_3",
                     "chip_4", "chip_5", "chip_6" }
for i, name in ipairs(icon_names) do
    IMAGES["lf_icon_" .. name] = { name = "lf_icon_" .. name, tex = "lf_icons", x = (i - 1) * 48, y = 0, w = 48, h = 48,
                                   hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 }
end

-- One untextured pixel, scaled and tinted by its node.
IMAGES.lf_pixel = { name = "lf_pixel", tex = "null_texture", x = 0, y = 0, w = 1, h = 1,
                    hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 }

local function image(id, img, x, y, extra)
    NODES[id] = { type = 1, id = id, image = img, node_data = data(x, y) }
    for k, v in pairs(extra or {}) do NODES[id][k] = v end
end
local function rect(id, x, y, w, h, color)
    NODES[id] = { type = 1, id = id, image = "lf_pixel",
                  node_data = data(x, y, { hscale = w, vscale = h, color = color }) }
end
-- h_al, v_al: 0 left or top, 1 centre, 2 right or bottom.
local function text(id, font, x, y, color, extra)
    NODES[id] = { type = 4, id = id, font = font, h_al = 1, v_al = 1, node_data = data(x, y, { color = color }) }
    for k, v in pairs(extra or {}) do NODES[id][k] = v end
end
local function group(id, x, y, children, extra)
    NODES[id] = { type = 0, id = id, node_data = data(x, y), children = children }
    for k, v in pairs(extra or {}) do NODES[id][k] = v end
end

-- Shared by every dialog; other screens may have defined them already.
NODES.empty = NODES.empty or { type = 0, id = "empty", node_data = data(0, 0) }
if not NODES.windows_shadow then
    rect("windows_shadow", 512, 384, 1024, 768, { 120, 0, 0, 0 })
end

------------------------------------------------------------------ effects

-- The window unrolls from a thin strip, overshooting a little, ...
FX.win_app_scrool = {
    stopflags = 1, lifetime = 260,
    vscale = { type = 1, param = 0, data = { 0, 0.05, 0.05, 260, 1.06, 1.06 } },
    color_a = { type = 1, param = 0, data = { 0, 60, 60, 160, 255, 255 } },
}
-- ... and settles.
FX.win_app_scrool2 = {
    stopflags = 1, lifetime = 120,
    vscale = { type = 1, param = 0, data = { 0, 1.06, 1.06, 120, 1, 1 } },
}
FX.win_dis_startlevel = {
    stopflags = 1, lifetime = 300,
    vscale = { type = 1, param = 0, data = { 0, 1, 1, 300, 0.05, 0.05 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 300, 0, 0 } },
}
-- The dialogs' shared shadow fades only its alpha: its size is the node's.
FX.windows_shadow_disappear_normal = FX.windows_shadow_disappear_normal or {
    stopflags = 1, lifetime = 300,
    color_a = { type = 1, param = 0, data = { 0, 120, 120, 300, 0, 0 } },
}
FX.a35_logo_app = {
    stopflags = 1, lifetime = 450,
    hscale = { type = 1, param = 0, data = { 0, 0.2, 0.2, 300, 1.15, 1.15, 450, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 250, 255, 255 } },
}
FX.a35_logo_dis = {
    stopflags = 1, lifetime = 250,
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 250, 0.2, 0.2 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 250, 0, 0 } },
}
-- Windows 36, 7 and 8 appear by the effect of their window node.
FX.lf_win_pop = {
    stopflags = 1, lifetime = 300,
    hscale = { type = 1, param = 0, data = { 0, 0.6, 0.6, 200, 1.05, 1.05, 300, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 180, 255, 255 } },
}
FX.win_tip_dis = {
    stopflags = 1, lifetime = 250,
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 250, 0.7, 0.7 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 250, 0, 0 } },
}
FX.a8_arrow_app = {
    stopflags = 1, lifetime = 900, restarts = 20,
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 450, 1.2, 1.2, 900, 1, 1 } },
}
FX.a8_arrow_dis = {
    stopflags = 1, lifetime = 250,
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 250, 0, 0 } },
}
-- A value of the summary shows with a short flash of gold ...
FX.a7_test_app = {
    stopflags = 1, lifetime = 400,
    hscale = { type = 1, param = 0, data = { 0, 1.6, 1.6, 400, 1, 1 } },
    color_r = constant(128), color_g = constant(66), color_b = constant(8),
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255 } },
}
-- ... or at once when the player hurries it.
FX.a7_fast_appear = {
    stopflags = 1, lifetime = 150,
    color_r = constant(128), color_g = constant(66), color_b = constant(8),
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 150, 255, 255 } },
}
FX.lf_burst = {
    stopflags = 1, lifetime = 500,
    hscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 500, 3, 3 } },
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 500, 0, 0 } },
}
FX.lf_rank_mark = {
    stopflags = 1, lifetime = 1600,
    hscale = { type = 1, param = 0, data = { 0, 3, 3, 300, 1, 1, 1600, 1, 1 } },
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255, 1200, 255, 255, 1600, 0, 0 } },
}
FX.a7_slot_stop = {
    stopflags = 1, lifetime = 400,
    vscale = { type = 1, param = 0, data = { 0, 1.3, 1.3, 400, 1, 1 } },
    hscale = { type = 1, param = 0, data = { 0, 0.8, 0.8, 400, 1, 1 } },
}
FX.a7_puzzle_but_app = {
    stopflags = 1, lifetime = 300,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255 } },
}
FX.a7_puzzle_but_dis = {
    stopflags = 1, lifetime = 300,
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 300, 0, 0 } },
}
-- A reel's payout grows in and stays readable.
FX.a7_puzzle_prize_text = {
    stopflags = 1, lifetime = 600,
    hscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 300, 1.4, 1.4, 600, 1.15, 1.15 } },
    vscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 300, 1.4, 1.4, 600, 1.15, 1.15 } },
}
FX.a7_puzzle_effect_empty = { stopflags = 1, lifetime = 300 }
FX.a7_puzzle_effect_man = { stopflags = 1, lifetime = 300 }
FX.a7_puzzle_effect_gold = { stopflags = 1, lifetime = 300 }

------------------------------------------------------------------ buttons

local function button_look(prefix, face, face_hover)
    rect(prefix .. "_rim", 0, 0, 150, 46, { 255, 120, 78, 30 })
    rect(prefix .. "_face", 0, 0, 144, 40, face)
    rect(prefix .. "_face_hover", 0, 0, 144, 40, face_hover)
    rect(prefix .. "_face_pressed", 0, 2, 144, 40, { 255, 90, 50, 20 })
    group(prefix .. "_normal", 0, 0, { prefix .. "_rim", prefix .. "_face" })
    group(prefix .. "_hover", 0, 0, { prefix .. "_rim", prefix .. "_face_hover" })
    group(prefix .. "_pressed", 0, 0, { prefix .. "_rim", prefix .. "_face_pressed" })
end
button_look("lf_btn", { 255, 150, 70, 34 }, { 255, 214, 150, 60 })
text("lf_btn_text", "font_large", 0, 0, cream)
text("lf_btn_text_hover", "font_large", 0, 0, { 255, 60, 30, 10 })
text("lf_btn_text_pressed", "font_large", 0, 2, { 255, 220, 200, 170 })

-- Hover effects: the hover look comes in quickly and fades when the mouse
-- leaves.
local function hover(id, from, to, length)
    FX[id] = {
        stopflags = 1, lifetime = length, pos = { 0, 0, -1000, -1000 },
        color_a = { type = 1, param = 0, data = { 0, from, from, length, to, to } },
    }
end
hover("lf_btn_fx_show", 0, 255, 120)
hover("lf_btn_fx_hide", 255, 0, 120)
hover("lf_btn_fx_hide_later", 255, 0, 250)
hover("lf_btn_fx_show_later", 0, 255, 250)
FX.lf_btn_fx_keep = { stopflags = 1, lifetime = 0, pos = { 0, 0, -1000, -1000 } }

local function button(id, x, y, caption)
    GUI[id] = {
        fx_normal_cover = "lf_btn_fx_keep", fx_normal_uncover = "lf_btn_fx_keep",
        fx_txt_normal_cover = "lf_btn_fx_hide", fx_txt_normal_uncover = "lf_btn_fx_show_later",
        fx_cover_cover = "lf_btn_fx_show", fx_cover_uncover = "lf_btn_fx_hide_later",
        fx_txt_cover_cover = "lf_btn_fx_show", fx_txt_cover_uncover = "lf_btn_fx_hide_later",
        type = 1, id = id, name = id, node_data = data(x, y), width = 150, height = 46,
        cover_sound = "button_cover", up_sound = "button_click",
        normal_visual = "lf_btn_normal", cover_visual = "lf_btn_hover", pressed_visual = "lf_btn_pressed",
        normal_text = "lf_btn_text", cover_text = "lf_btn_text_hover", pressed_text = "lf_btn_text_pressed",
        text = caption,
    }
end

------------------------------------------------------------------ window 35

image("a35_win_normal_logo", "lf_logo_normal", 0, -296)
image("a35_win_med_logo", "lf_logo_med", 0, -296)
image("a35_win_puzzle_logo", "lf_logo_puzzle", 0, -296)
image("a35_win_bonus_logo", "lf_logo_bonus", 0, -216)

for _, mode in ipairs({ "normal", "med", "puzzle" }) do
    text("nt_a35_" .. mode .. "_level", "font_large", 0, -204, cream)
end
text("nt_a35_bonus_level", "font_large", 0, -124, cream)

-- Captions inside the windows.
text("a35_cap_tasks", "font_large", 0, -160, ink, { text = "Tasks" })
text("a35_cap_prize", "font_small", 170, -160, ink, { text = "Prize" })
text("a35_cap_ranks", "font_large", 0, 30, ink, { text = "Win within" })
text("a35_cap_ranks_med", "font_large", 0, -90, ink, { text = "Win within" })
-- The medal level's goal, in the task panel's words.
text("a35_cap_goal_med", "font_large", 0, -160, ink, { text = "Goal" })
text("a35_goal_med", "font_small", 0, -126, ink,
     { text = (texts.g_int_task_desc.task_med_all_desc or "") .. " to win the level.", max_width = 460 })
text("a35_cap_bonus", "font_small", 0, -50, ink,
     { text = "Gather all the gold you can before the time runs out.", max_width = 400 })
text("a35_cap_puzzle", "font_small", 0, 130, ink, { text = "Every move counts: plan your chains.", max_width = 500 })

-- Rank rows: a name, the time, a gold icon and the prize.
local function rank_rows(mode, y0)
    local names = { "hero", "expert", "master" }
    local labels = { "Hero", "Expert", "Master" }
    local ids = {}
    for i, r in ipairs(names) do
        local y = y0 + (i - 1) * 36
        local label = "a35_" .. mode .. "_label_" .. r
        text(label, "font_large", -150, y, ink, { text = labels[i] })
        image("a35_" .. mode .. "_gold_" .. r, "lf_icon_gold", 110, y)
        ids[#ids + 1] = label
        ids[#ids + 1] = "a35_" .. mode .. "_gold_" .. r
        text("nt_a35_" .. mode .. "_time_" .. r, "font_large", 0, y, { 255, 40, 70, 120 })
        text("nt_a35_" .. mode .. "_prize_" .. r, "font_large", 170, y, { 255, 140, 90, 10 })
    end
    return ids
end

local function with(list, more)
    local all = {}
    for _, v in ipairs(list) do all[#all + 1] = v end
    for _, v in ipairs(more) do all[#all + 1] = v end
    return all
end

image("a35_win_normal", "lf_win_large", 512, 384, { children = with({ "a35_cap_tasks", "a35_cap_prize", "a35_cap_ranks" }, rank_rows("normal", 70)) })
image("a35_win_med", "lf_win_large", 512, 384, { children = with({ "a35_cap_goal_med", "a35_goal_med", "a35_cap_ranks_med" },
                                                                   rank_rows("med", -30)) })
image("a35_win_puzzle", "lf_win_large", 512, 384, { children = { "a35_cap_tasks", "a35_cap_prize", "a35_cap_puzzle" } })
image("a35_win_bonus", "lf_win_small", 512, 384, { children = { "a35_cap_bonus" } })
text("nt_a35_bonus_time", "font_title", 0, 20, { 255, 40, 70, 120 })

-- Task rows: their places are in the game table a35_levelstart.
text("nt_a35_task_desc", "font_small", 0, 0, ink, { h_al = 0, max_width = 300 })
text("nt_a35_prize_num", "font_large", 0, 0, { 255, 140, 90, 10 })
text("nt_a35_prize_desc", "font_small", 0, 0, ink, { h_al = 0 })
for _, name in ipairs({ "tile", "gem", "monolith", "chest", "phoenix", "coin", "stone", "bomb", "combo", "score",
                        "gold" }) do
    image("a35_task_icon_" .. name, "lf_icon_" .. name, 0, 0)
end
for i = 1, 6 do image("a35_task_icon_chip_" .. i, "lf_icon_chip_" .. i, 0, 0) end
-- The task panel's pictures of what the board draws (level_screen.lua), at
-- this window's 44 pixels.
for name, img in pairs(TASK_BOARD_ICONS or {}) do
    local w = IMAGES[img] and IMAGES[img].w
    if w then
        image("a35_task_icon_" .. name, img, 0, 0)
        NODES["a35_task_icon_" .. name].node_data.hscale = 44 / w
        NODES["a35_task_icon_" .. name].node_data.vscale = 44 / w
    end
end
-- A task that asks for a hero shows the hero's portrait (the hero slots'
-- atlas, loaded with the level screen), at this window's 44 pixels.
for i, hero in ipairs({ "zeus", "prometheus", "athena", "poseidon", "cyclop", "heracles", "odysseus", "aphrodite" }) do
    image("a35_task_icon_hero_" .. i, "g_hero_task_" .. hero, 0, 0, { node_data = data(0, 0, { hscale = 1.1, vscale = 1.1 }) })
end
for _, name in ipairs({ "score", "gold", "time", "coin", "man" }) do
    image("a35_prize_icon_" .. name, "lf_icon_" .. name, 0, 0)
end

button("a35_ok_normal", 0, 192, "Play")
button("a35_ok_med", 0, 192, "Play")
button("a35_ok_puzzle", 0, 192, "Play")
button("a35_ok_bonus", 0, 100, "Play")

------------------------------------------------------------------ window 36

text("a36_cap_title", "font_large", 0, -124, cream, { text = "Level failed" })
image("a36_logo", "lf_logo_failed", 0, -216)
text("a36_cap_text", "font_small", 0, -60, ink, { text = "The level is lost. Try it again, or leave it for now.",
                                                   max_width = 400 })
text("a36_cap_noskip", "font_small", 0, 10, ink, { text = "This level cannot be skipped.", max_width = 400 })
text("a36_cap_puzzle", "font_small", 0, 10, ink, { text = "A puzzle may always be skipped.", max_width = 400 })
for _, mode in ipairs({ "normal", "med", "puzzle" }) do
    local children = { "a36_logo", "a36_cap_title", "a36_cap_text" }
    if mode == "med" then children[#children + 1] = "a36_cap_noskip" end
    if mode == "puzzle" then children[#children + 1] = "a36_cap_puzzle" end
    image("a36_win_" .. mode, "lf_win_failed", 512, 384, { fx = "lf_win_pop", children = children })
end
text("nt_a36_normal_skip", "font_large", 0, 15, ink)
button("a36_normal_menu", -165, 100, "Menu")
button("a36_normal_restart", 0, 100, "Restart")
button("a36_normal_skip", 165, 100, "Skip")
button("a36_med_menu", -90, 100, "Menu")
button("a36_med_restart", 90, 100, "Restart")
button("a36_puzzle_menu", -165, 100, "Menu")
button("a36_puzzle_restart", 0, 100, "Restart")
button("a36_puzzle_skip", 165, 100, "Skip")

------------------------------------------------------------------ window 7

text("a7_cap_title", "font_large", 0, -204, cream, { text = "Level complete!" })
text("a7_cap_draw", "font_large", 24, -267, cream, { text = "Prize draw" })
image("a7_win_normal", "lf_win_large", 512, 384, { fx = "lf_win_pop", children = { "a7_cap_title" } })
-- The reels' places are fixed about the window node (stop row at -113, the
-- middle reel at x 24): the tall panel is hung so that they sit under its
-- title, and the window node so that the panel is centred on the screen.
IMAGES.lf_win_puzzle = { name = "lf_win_puzzle", tex = "lf_win_tall", texture_bounded = true,
                         hot_spot = { (310 - 24) / 620, 303 / 580 }, hot_stop_relative = true, blend_mode = 2 }
image("a7_win_puzzle", "lf_win_puzzle", 512 - 24, 94 + 303, { fx = "lf_win_pop", children = { "a7_cap_draw" } })
rect("a7_spot", 0, 0, 10, 10, { 150, 200, 150, 60 })

local function caption(id, s) text(id, "font_large", 0, 0, ink, { h_al = 0, text = s }) end
caption("nt_a7_gold_text", "Gold collected")
caption("nt_a7_score_text", "Score")
caption("nt_a7_rank_text", "Rank")
caption("nt_a7_timeremain_text", "Time left")
caption("nt_a7_chest_text", "Chests")
caption("nt_a7_levelresult_text", "Gold earned")
for _, id in ipairs({ "nt_a7_gold_num", "nt_a7_score_num", "nt_a7_rank_num", "nt_a7_timeremain_num",
                      "nt_a7_chest_num", "nt_a7_levelresult_gold" }) do
    text(id, "font_large", 0, 0, { 255, 140, 90, 10 })
end
for _, id in ipairs({ "nt_a7_score_name", "nt_a7_rank_name", "nt_a7_timeremain_name", "nt_a7_chest_name" }) do
    text(id, "font_large", 0, 0, { 255, 40, 70, 120 })
end
text("nt_a7_hint", "font_small", 0, 0, ink, { max_width = 540 })
image("a7_icon_gold", "lf_icon_gold", 0, 0)
image("a7_icon_score", "lf_icon_score", 0, 0)
image("a7_icon_rank", "lf_icon_rank", 0, 0)
image("a7_icon_time_remain", "lf_icon_time", 0, 0)
image("a7_icon_chest", "lf_icon_chest", 0, 0)
image("a7_icon_levelresult_gold", "lf_icon_gold", 0, 0)
image("a7_button_gem_m1", "lf_icon_gem", -110, 192)
image("a7_button_gem_m2", "lf_icon_gem", -86, 110)

-- Short effects beside a value, and the rank marks (placed by the window in
-- the gap between the rank's caption and its name).
IMAGES.lf_glow = { name = "lf_glow", tex = "spark", texture_bounded = true, hot_spot = { 0.5, 0.5 },
                   hot_stop_relative = true, blend_mode = 0 }
image("a7_app_effect_test_point", "lf_glow", 0, 0, { fx = "lf_burst", die_with_fx_stop = true })
image("a7_app_effect_test2", "lf_glow", 0, 0, { fx = "lf_burst", die_with_fx_stop = true })
text("a7_rank_hero_text", "font_title", 0, 0, goldc, { text = "Hero!" })
text("a7_rank_expert_text", "font_title", 0, 0, goldc, { text = "Expert!" })
group("a7_rank_hero", 0, 0, { "a7_rank_hero_text" }, { fx = "lf_rank_mark", die_with_fx_stop = true })
group("a7_rank_expert", 0, 0, { "a7_rank_expert_text" }, { fx = "lf_rank_mark", die_with_fx_stop = true })

button("a7_ok", 0, 192, "Continue")
GUI.a7_levelsummary_normal = { type = 6, id = "a7_levelsummary_normal", node_data = data(0, 0), "a7_ok" }

-- The prize reels.
image("a7_puzzle_slots_cover", "lf_reel_frame", 24, -113)
for i, x in ipairs({ -132, 24, 180 }) do image("a7_puzzle_slot_mat_" .. i, "lf_reel_mat", x, -113) end
image("a7_puzzle_icon_start", "lf_icon_reel_start", 0, 0)
image("a7_puzzle_icon_no", "lf_icon_no_prize", 0, 0)
image("a7_puzzle_icon_man1", "lf_icon_man", 0, 0, { node_data = data(0, 0, { hscale = 1.3, vscale = 1.3 }) })
image("a7_puzzle_icon_man2", "lf_icon_man", 0, 0)
image("a7_puzzle_icon_gold1", "lf_icon_gold", 0, 0, { node_data = data(0, 0, { hscale = 1.4, vscale = 1.4 }) })
image("a7_puzzle_icon_gold2", "lf_icon_gold", 0, 0, { node_data = data(0, 0, { hscale = 1.15, vscale = 1.15 }) })
image("a7_puzzle_icon_gold3", "lf_icon_gold", 0, 0, { node_data = data(0, 0, { hscale = 0.9, vscale = 0.9 }) })
text("nt_a7_puzzle_text_1", "font_large", 24, 50, ink, { text = "Spin the reels for your prize!" })
-- Shown by an effect that leaves it white: the outlined title font keeps it
-- readable on the parchment.
text("nt_a7_puzzle_text_2", "font_title", 24, 50, white, { text = "The prizes are yours!" })
text("nt_a7_puzzle_prize", "font_small", 0, 0, { 255, 255, 226, 130 })
text("nt_a7_puzzle_total", "font_large", 24, 104, ink)
button("a7_twist", 24, 110, "Spin")
button("a7_puzzle_ok", 24, 185, "Continue")
GUI.a7_levelsummary_puzzle = { type = 6, id = "a7_levelsummary_puzzle", node_data = data(0, 0), "a7_twist",
                               "a7_puzzle_ok" }

------------------------------------------------------------------ window 8

image("a8_win_main", "lf_win_tip", 512, 600, { fx = "lf_win_pop" })
image("a8_mentor", "lf_mentor", 0, 0)
for _, d in ipairs({ "lu", "l", "ld", "ru", "r", "rd", "u", "d" }) do
    image("a8_arrow_" .. d, "lf_arrow_" .. d, 0, 0)
end
button("a8_ok", 140, 56, "OK")

-- The tips' texts: one node per tip, drawn right of the mentor.
for id, s in pairs(texts.a8_tips or {}) do
    text("a8_data_" .. id, "font_small", -120, -78, ink, { h_al = 0, v_al = 0, max_width = 330, text = s })
end

------------------------------------------------------------------ sounds

-- Our own synthesised sounds serve the level-flow windows too.
SOUNDS.win_normal_app = { "gen\\sounds\\button_click.wav", 0, false, 60 }
SOUNDS.win_normal_dis = { "gen\\sounds\\button_cover.wav", 0, false, 60 }
SOUNDS.ls_app = { "gen\\sounds\\button_click.wav", 0, false, 70 }
SOUNDS.ls_result_app_1 = { "gen\\sounds\\button_cover.wav", 0, false, 70 }
SOUNDS.ls_result_app_2 = { "gen\\sounds\\button_click.wav", 0, false, 80 }
SOUNDS.ls_result_app_tip = { "gen\\sounds\\button_cover.wav", 0, false, 50 }
SOUNDS.ls_puzzle_start = { "gen\\sounds\\button_click.wav", 0, false, 70 }
SOUNDS.ls_puzzle_spin = { "gen\\sounds\\button_cover.wav", 0, false, 30 }
SOUNDS.ls_puzzle_win = { "gen\\sounds\\button_click.wav", 0, false, 90 }
SOUNDS.ls_puzzle_lose = { "gen\\sounds\\button_click.wav", 0, false, 50 }
SOUNDS.tip = { "gen\\sounds\\button_click.wav", 0, false, 60 }
