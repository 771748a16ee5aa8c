-- The treasures hall (window 25) and the windows around it: the trophy card
-- (37), the statistics (24), the credits (12) and the high scores (6).
-- Pictures are drawn by the art tool from art/hall_art.lua.

local white = { 255, 255, 255, 255 }
local ink = { 255, 58, 36, 16 }
local cream = { 255, 255, 244, 216 }
local gold = { 255, 255, 226, 160 }

local data = NodeData

local function art(id, group, hot)
    TEXTURES[id] = { file = "gen\\art\\" .. id .. ".png", id = group }
    IMAGES[id] = { name = id, tex = id, texture_bounded = true, hot_spot = hot or { 0.5, 0.5 },
                   hot_stop_relative = hot == nil, blend_mode = 2 }
end

local pic = PictureNode

local function group(id, x, y, children, fx, fields)
    NODES[id] = { type = 0, id = id, node_data = data(x, y), children = children, fx = fx }
    for k, v in pairs(fields or {}) do NODES[id][k] = v end
end

local text = TextNode

local function curve(a, b, ms) return StepCurve(0, a, ms, b) end
local function pulse(low, high, ms)
    return { type = 1, param = 0, data = { 0, low, low, ms / 2, high, high, ms, low, low } }
end

-- Sounds, from the tool's samples.
SOUNDS.treasures_trophy_app = { "gen\\sounds\\g_lightning.wav", 0, false, 90 }
SOUNDS.treasures_win_new = { "gen\\sounds\\g_chest_prize.wav", 0, false, 80 }
SOUNDS.treasures_win_app = { "gen\\sounds\\trans_cloud_start.wav", 0, false, 50 }

-- The hall's pictures live in texture group 25.
for _, id in ipairs({ "a25_back", "a25_zeus", "a25_lion", "a25_water", "a25_pool", "a25_pillar", "a25_torch",
                      "a25_glow", "a25_coin", "a25_ray", "a25_road", "a25_border", "a25_spark", "a25_burst",
                      "a25_bolt", "a25_ring", "a25_place", "a25_popup" }) do
    art(id, 25)
end
IMAGES.a25_back.hot_spot = { 0, 0 }
IMAGES.a25_back.hot_stop_relative = false
IMAGES.a25_ray.hot_spot = { 0.5, 0 }

-- Effects of the hall. The loops end each run at their lifetime and start over
-- (restarts -1): a pulse curve has no period and would stand still after one run.
FX.a25_loop_glow = { stopflags = 1, lifetime = 2400, restarts = -1, color_a = pulse(120, 255, 2400) }
FX.a25_loop_ray = { stopflags = 1, lifetime = 5000, restarts = -1, color_a = pulse(60, 200, 5000) }
FX.a25_loop_wave = { stopflags = 1, lifetime = 1200, restarts = -1, vscale = pulse(0.9, 1.1, 1200) }
FX.a25_coin_blink = { stopflags = 1, lifetime = 1800, restarts = -1,
                      color_a = { type = 1, param = 0, data = { 0, 0, 0, 700, 0, 0, 900, 255, 255, 1100, 0, 0, 1800, 0, 0 } },
                      hscale = pulse(0.5, 1.2, 1800), vscale = pulse(0.5, 1.2, 1800) }
FX.a25_trophy_app = { stopflags = 1, lifetime = 900, color_a = curve(0, 255, 900), hscale = curve(1.6, 1, 900),
                      vscale = curve(1.6, 1, 900) }
FX.a25_bolt = { stopflags = 1, lifetime = 1400, color_a = { type = 1, param = 0,
                data = { 0, 255, 255, 100, 80, 80, 200, 255, 255, 1400, 0, 0 } } }
FX.a25_add = { stopflags = 1, lifetime = 1200, hscale = curve(0.3, 2.2, 1200), vscale = curve(0.3, 2.2, 1200),
               color_a = curve(255, 0, 1200) }
FX.a25_flash = { stopflags = 1, lifetime = 1600, hscale = curve(0.5, 3, 1600), vscale = curve(0.5, 3, 1600),
                 color_a = curve(220, 0, 1600) }
FX.a25_sparkle = { stopflags = 1, lifetime = 2400, angle = curve(0, 180, 2400), color_a = curve(255, 0, 2400) }
FX.a25_celeb_move = { stopflags = 2, motion = { type = 1 },
                      velocity = { type = 1, param = 1, data = { 0, 600, 600, 100, 600, 600 } }, pos = { 0, 0, 0, 0 } }
FX.a25_burst = { stopflags = 1, lifetime = 1200, hscale = curve(0.2, 1.4, 1200), vscale = curve(0.2, 1.4, 1200),
                 color_a = { type = 1, param = 0, data = { 0, 255, 255, 700, 255, 255, 1200, 0, 0 } } }
FX.a25_fw = FX.a25_burst
FX.a25_mote_1 = { stopflags = 2, motion = { type = 1 },
                velocity = { type = 1, param = 1, data = { 0, 30, 30, 100, 30, 30 } }, pos = { 0, 0, 0, 0 },
                color_a = curve(200, 0, 6000) }

-- Back, statue, lions, water, frame and lights.
pic("a25_back", "a25_back", 0, 0)
pic("a25_zeus_cover", "a25_zeus", 512, 330)
pic("a25_scroll_light", "a25_glow", 512, 110, { hscale = 2.4, vscale = 1.2 }, { fx = "a25_loop_glow" })
pic("a25_zeus_scepter_light", "a25_glow", 586, 190, { hscale = 0.7, vscale = 0.7 }, { fx = "a25_loop_glow" })
pic("a25_road", "a25_road", 512, 693)
for _, side in ipairs({ { "l", 200, 1 }, { "r", 824, -1 } }) do
    local s, x, flip = side[1], side[2], side[3]
    pic("a25_leo_" .. s .. "_back", "a25_lion", x, 640, { hscale = flip })
    pic("a25_leo_" .. s .. "_water", "a25_water", x, 718, { vscale = 0.8 })
    pic("a25_leo_" .. s .. "_blink", "a25_glow", x - 14 * flip, 630, { hscale = 0.2, vscale = 0.2 },
        { fx = "a25_loop_glow" })
    pic("a25_leo_" .. s .. "_wave", "a25_water", x, 745, { hscale = 3, vscale = 0.15 }, { fx = "a25_loop_wave" })
    pic("a25_leo_" .. s .. "_muzzle", "a25_spark", x, 660, { hscale = 0.6, vscale = 0.6 }, { fx = "a25_loop_glow" })
    pic("a25_water_" .. s .. "_back", "a25_glow", x, 740, { hscale = 1.8, vscale = 0.5, color = { 120, 120, 200, 255 } })
    pic("a25_pool_" .. s .. "_back", "a25_pool", x, 748)
    pic("a25_pillar_" .. s, "a25_pillar", s == "l" and 22 or 1002, 384)
    pic("a25_kaemka_" .. s, "a25_border", 512, s == "l" and 12 or 756)
    pic("a25_torch_" .. s, "a25_torch", s == "l" and 90 or 934, 330)
    pic("a25_torch_" .. s .. "_light2", "a25_glow", s == "l" and 90 or 934, 306, { hscale = 1.4, vscale = 1.4 },
        { fx = "a25_loop_glow" })
end
pic("a25_dust_1", "a25_glow", 512, 420, { hscale = 6, vscale = 4, color = { 40, 255, 240, 200 } })
pic("a25_global_light", "a25_glow", 512, 300, { hscale = 5, vscale = 3, color = { 60, 255, 230, 170 } })
pic("a25_global_light_2", "a25_glow", 512, 620, { hscale = 7, vscale = 2, color = { 40, 255, 200, 140 } })
pic("a25_button_shadow_1", "a25_glow", 390, 735, { hscale = 2, vscale = 0.6, color = { 160, 0, 0, 0 } })
pic("a25_button_shadow_2", "a25_glow", 634, 735, { hscale = 2, vscale = 0.6, color = { 160, 0, 0, 0 } })

-- Coins blinking on the shelves and the floor, six sets.
do
    local rows = { { 272, 10 }, { 428, 10 }, { 584, 5 }, { 584, 5 }, { 630, 5 }, { 690, 5 } }
    for set, r in ipairs(rows) do
        for i = 1, r[2] do
            local x = 80 + ((i * 197 + set * 131) % 864)
            pic(string.format("a25_coin_blink_%d_%d", set, i), "a25_coin", x, r[1] - 4 + (i % 3) * 3, nil,
                { fx = "a25_coin_blink" })
        end
    end
end

-- Light rays from the high windows.
for i = 1, 6 do
    pic("a25_ray_big_" .. i .. "_d", "a25_ray", 140 + (i - 1) * 150, 0, { hscale = 1.3, angle = (i - 3.5) * 0.08 },
        { fx = "a25_loop_ray" })
end
for i = 1, 2 do
    pic("a25_ray_med_" .. i .. "_d", "a25_ray", 360 + (i - 1) * 300, 60, { hscale = 0.7, vscale = 0.8 },
        { fx = "a25_loop_ray" })
end
-- Dust motes drifting down the rays.
for i = 1, 2 do pic("a25_mote_" .. i, "a25_spark", 0, 0, { hscale = 0.15 * i, vscale = 0.15 * i }) end

-- The buttons.
GUI.a25_ok = {
    type = 1, id = "a25_ok", name = "a25_ok", node_data = data(634, 735), width = 200, height = 48,
    cover_sound = "button_cover", up_sound = "button_click",
    normal_visual = "front_std_normal", cover_visual = "front_std_hover", pressed_visual = "front_std_pressed",
    normal_text = "front_btn_text", cover_text = "front_btn_text_hover", pressed_text = "front_btn_text_pressed",
    text = "Back",
    fx_normal_cover = "front_fx_keep", fx_normal_uncover = "front_fx_keep",
    fx_txt_normal_cover = "front_fx_hide", fx_txt_normal_uncover = "front_fx_show",
    fx_cover_cover = "front_fx_show", fx_cover_uncover = "front_fx_hide",
    fx_txt_cover_cover = "front_fx_show", fx_txt_cover_uncover = "front_fx_hide",
}
local function button_like(id, x, y, caption)
    local b = {}
    for k, v in pairs(GUI.a25_ok) do b[k] = v end
    b.id, b.name, b.node_data, b.text = id, id, data(x, y), caption
    GUI[id] = b
end
button_like("a25_stat", 390, 735, "Statistics")

-- The trophy places: their full and empty pictures, the card's icon and
-- the appearance's sparkle and flash.
local places = dofile("data/shared/hall_places.lua")
for name, pos in pairs(places) do
    local x, y = pos[1], pos[2]
    art("a25_trophy_" .. name, 25)
    pic("a25_trophy_full_" .. name, "a25_trophy_" .. name, x, y)
    pic("a25_trophy_place_" .. name, "a25_place", x, y)
    -- The card's icon, larger, at the card's left.
    pic("a25_trophy_icon_" .. name, "a25_trophy_" .. name, -150, -10, { hscale = 1.6, vscale = 1.6 })
    -- The appearance's sparkle and flash over the place.
    pic("a25_trophy_" .. name, "a25_ring", x, y - 10, nil, { fx = "a25_sparkle", die_with_fx_stop = true })
    pic("a25_trophy_flash_" .. name, "a25_glow", x, y - 10, nil, { fx = "a25_flash", die_with_fx_stop = true })
end
pic("a25_lightbolt", "a25_bolt", 0, -150, nil, { fx = "a25_bolt", die_with_fx_stop = true })
pic("a25_add", "a25_ring", 0, 0, nil, { fx = "a25_add", die_with_fx_stop = true })

-- Fireworks: a rising spark, then a burst in one of four colours.
pic("a25_A_trace01", "a25_spark", 0, 0, { hscale = 0.5, vscale = 0.5, color = { 255, 255, 240, 200 } })
local bursts = { { 255, 255, 120, 100 }, { 255, 140, 255, 140 }, { 255, 130, 180, 255 }, { 255, 255, 230, 110 } }
for i, c in ipairs(bursts) do
    pic("a25_fw_" .. i, "a25_burst", 0, 0, { color = c }, { fx = "a25_burst", die_with_fx_stop = true })
end
-- Sparks that follow the pointer over the arch of the hero wall.
NODES.a25_wall_cover_cursor = {
    type = 3, id = "a25_wall_cover_cursor", image = "spark", ps_file = "gen\\particles\\stars.psi",
    move_particles = false, die_with_ps_stop = false, live_until_all_particles_die = false,
    emiter_affected_ndata = false, pause_before_fire = 0, node_data = data(0, 0),
}

-- Hover windows of the places: a panel in four layouts by screen quarter;
-- the hall fills in the name and the description.
for _, q in ipairs({ "lu", "ru", "rd", "ld" }) do
    pic("a25_popup_panel_" .. q, "a25_popup", 150, 65)
    group("a25_popup_" .. q, 0, 0, { "a25_popup_panel_" .. q })
end
group("a25_cover_content", 0, 0, {})
text("nt_a25_covernode_trophy_name", "font_large", 150, 24, "", gold, { max_width = 280 })
text("nt_a25_covernode_trophy_desc_1", "font_small", 150, 78, "", cream, { max_width = 280 })
text("nt_a25_covernode_trophy_desc_2", "font_small", 150, 96, "", cream, { max_width = 280 })

-- Window 37: the trophy card.
pic("a37_frame", "front_frame_normal", 0, 0)
group("a37_win", 512, 384, { "a37_frame" }, "win_app_normal")
text("nt_a25_title_trophy_window", "font_title", 0, -140, "", ink)
text("nt_a25_info_trophy_name", "font_large", 70, -60, "", ink, { max_width = 300 })
text("nt_a25_info_trophy_desc", "font_small", 70, 10, "", ink, { max_width = 300 })
button_like("a37_ok", 0, 130, "OK")
GUI.a37_ok.node_data = data(0, 130)

-- Window 24: the statistics scroll.
art("a24_scroll", 0)
art("a24_logo", 0)
-- A table of two columns in one font: the figures grouped under headings,
-- labels on the left, figures right-aligned on one edge.
local rust = { 255, 138, 70, 24 }
local groups = {
    { "Levels", { { "score", "Score" }, { "playtime", "Time played" }, { "chests", "Chests opened" },
                  { "coins", "Coins collected" } } },
    { "Chains", { { "chains", "Chains made" }, { "chips", "Chips removed" }, { "max_chain", "Longest chain" },
                  { "max_combo", "Best combo" }, { "monoliths", "Monoliths broken" } } },
    { "Heroes and city", { { "heroes", "Hero powers used" }, { "gold", "Gold earned" }, { "man", "Inhabitants" } } },
}
local scroll_children = { "a24_scroll_pic" }
pic("a24_scroll_pic", "a24_scroll", 0, 0)
local y = -200
for g, entry in ipairs(groups) do
    local heading = "a24_heading_" .. g
    text(heading, "font_small", -210, y, entry[1], rust, { h_al = 0 })
    scroll_children[#scroll_children + 1] = heading
    y = y + 26
    for _, f in ipairs(entry[2]) do
        text("a24_label_" .. f[1], "font_small", -186, y, f[2], ink, { h_al = 0 })
        text("nt_a24_stat_" .. f[1], "font_small", 210, y, "", ink, { h_al = 2 })
        scroll_children[#scroll_children + 1] = "a24_label_" .. f[1]
        y = y + 26
    end
    y = y + 6
end
group("a24_win_normal", 512, 384, scroll_children)
pic("a24_win_logo", "a24_logo", 0, -250)
button_like("a24_ok", 0, 240, "OK")

-- Window 12: the credits scroll; each line rises through the middle.
art("a12_scroll", 0)
art("a12_logo", 0)
pic("a12_scroll_pic", "a12_scroll", 0, 0)
group("a12_win_normal", 512, 384, { "a12_scroll_pic" })
pic("a12_win_logo", "a12_logo", 0, -240)
button_like("a12_ok", 0, 240, "OK")
-- The effect moves a line and gives it its colour: dark ink all through,
-- only the alpha fades, so the lines read on the parchment. A line stands on
-- its last row (see the text nodes below), which starts clear of the OK
-- button however many rows the line wraps to.
local steady = ConstantCurve
FX.a12_string = { stopflags = 2, motion = { type = 1 },
                  velocity = { type = 1, param = 1, data = { 0, 70, 70, 100, 70, 70 } }, pos = { 0, 196, 0, -154 },
                  color_r = steady(ink[2]), color_g = steady(ink[3]), color_b = steady(ink[4]),
                  color_a = { type = 1, param = 0, data = { 0, 0, 0, 900, 255, 255, 4000, 255, 255, 4900, 0, 0 } } }
-- The game's name stands once, in the logo above the lines.
local credits = {
    "Made by the Tollamir team",
    "Design, code, pictures and sounds: the Tollamir team",
    "Our own tools: the art painter, the sound synthesiser, the font baker and the level checker",
    "SDL2, SDL2_image, SDL2_mixer, SDL2_ttf: zlib licence",
    "Lua 5.1: MIT licence",
    "Boost: Boost Software License 1.0",
    "librsvg (build tool): LGPL 2.1 or later",
    "libpng: PNG Reference Library licence",
    "zlib: zlib licence",
    "DejaVu fonts: Bitstream Vera and DejaVu licence",
    "Thank you for playing!",
}
texts.a12_credits = { strings = credits }
for i, line in ipairs(credits) do
    text("nt_a12_string_" .. i, "font_large", 0, 400, line, { 0, ink[2], ink[3], ink[4] },
         { max_width = 560, v_al = 2 })
end

-- Window 6: the high scores.
-- It stands right of the main menu's panel and the game's title, clear of
-- both (the title reaches further down than the window's top), and above
-- the Exit button.
pic("a6_frame", "front_frame_table", 0, 0)
text("a6_title", "font_title", 0, -232, "High scores", ink)
group("a6_win", 620, 394, { "a6_frame", "a6_title" }, "win_app_normal")
art("a6_mark", 0)
pic("a6_new_result", "a6_mark", -5000, -5000)
text("nt_a6_num", "font_large", 0, 0, "", ink, { h_al = 2 })
text("nt_a6_name", "font_large", 0, 0, "", ink, { h_al = 0, max_width = 290 })
text("nt_a6_score", "font_large", 0, 0, "", ink, { h_al = 2 })
button_like("a6_ok", 0, 236, "OK")
GUI.a6_mode = { type = 2, id = "a6_mode", name = "a6_mode", node_data = data(0, -186),
                background = { "a5_list_back", data(0, 0) },
                button_left = { "a5_arrow_left", data(-118, 0) },
                button_right = { "a5_arrow_right", data(118, 0) },
                text = { "a5_list_text", data(0, 0) }, caption = { "Campaign" } }
GUI.a6_high = { type = 6, id = "a6_high", node_data = data(0, 0), "a6_ok", "a6_mode" }
-- A free place of the table reads as one.
texts.a6_high = { a6_default_name = "—" }

-- Texts of the hall and the trophy card.
texts.a25_treasures = {
    covernode_name_close = "Not won yet",
    new_trophy = "A new trophy!",
    your_trophy = "Your trophy",
}
-- Names by place; descriptions by trophy number from 1 (the order of the
-- game's `a25_treasures`.trophy_param).
local names = {
    picture = "The Painted Wall", medallion = "Medallion of Heroes", helmet = "Helmet of the King",
    hydra = "The Hydra", redvase = "Red Vase of Fire", vase = "Vase of the Thunder",
    smalljug = "Little Blue Jug", juggold = "Golden Jug", grape = "Grapes of Plenty",
    womanjug = "The Water Bearer", fleece = "The Golden Fleece", swordman = "The Swordsman",
    spearman = "The Spearman", fish = "Silver Fish", emerald = "Great Emerald", lyre = "Golden Lyre",
    fatlyre = "Silver Lyre of Many Songs", horse = "White Horse", horseman = "The Horseman",
    woman = "The Townswoman", sphinx = "The Sphinx", leo = "Lion of the Gate", minotaur = "The Minotaur",
    gorgon = "Shield of the Gorgon", ship = "Ship of the Argonauts", apples = "Golden Apples",
    horn = "Horn of Plenty",
}
for name, title in pairs(names) do texts.a25_treasures["trophy_name_" .. name] = title end
local descriptions = {
    "Read what the hero wall tells you.",
    "Open every hero of the wall.",
    "Build the castle to its last upgrade.",
    "Make a chain of 12 chips in one level.",
    "Blow up 3 bombs with one chain.",
    "Blow up 6 bombs with one chain.",
    "Complete 3 puzzles.",
    "Complete 10 puzzles.",
    "Open 5 chests in one bonus level.",
    "Open 10 chests in one bonus level.",
    "Open 20 chests in one bonus level.",
    "Finish 3 levels in a row with the hero rank.",
    "Finish 8 levels in a row with the hero rank.",
    "Collect 100 coins.",
    "Collect 500 coins.",
    "Remove 5000 chips.",
    "Remove 20000 chips.",
    "Finish 3 levels in a row without Zeus's help.",
    "Finish 8 levels in a row without Zeus's help.",
    "Have 100 people living in your city.",
    "Have 300 people living in your city.",
    "Have 600 people living in your city.",
    "Build every building of the city.",
    "Call on Zeus 50 times.",
    "Win every other trophy of the hall.",
    "Buy 3 buildings between two levels.",
    "Keep 10000 gold in your treasury.",
}
for i, d in ipairs(descriptions) do texts.a25_treasures["trophy_desc_" .. i] = d end
