-- The level screen's panels: the side bar with the time column, score and
-- gold, the task slots, the other panels' plates, the things that fly to
-- the counters, their effects, sounds and texts. Pictures are drawn by
-- art/level_screen_art.lua into texture group 100, loaded while a level
-- runs. Times in milliseconds, colours 0..255 {alpha, red, green, blue}.

local white = { 255, 255, 255, 255 }

local data = NodeData

local constant = ConstantCurve
local function ramp(t, a, b) return { type = 1, param = 0, data = { 0, a, a, t, b, b } } end

-- Every picture is a part of one atlas; its places come from the art list.
dofile("art/level_screen_art.lua")
TEXTURES.g_int_atlas = { file = "gen\\art\\g_int_atlas.png", id = 100 }
local function image(id, file, hot, hot_relative)
    local r = LEVEL_SCREEN_ATLAS[file]
    local hx, hy = 0, 0
    if hot and hot_relative then hx, hy = hot[1] * r[3], hot[2] * r[4] elseif hot then hx, hy = hot[1], hot[2] end
    IMAGES[id] = { name = id, tex = "g_int_atlas", x = r[1], y = r[2], w = r[3], h = r[4], hot_spot = { hx, hy },
                   blend_mode = 2 }
end
local function centred(id, file) image(id, file, { 0.5, 0.5 }, true) end

local function node(id, img, x, y, extra)
    NODES[id] = { type = img and 1 or 0, id = id, image = img, node_data = data(x, y) }
    for k, v in pairs(extra or {}) do NODES[id][k] = v end
end

local function text(id, font, x, y, h_al, color, extra)
    NODES[id] = { type = 4, id = id, font = font, h_al = h_al, v_al = 1, text = "",
                  node_data = data(x, y, { color = color or white }) }
    for k, v in pairs(extra or {}) do NODES[id][k] = v end
end

-- Shared looks: an empty holder, a text that says nothing, and the two
-- plain effects panels start to hide and show captions.
NODES.empty = NODES.empty or { type = 0, id = "empty", node_data = data(0, 0) }
if not NODES.nt_notext then text("nt_notext", "font_small", 0, 0, 0) end
FX.noalpha = FX.noalpha or { stopflags = 1, lifetime = 0, color_a = constant(0) }

-- Effects of appearing and leaving.
local function fade(id, ms, from, to, extra)
    FX[id] = { stopflags = 1, lifetime = ms, color_a = ramp(ms, from, to) }
    for k, v in pairs(extra or {}) do FX[id][k] = v end
end
-- Slides from the start point to the end point, easing at the end.
local function slide(id, speed)
    FX[id] = {
        stopflags = 2, motion = { type = 1 },
        velocity = { type = 1, param = 1, data = { 0, speed, speed, 70, speed, speed, 100, speed / 4, speed / 4 } },
    }
end
-- A text that rises and fades where it was made.
local function rise(id, ms, speed, grow)
    FX[id] = {
        stopflags = 1, lifetime = ms,
        motion = { type = 2, data = { type = 1, param = 0, data = { 0, -90, -90 } } },
        velocity = constant(speed),
        hscale = { type = 1, param = 0, data = { 0, 0.6, 0.6, 150, grow, grow, ms, 1, 1 } },
        color_a = { type = 1, param = 0, data = { 0, 0, 0, 120, 255, 255, ms * 0.6, 255, 255, ms, 0, 0 } },
    }
end
-- A flight to the end point at a set speed.
local function fly(id, speed)
    FX[id] = { stopflags = 2, motion = { type = 1 }, velocity = constant(speed),
               color_a = { type = 1, param = 1, data = { 0, 120, 120, 15, 255, 255 } } }
end

-- The timer panel ---------------------------------------------------------

image("g_int_bar", "g_int_bar")
image("g_int_timer_fill_back", "g_int_timer_fill_back")
image("g_int_timer_fill", "g_int_timer_fill")
image("g_int_timer_fill_warning", "g_int_timer_fill_warning")
image("g_int_timer_glass", "g_int_timer_glass")
image("g_int_timer_fill_up", "g_int_timer_fill_up")
image("g_int_timer_fill_up2", "g_int_timer_fill_up2")
image("g_int_timer_separator", "g_int_timer_separator", { 0, 2 })
centred("g_int_timer_warning_light", "g_int_timer_warning_light")
centred("g_int_timer_bubble", "g_int_timer_bubble")
image("g_int_timer_failed", "g_int_timer_failed")
image("g_int_timer_time_add", "g_int_timer_time_add")
image("g_int_puzzle_cover", "g_int_puzzle_cover")
for _, r in ipairs({ "1", "2", "3", "empty" }) do centred("g_int_timer_rank_" .. r, "g_int_timer_rank_" .. r) end
centred("g_int_flash", "g_int_flash")

local col_x, col_y = 888, 60
node("g_int_timer_main", nil, 0, 0, { fx = "noalpha" })
-- The score and gold plates show the task panel's star and gold bars.
node("g_int_bar_score_icon", "g_int_task_icon_score", 30, 403, { node_data = data(30, 403, { hscale = 0.6, vscale = 0.6 }) })
node("g_int_bar_gold_icon", "g_int_task_icon_gold", 30, 443, { node_data = data(30, 443, { hscale = 0.65, vscale = 0.65 }) })
node("g_int_timer_back", "g_int_bar", 864, 0, { children = { "g_int_bar_score_icon", "g_int_bar_gold_icon" } })
node("g_int_timer_glass_1", "g_int_timer_glass", col_x, col_y)
node("g_int_timer_glass_2", "g_int_timer_glass", col_x, col_y)
node("g_int_timer_separator", "g_int_timer_separator", 0, 0)
node("g_int_timer_fill_back", "g_int_timer_fill_back", col_x, col_y)
node("g_int_timer_fill_active", "g_int_timer_fill", col_x, col_y)
node("g_int_timer_fill_warning", "g_int_timer_fill_warning", col_x, col_y)
-- The light glows inside the column only.
node("g_int_timer_warning_light", "g_int_timer_warning_light", col_x + 20, col_y + 150,
     { node_data = data(col_x + 20, col_y + 150, { hscale = 0.42, vscale = 3.1 }) })
node("g_int_puzzle_cover", "g_int_puzzle_cover", col_x, col_y)
node("g_int_timer_fill_up", "g_int_timer_fill_up", col_x, col_y)
node("g_int_timer_fill_up2", "g_int_timer_fill_up2", col_x + 16, col_y + 2)
node("g_int_timer_rank_empty", "g_int_timer_rank_empty", 976, 150, { fx = "noalpha" })
for i = 1, 3 do node("g_int_timer_rank_" .. i, "g_int_timer_rank_" .. i, 976, 150, { fx = "noalpha" }) end
text("nt_g_int_timer_rank_puzzle", "font_title", 976, 150, 1, { 255, 255, 240, 200 }, { fx = "noalpha" })
text("nt_g_int_score", "font_large", 964, 403, 1, { 255, 244, 232, 200 })
text("nt_g_int_gold", "font_large", 964, 443, 1, { 255, 242, 193, 78 })
text("nt_g_int_time_add", "font_large", 908, 40, 1, { 255, 120, 240, 140 })
node("g_int_timer_failed", "g_int_timer_failed", col_x, col_y, { fx = "noalpha" })
node("g_int_timer_failed_1", "g_int_flash", col_x + 20, col_y + 150)
node("g_int_timer_failed_2", "g_int_flash", col_x + 20, col_y + 60)
node("g_int_timer_time_add", "g_int_timer_time_add", col_x, col_y, { fx = "noalpha" })
node("g_int_timer_time_add2", "g_int_flash", 20, 0, { fx = "g_int_flash_once" })

local num_bubbles = 6
for i = 1, num_bubbles do node("g_int_timer_bubble_" .. i, "g_int_timer_bubble", col_x + 20, col_y + 296) end

local function particles(id, preset, extra)
    NODES[id] = {
        type = 3, id = id, image = "spark", ps_file = "gen\\particles\\" .. preset .. ".psi",
        move_particles = false, die_with_ps_stop = false, live_until_all_particles_die = false,
        emiter_affected_ndata = false, pause_before_fire = 0, node_data = data(col_x + 20, col_y + 150),
    }
    for k, v in pairs(extra or {}) do NODES[id][k] = v end
end
particles("g_timer_steam", "smoke")
particles("g_timer_bubble", "level_screen_bubbles")
particles("g_timer_bubble2", "level_screen_bubbles")
particles("g_int_timer_bubble_explode", "level_screen_burst")

-- Things that fly to the counters and texts that rise from the board.
centred("g_int_fly_coin", "g_int_fly_coin")
centred("g_int_fly_tile", "g_int_fly_tile")
centred("g_int_fly_phoenix", "g_int_fly_phoenix")
centred("g_int_fly_time", "g_int_fly_time")
node("g_int_gold_add_tile", "g_int_fly_tile", 0, 0)
node("g_int_gold_add_coin", "g_int_fly_coin", 0, 0)
node("g_int_gold_add_bunch", "g_int_fly_coin", 0, 0, { node_data = data(0, 0, { hscale = 1.4, vscale = 1.4 }) })
node("g_int_gold_add_phoenix", "g_int_fly_phoenix", 0, 0)
node("g_int_time_add_other", "g_int_fly_time", 0, 0)
node("g_hero_odysseus_fire_fly", "g_int_fly_time", 0, 0)
-- Gems by their number; the field's own gem pictures are not in this group.
for i = 0, 15 do node("g_int_gold_add_gem_" .. i, "g_int_fly_tile", 0, 0) end
node("g_int_rank_change", "g_int_flash", 976, 150, { fx = "g_int_flash_once",
     node_data = data(976, 150, { hscale = 2, vscale = 2 }) })
node("g_int_puzzle_turn", "g_int_flash", 976, 150, { fx = "g_int_flash_once" })

text("nt_g_int_score_gamefield", "font_large", 0, 0, 1, { 255, 255, 240, 150 })
text("nt_g_int_task_prize", "font_large", 0, 0, 1, { 255, 150, 240, 130 })
text("nt_g_int_combo", "font_title", 0, 0, 1, { 255, 240, 170, 255 })
text("nt_g_int_score_bonustime", "font_large", 0, 0, 1, { 255, 242, 193, 78 })
text("nt_g_int_timer_warning_notify", "font_title", 430, 330, 1, { 255, 255, 120, 90 },
     { fx = "g_int_notice", text = "Hurry up!" })
text("nt_g_int_level_start_go", "font_title", 430, 330, 1, { 255, 255, 244, 200 },
     { fx = "g_int_start_go", text = "Go!" })

-- Effects of the timer panel.
fade("g_int_timer_show", 500, 0, 255)
fade("g_int_timer_hide", 500, 255, 0)
fade("g_int_rank_change_text_app", 400, 0, 255, { hscale = { type = 1, param = 0, data = { 0, 1.6, 1.6, 400, 1, 1 } } })
fade("g_int_separator_app", 400, 0, 255)
fade("g_int_separator_dis", 400, 255, 90)
fade("g_int_icon_gold_add", 300, 160, 255)
fade("g_int_text_gold_add", 300, 160, 255, { hscale = { type = 1, param = 0, data = { 0, 1.25, 1.25, 300, 1, 1 } } })
fade("g_int_timer_failed", 800, 0, 255)
FX.g_int_timer_time_add_time = { stopflags = 1, lifetime = 1200,
                                 color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255, 1200, 0, 0 } } }
FX.g_int_flash_once = { stopflags = 1, lifetime = 600,
                        color_a = { type = 1, param = 0, data = { 0, 255, 255, 600, 0, 0 } },
                        hscale = { type = 1, param = 0, data = { 0, 0.5, 0.5, 600, 1.5, 1.5 } } }
-- The warning light pulses red; the panel reads its colour.
FX.g_int_timer_warning = {
    stopflags = 1, lifetime = 800, restarts = 60,
    color_r = constant(255), color_g = constant(70), color_b = constant(40),
    color_a = { type = 1, param = 0, data = { 0, 40, 40, 400, 170, 170, 800, 40, 40 } },
}
for i = 1, 3 do
    FX["g_timer_bubble_" .. i] = { stopflags = 2, motion = { type = 1 }, velocity = constant(30 + 20 * i),
                                   color_a = constant(200) }
end
rise("g_int_score_add_gamefield", 900, 45, 1.2)
rise("g_int_score_add_task", 1400, 30, 1.2)
rise("g_int_score_add_box", 1200, 35, 1.2)
rise("g_int_score_add_monolith", 1200, 35, 1.2)
rise("g_int_score_add_bonustime", 700, 60, 1.1)
rise("g_int_add_combo", 1100, 25, 1.5)
rise("nt_g_int_time_add", 1200, 30, 1.2)
FX.g_int_notice = { stopflags = 1, lifetime = 2000,
                    color_r = constant(255), color_g = constant(120), color_b = constant(90),
                    color_a = { type = 1, param = 0, data = { 0, 0, 0, 200, 255, 255, 1500, 255, 255, 2000, 0, 0 } },
                    hscale = { type = 1, param = 0, data = { 0, 2, 2, 200, 1, 1 } } }
FX.g_int_start_go = { stopflags = 1, lifetime = 1800,
                      color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255, 1400, 255, 255, 1800, 0, 0 } },
                      hscale = { type = 1, param = 0, data = { 0, 3, 3, 300, 1, 1 } } }
fly("g_int_gold_add_tile", 700)
fly("g_int_gold_add_gf", 700)
fly("g_int_gold_add_phoenix_gf", 600)
fly("g_int_gold_add_gem_gf_1", 700)
fly("g_int_add_time_gf", 700)
fly("g_hero_odysseus_fire_fly", 500)
-- A gem first jumps where it was collected, then flies.
FX.g_int_gold_add_gem_gf_start = { stopflags = 1, lifetime = 400,
                                   hscale = { type = 1, param = 0, data = { 0, 1, 1, 200, 1.5, 1.5, 400, 1, 1 } } }

-- Task slots ----------------------------------------------------------------

image("g_int_task_obligatory", "g_int_task_obligatory")
image("g_int_task_optional", "g_int_task_optional")
image("g_int_task_cover", "g_int_task_cover")
image("g_int_task_completed", "g_int_task_completed")
image("g_int_task_progress", "g_int_task_progress")
centred("g_int_task_check", "g_int_task_check")
centred("g_int_task_glow", "g_int_task_glow")

node("g_int_task_main_obligatory", "g_int_task_obligatory", 0, 0)
-- An optional task's slot says so under its icon.
text("g_int_task_optional_tag", "font_tiny", 27, 53, 1, { 255, 200, 220, 240 }, { text = "optional" })
node("g_int_task_main_optional", "g_int_task_optional", 0, 0, { children = { "g_int_task_optional_tag" } })
node("g_int_task_cover", "g_int_task_cover", 0, 0)
node("g_int_task_back_completed", "g_int_task_completed", 0, 0)
node("g_int_task_icon_completed", "g_int_task_check", 28, 24)
node("g_int_task_med_cover", nil, 0, 0)
node("g_int_task_progress", "g_int_task_progress", 54, 46)
node("g_int_task_complete_effect", "g_int_task_glow", 0, 0, { fx = "g_int_task_glow_pulse" })
node("g_task_complete_effect", "g_int_task_glow", 0, 0, { fx = "g_int_flash_once",
     node_data = data(0, 0, { hscale = 2, vscale = 2 }) })
-- A closed slot shows its left 150 pixels beside the board: the description
-- wraps into the 94 pixels right of the icon, above the bar. The compact
-- font keeps every task's words (up to three lines) in the 46 pixels there.
text("nt_g_int_task_desc", "font_compact", 52, 23, 0, { 255, 244, 232, 200 }, { max_width = 94 })
text("nt_g_int_task_desc_med", "font_compact", 52, 23, 0, { 255, 255, 220, 120 }, { max_width = 94 })
text("nt_g_int_task_prize_num", "font_small", 262, 48, 2, { 255, 150, 240, 130 })

-- The medal's icon is the panel's own; the others are the level windows'
-- icon cells, drawn in the atlas "g_task" (art/level_screen_art.lua).
AtlasPictures("g_task", 100)
centred("g_int_task_icon_med", "g_int_task_icon_med")
local icons = { "med", "tile", "gem", "monolith", "chest", "phoenix", "coin", "stone", "bomb", "combo", "score",
                "gold" }
for i = 1, 8 do icons[#icons + 1] = "chip_" .. i end
for _, name in ipairs(icons) do
    local id = "g_int_task_icon_" .. name
    node(id, id, 28, 24)
end
-- A task that asks for a hero shows the hero's portrait, from the hero
-- slots' atlas (loaded with the level screen).
for i, hero in ipairs({ "zeus", "prometheus", "athena", "poseidon", "cyclop", "heracles", "odysseus", "aphrodite" }) do
    node("g_int_task_icon_hero_" .. i, "g_hero_task_" .. hero, 28, 24)
end
-- Chip colours 9 to 16 look like the first eight.
for i = 9, 16 do node("g_int_task_icon_chip_" .. i, "g_int_task_icon_chip_" .. (i - 8), 28, 24) end
-- What a task counts that the board draws is pictured as the board draws it
-- (data/engine/field.lua names the board's pictures "gf_<name>"): a chip task
-- by its chip's skin, the elements by their own pictures, 36 pixels wide.
-- The level-start window shows the same pictures (level_flow.lua).
TASK_BOARD_ICONS = { tile = "gf_tile_1", gem = "gf_emerald_0", monolith = "gf_monolith_0_0", chest = "gf_chest",
                     phoenix = "gf_feather", coin = "gf_coin", stone = "gf_stone_0", bomb = "gf_bomb",
                     combo = "gf_combo" }
for skin = 0, 14 do TASK_BOARD_ICONS["chip_" .. (skin + 1)] = "gf_chip_" .. skin end
for name, img in pairs(TASK_BOARD_ICONS) do
    local w = IMAGES[img] and IMAGES[img].w
    if w then
        local scale = 36 / w
        node("g_int_task_icon_" .. name, img, 28, 24, { node_data = data(28, 24, { hscale = scale, vscale = scale }) })
    end
end
for _, name in ipairs({ "score", "gold", "phoenix", "time", "coin", "man" }) do
    node("g_int_task_prize_icon_" .. name, "g_int_task_prize_" .. name, 276, 49)
end

slide("g_int_task_show", 900)
slide("g_int_task_hide", 900)
slide("g_int_task_open", 1400)
fade("g_int_task_cover", 200, 0, 255)
fade("g_int_task_uncover", 200, 255, 0)
fade("g_int_task_back_completed_app", 500, 0, 255)
FX.g_int_task_glow_pulse = { stopflags = 1, lifetime = 1200, restarts = 5,
                             color_a = { type = 1, param = 0, data = { 0, 60, 60, 600, 200, 200, 1200, 60, 60 } } }

-- The other panels' plates ----------------------------------------------------

image("g_int_menu", "g_int_menu")
image("g_int_view", "g_int_view")
image("g_int_up", "g_int_up")
node("g_int_up_main", "g_int_up", 290, 2)
-- The menu plate is the menu button's face; the help button sits beside it
-- and the view button is the eye above. The holders draw their buttons.
node("g_int_menu_main", nil, 0, 0)
node("g_int_menu_back", nil, 0, 0)
node("g_int_view_main", nil, 0, 0)
node("g_int_view_back", nil, 0, 0)
node("g_int_up_back", nil, 0, 0)
text("nt_g_int_up_text", "font_small", 440, 15, 1, { 255, 244, 232, 200 })
centred("g_int_menu_face", "g_int_menu")
centred("g_int_help_face", "g_int_help")
centred("g_int_view_face", "g_int_view")
FX.g_int_btn_keep = { stopflags = 1, lifetime = 0, pos = { 0, 0, -1000, -1000 } }
FX.g_int_btn_show = { stopflags = 1, lifetime = 120, pos = { 0, 0, -1000, -1000 }, color_a = ramp(120, 0, 255) }
FX.g_int_btn_hide = { stopflags = 1, lifetime = 250, pos = { 0, 0, -1000, -1000 }, color_a = ramp(250, 255, 0) }
-- A button whose look is one picture: brighter under the mouse, a pixel
-- lower while pressed.
local function face_button(id, face, x, y, w, h)
    node(id .. "_normal", face, 0, 0)
    node(id .. "_cover", face, 0, 0, { node_data = data(0, 0, { color = { 255, 255, 255, 255 }, hscale = 1.06,
                                                               vscale = 1.06 }) })
    node(id .. "_pressed", face, 0, 1, { node_data = data(0, 1, { color = { 255, 210, 200, 190 } }) })
    GUI[id] = {
        type = 1, id = id, name = id, node_data = data(x, y), width = w, height = h,
        cover_sound = "button_cover", up_sound = "button_click",
        normal_visual = id .. "_normal", cover_visual = id .. "_cover", pressed_visual = id .. "_pressed",
        normal_text = "nt_notext", cover_text = "nt_notext", pressed_text = "nt_notext", text = "",
        fx_normal_cover = "g_int_btn_keep", fx_normal_uncover = "g_int_btn_keep",
        fx_txt_normal_cover = "g_int_btn_keep", fx_txt_normal_uncover = "g_int_btn_keep",
        fx_cover_cover = "g_int_btn_show", fx_cover_uncover = "g_int_btn_hide",
        fx_txt_cover_cover = "g_int_btn_keep", fx_txt_cover_uncover = "g_int_btn_keep",
    }
end
face_button("g_menu", "g_int_menu_face", 54, 742, 96, 36)
face_button("g_help", "g_int_help_face", 124, 742, 34, 34)
face_button("g_view", "g_int_view_face", 54, 700, 40, 28)
for _, panel in ipairs({ "g_int_menu", "g_int_view", "g_int_up" }) do
    fade(panel .. "_show", 500, 0, 255)
    fade(panel .. "_hide", 500, 255, 0)
end

-- Sounds: the panels reuse the interface's own sounds.
local function sound(id, file, volume)
    SOUNDS[id] = { "gen\\sounds\\" .. file .. ".wav", 0, false, volume }
end
for id, s in pairs({
    g_start_start = { "trans_cloud_start", 70 }, g_start_go = { "button_click", 90 },
    g_gold_add = { "button_click", 50 }, g_time_bonus = { "button_click", 40 },
    g_rank_change = { "trans_cloud_end", 70 }, g_int_timer_warning = { "button_cover", 80 },
    g_timer_add_time = { "trans_cloud_end", 60 }, g_tile_collect = { "button_cover", 40 },
    g_gem_collect = { "button_cover", 50 }, g_phoenix_collect = { "button_cover", 50 },
    g_combo_1 = { "button_click", 50 }, g_combo_2 = { "button_click", 65 }, g_combo_3 = { "button_click", 80 },
    g_puzzle_turn = { "button_cover", 60 }, g_task_open = { "button_click", 60 },
    g_task_close = { "button_click", 50 }, g_task_cover = { "button_cover", 40 },
    g_task_complete = { "trans_cloud_end", 80 },
}) do
    sound(id, s[1], s[2])
end

-- The level's end: the texts over the board and their sounds ------------------

-- Shown while the won or failed sequence runs, then gone.
local function end_text(id, caption, color, ms)
    text(id, "font_title", 430, 330, 1, color, { fx = id, text = caption })
    FX[id] = { stopflags = 1, lifetime = ms,
               color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255, ms - 600, 255, 255, ms, 0, 0 } },
               hscale = { type = 1, param = 0, data = { 0, 2.5, 2.5, 300, 1, 1 } } }
end
end_text("nt_g_int_failed_normal", "Out of time!", { 255, 255, 120, 90 }, 5200)
end_text("nt_g_int_failed_puzzle", "Out of turns!", { 255, 255, 120, 90 }, 5200)
end_text("nt_g_int_level_win", "Level complete!", { 255, 255, 230, 120 }, 3000)
-- The field's own sounds serve as the end jingles.
for id, file in pairs({ g_level_failed = "g_no_moves", g_level_win = "g_chain_5", g_level_win_music = "g_chest_prize" }) do
    sound(id, file, 90)
end
sound("g_view_hide", "button_cover", 60)
sound("g_view_show", "button_cover", 60)

-- Texts -------------------------------------------------------------------------

texts.g_int_common = {
    score_famefield = "+%1%", score_task = "+%1% points", score_box = "+%1% points",
    score_monolith = "+%1% points", score_bonustime = "+%1%", coins_task = "%1% coins", coins_box = "%1% coins",
    coins_monolith = "%1% coins", gold_task = "+%1% gold", gold_box = "+%1% gold", gold_monolith = "+%1% gold",
    man_task = "+%1% settlers", time_task = "+%1% s", time_box = "+%1% s", time_monolith = "+%1% s",
    combo = "Combo x%1%!", time_add = "+%1% s", phoenix_task = "+%1% phoenix",
    normal_mode = "normal", bonus_mode = "bonus", puzzle_mode = "puzzle", med_mode = "medal",
    up_text = "Chapter %1%, level %2% (%3%)",
}

-- Task descriptions: the panel's slots and the level-start window's rows
-- (level_flow_texts.lua copies them) say the same. Short enough for three
-- lines beside the icon of a closed slot.
texts.g_int_task_desc = {
    task_med_all_desc = "Bring down the medal piece",
    task_tile_all_desc = "Clear every golden tile", task_tile_num_desc = "Clear %1% golden tiles",
    task_gem_all_desc = "Bring down every gem", task_gem_num_desc = "Bring down %1% gems",
    task_monolith_all_desc = "Break every monolith", task_monolith_num_desc = "Break %1% monoliths",
    task_chest_all_desc = "Open every chest", task_chest_num_desc = "Open %1% chests",
    task_phoenix_all_desc = "Catch every phoenix", task_phoenix_num_desc = "Catch %1% phoenixes",
    task_coin_num_desc = "Collect %1% coins",
    task_stone_all_desc = "Bring down every stone", task_stone_num_desc = "Bring down %1% stones",
    task_bomb_all_desc = "Set off every bomb", task_bomb_num_desc = "Set off %1% bombs",
    task_combo_all_desc = "Make every combo", task_combo_num_desc = "Make %1% combos",
    task_score_num_desc = "Score %1% points", task_gold_num_desc = "Earn %1% gold",
    -- A task the level is won without.
    optional_desc = "%1% (optional)",
    task_prize_score_num = "%1%", task_prize_gold_num = "%1%", task_prize_phoenix_num = "%1%",
    task_prize_time_num = "%1% s", task_prize_coin_num_1 = "%1% coin", task_prize_coin_num_2 = "%1% coins",
    task_prize_man_num_1 = "%1% settler", task_prize_man_num_2 = "%1% settlers", task_prize_man_num_3 = "%1% settlers",
}
-- A chip task's number is the chip's skin; its name is the colour the board
-- draws that skin in (art/field.lua).
local chip_names = { "red", "green", "blue", "yellow", "purple", "orange", "cyan", "pink", "silver", "brown", "lime",
                     "navy", "teal", "magenta", "gold" }
for i = 1, 16 do
    texts.g_int_task_desc["task_chip_" .. i .. "_num_desc"] = "Remove %1% " .. chip_names[(i - 1) % #chip_names + 1] ..
        " chips"
end
local hero_names = { "Zeus", "Prometheus", "Athena", "Poseidon", "the Cyclops", "Heracles", "Odysseus", "Aphrodite" }
for i = 1, 8 do
    texts.g_int_task_desc["task_hero_" .. i .. "_num_desc_1"] = "Call " .. hero_names[i] .. " once"
    texts.g_int_task_desc["task_hero_" .. i .. "_num_desc_2"] = "Call " .. hero_names[i] .. " %1% times"
    texts.g_int_task_desc["task_hero_" .. i .. "_num_desc_3"] = "Call " .. hero_names[i] .. " %1% times"
end

-- The hint of a closed task slot, one per task kind (the names of the
-- cover nodes): what the task asks for, and that a click shows its prize.
do
    local titles = { med = "Medal piece", tile = "Tiles", gem = "Gems", monolith = "Monoliths", chest = "Chests",
                     phoenix = "Phoenixes", coin = "Coins", stone = "Stones", bomb = "Bombs", combo = "Combos",
                     score = "Points", gold = "Gold" }
    for i = 1, 16 do
        local c = chip_names[(i - 1) % #chip_names + 1]
        titles["chip_" .. i] = c:sub(1, 1):upper() .. c:sub(2) .. " chips"
    end
    local hero_ids = { "zeus", "prometheus", "athena", "poseidon", "cyclop", "heracles", "odysseus", "aphrodite" }
    for i, id in ipairs(hero_ids) do titles["hero_" .. id] = hero_names[i]:sub(1, 1):upper() .. hero_names[i]:sub(2) end
    text("g_task_tip_line", "font_small", 125, 54, 1, nil, { text = "Click the slot to see its prize" })
    for name, title in pairs(titles) do
        local id = "g_task_tip_" .. name
        text(id .. "_title", "font_large", 125, 26, 1, { 255, 255, 226, 160 }, { text = title })
        NODES[id] = { type = 0, id = id, node_data = data(0, 0), children = { id .. "_title", "g_task_tip_line" } }
    end
end
