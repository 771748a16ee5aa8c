-- The map interface (window 3) and the view mode (window 31): panels,
-- buttons, buy-place signs, the building pop-up, stars, status medallions,
-- the men bar, hover texts, their effects, sounds and texts. Pictures from
-- the atlas "a3_map" (texture group 3), drawn by tools/art from
-- art/map_interface_art.lua. Each panel is a holder whose children stand at
-- screen positions; its effects move the holder. Colours {a, r, g, b}.

local white = { 255, 255, 255, 255 }
local ink = { 255, 58, 36, 16 }
local cream = { 255, 255, 244, 216 }
local red = { 255, 200, 40, 30 }
local data = NodeData
local curve = StepCurve

local group = 3
do
    local path = "gen/art/atlas_a3_map.lua"
    local file = io.open(path, "r")
    if file then
        file:close()
        dofile(path)
        local sheet = ATLAS and ATLAS.a3_map
        if sheet then
            TEXTURES.atlas_a3_map = { file = sheet.file, id = group }
            for name, r in pairs(sheet.pictures) do
                IMAGES[name] = { name = name, tex = "atlas_a3_map", x = r[1], y = r[2], w = r[3], h = r[4],
                                 hot_spot = { r[5] or r[3] / 2, r[6] or r[4] / 2 }, blend_mode = 2 }
            end
        end
    end
end

local pic = PictureNode
local function holder(id, x, y, children, extra)
    NODES[id] = { type = 0, id = id, node_data = data(x, y, extra), children = children }
end
local text = TextNode

-- Buttons in the front windows' look ("std" 200x48).
local function button(id, x, y, caption)
    GUI[id] = {
        type = 1, id = id, name = id, node_data = data(x, y), width = 200, height = 48,
        cover_sound = "button_cover", up_sound = "button_click",
        normal_visual = "front_std_normal", cover_visual = "front_std_hover", pressed_visual = "front_std_pressed",
        normal_text = "front_btn_text", cover_text = "front_btn_text_hover", pressed_text = "front_btn_text_pressed",
        text = caption,
        fx_normal_cover = "front_fx_keep", fx_normal_uncover = "front_fx_keep",
        fx_txt_normal_cover = "front_fx_hide", fx_txt_normal_uncover = "front_fx_show",
        fx_cover_cover = "front_fx_show", fx_cover_uncover = "front_fx_hide",
        fx_txt_cover_cover = "front_fx_show", fx_txt_cover_uncover = "front_fx_hide",
    }
end

-- Slides: a panel moves between its place (0, 0) and its hidden offset.
-- The up, shop and gold panels get their points from `a3_map` as well.
local hidden = { view = { 0, 110 }, menu = { 0, 110 }, up = { 0, -110 }, info = { 300, 0 }, shop = { 0, 110 },
                 gold = { 0, -90 } }
local velocity = { type = 1, param = 1, data = { 0, 1400, 1400, 70, 1400, 1400, 100, 450, 450 } }
for name, h in pairs(hidden) do
    FX["a3_show_" .. name] = { stopflags = 2, motion = { type = 1 }, velocity = velocity, pos = { h[1], h[2], 0, 0 } }
    FX["a3_hide_" .. name] = { stopflags = 2, motion = { type = 1 }, velocity = velocity, pos = { 0, 0, h[1], h[2] } }
end
-- The signs on the map fade.
FX.a3_show_buy = { stopflags = 1, lifetime = 300, pos = { 0, 0, 0, 0 }, color_a = curve(0, 0, 300, 255) }
FX.a3_hide_buy = { stopflags = 1, lifetime = 300, pos = { 0, 0, 0, 0 }, color_a = curve(0, 255, 300, 0) }

-- View and menu panels.
holder("a3_view_main", 0, 110, {})
button("a3_view", 112, 718, "View")
holder("a3_menu_main", 0, 110, {})
button("a3_menu", 912, 718, "Menu")
button("a3_help", 700, 718, "Help")

-- Up panel: men, the town status now and next, the bar to the next status
-- with the next castle upgrades marked.
pic("a3_up_plate_pic", "a3_up_plate", 512, 40)
pic("a3_up_bar_back", "a3_bar_back", 554, 40)
holder("a3_up_main", 0, -110, { "a3_up_plate_pic", "a3_up_bar_back" })
pic("a3_up_olympia", "a3_olympia", 0, 0)
pic("a3_up_iconman", "a3_man", 0, 0)
text("nt_a3_up_man", "font_large", 0, 0, "", ink, { h_al = 0 })
pic("a3_up_progress2", "a3_bar_fill", 0, 0)
pic("a3_up_castle", "a3_mark", 0, 0)
-- The men an upgrade needs, a hover text of its own (below).
for i = 1, 9 do pic("a3_up_status_" .. i .. "_open", "a3_status_" .. i, 0, 0) end

-- Info panel: play and build, and a row of stars per resource with its
-- warning mark and change sign.
pic("a3_info_plate_pic", "a3_info_plate", 905, 420)
text("nt_a3_info_caption", "font_small", 905, 402, "Food, defence, culture", ink)
holder("a3_info_main", 300, 0, { "a3_info_plate_pic", "nt_a3_info_caption" })
button("a3_play", 905, 300, "Play")
button("a3_build", 905, 360, "Build")
local rows = { food = 440, defence = 490, culture = 540 }
for kind, y in pairs(rows) do
    pic("a3_info_icon_" .. kind, "a3_icon_" .. kind .. "_big", 826, y, { hscale = 0.7, vscale = 0.7 })
    table.insert(NODES.a3_info_main.children, "a3_info_icon_" .. kind)
    pic("a3_resource_" .. kind .. "_warn", "a3_warn", 980, y)
    for n = 1, 5 do
        local stars = {}
        for k = 1, 5 do
            local id = "a3_res_" .. kind .. "_star_" .. n .. "_" .. k
            pic(id, k <= n and "a3_star_on" or "a3_star_off", (k - 1) * 22, 0)
            stars[k] = id
        end
        holder("a3_res_" .. kind .. "_stars_" .. n, 858, y, stars)
    end
    FX["a3_info_ctext_" .. kind .. "_show"] = { stopflags = 1, lifetime = 1500, color_a = curve(0, 0, 200, 255, 1200, 255, 1500, 0) }
    pic("a3_info_ctext_" .. kind .. "_add", "a3_rise", 1006, y)
    NODES["a3_info_ctext_" .. kind .. "_add"].fx = "a3_info_ctext_" .. kind .. "_show"
    pic("a3_info_ctext_" .. kind .. "_dec", "a3_fall", 1006, y)
    NODES["a3_info_ctext_" .. kind .. "_dec"].fx = "a3_info_ctext_" .. kind .. "_show"
end
-- The men won rise under the up panel's number, never over it: on the
-- number they would read as one figure ("1+55").
text("nt_a3_info_ctext_man", "font_large", 340, 96, "", { 255, 40, 140, 30 })
-- No men won: nothing rises (a "+0" would read as a gain).
text("nt_a3_info_ctext_man_null", "font_large", 340, 96, "", ink)
FX.a3_info_ctext_man = { stopflags = 1, lifetime = 1400, pos = { 340, 124, 340, 94 }, color_a = curve(0, 255, 1000, 255, 1400, 0) }
FX.a3_info_ctext_man_null2 = FX.a3_info_ctext_man
-- Glows under play and build; the second one fades while the mouse rests.
pic("a3_build_button_cover_light", "a3_glow", 905, 360, { color = { 120, 255, 255, 255 } })
pic("a3_build_button_cover_light2", "a3_glow", 905, 360)
pic("a3_play_button_cover_light", "a3_glow", 905, 300, { color = { 120, 255, 255, 255 } })
pic("a3_play_button_cover_light2", "a3_glow", 905, 300)
FX.a3_but_cover_light2_dis = { stopflags = 1, lifetime = 250, color_a = curve(0, 255, 250, 0) }
FX.a3_but_cover_light2_app = { stopflags = 1, lifetime = 250, color_a = curve(0, 0, 250, 255) }

-- Shop panel and gold panel.
holder("a3_shop_main", 0, 110, {})
button("a3_back", 112, 718, "Back")
pic("a3_shop_cloud2", "trans_cloud_2", 20, 752, { hscale = 0.25, vscale = 0.25, color = { 230, 255, 255, 255 } })
pic("a3_shop_cloud3", "trans_cloud_3", 214, 754, { hscale = 0.22, vscale = 0.22, color = { 230, 255, 255, 255 } })
pic("a3_gold_plate_pic", "a3_gold_plate", 512, 34)
text("nt_a3_gold_caption", "font_small", 450, 34, "Gold:", ink)
holder("a3_gold_main", 0, -90, { "a3_gold_plate_pic", "nt_a3_gold_caption" })
pic("a3_gold_scroll_gold_warn", "a3_gold_warn_plate", 512, 34)
text("nt_a3_gold_gold", "font_large", 540, 34, "", ink)
text("nt_a3_gold_gold_warn", "font_large", 540, 34, "", red)
-- The warnings pulse twice and stay.
FX.a3_up_scroll_warn = { stopflags = 1, lifetime = 1200, color_a = curve(0, 255, 300, 150, 600, 255, 900, 150, 1200, 255) }
FX.a3_up_text_warn = FX.a3_up_scroll_warn

-- Buy places: a sign over the building's empty place.
holder("a3_buy_main", 0, 0, {})
pic("a3_shop_but_yes_main", "a3_sign_yes", 0, 0)
pic("a3_shop_but_no_main", "a3_sign_no", 0, 0)
text("nt_a3_shop_but_name", "font_small", 0, -20, "", ink)
text("nt_a3_shop_but_gold", "font_small", -10, 2, "", ink)
for _, kind in ipairs({ "food", "defence", "culture", "multi" }) do
    pic("a3_shop_but_icon_" .. kind, "a3_icon_" .. kind, -52, 2)
end
-- The building a sign sells, small in its lower right corner.
for _, id in ipairs(CITY_BUILD_IDS) do
    local scale = id:sub(-2) == "_2" and 0.34 or 0.42
    pic("a3_shop_but_pic_" .. id, "m_" .. id, 55, 31, { hscale = scale, vscale = scale })
end
GUI.a3_buy_buy = {
    type = 1, id = "a3_buy_buy", name = "a3_buy_buy", node_data = data(0, 22), width = 70, height = 26,
    cover_sound = "button_cover", up_sound = "button_click",
    normal_visual = "a3_buy_normal_pic", cover_visual = "a3_buy_hover_pic", pressed_visual = "a3_buy_pressed_pic",
    normal_text = "front_btn_text", cover_text = "front_btn_text_hover", pressed_text = "front_btn_text_pressed",
    text = "",
    fx_normal_cover = "front_fx_keep", fx_normal_uncover = "front_fx_keep",
    fx_txt_normal_cover = "front_fx_keep", fx_txt_normal_uncover = "front_fx_keep",
    fx_cover_cover = "front_fx_show", fx_cover_uncover = "front_fx_hide",
    fx_txt_cover_cover = "front_fx_keep", fx_txt_cover_uncover = "front_fx_keep",
}
for _, look in ipairs({ "normal", "hover", "pressed" }) do pic("a3_buy_" .. look .. "_pic", "a3_buy_" .. look, 0, 0) end

-- The building pop-up.
NODES.a3_bbwin = { type = 0, id = "a3_bbwin", node_data = data(0, 0) }
pic("a3_bbwin_frame_pic", "a3_bbwin_frame", 0, 0)
text("nt_a3_bbwin_price", "font_small", 40, 78, "Price:", ink)
holder("a3_bbwin_win_gold", 0, 0, { "a3_bbwin_frame_pic", "nt_a3_bbwin_price" })
text("nt_a3_bbwin_title", "font_large", 0, -76, "", ink)
text("nt_a3_bbwin_desc", "font_small", 50, -14, "", ink, { max_width = 200 })
text("nt_a3_bbwin_need_gold", "font_large", 100, 78, "", ink)
text("nt_a3_bbwin_needw_gold", "font_large", 100, 78, "", red)
pic("a3_bbwin_need_gold_warn", "a3_warn", 140, 78)
pic("a3_bbwin_need_gold_warn2", "a3_glow", 100, 78, { hscale = 0.45, vscale = 0.5, color = { 160, 255, 120, 100 } })
FX.a3_bbwin_need_warning = { stopflags = 1, lifetime = 1200, color_a = curve(0, 255, 300, 140, 600, 255, 900, 140, 1200, 255) }
for _, kind in ipairs({ "food", "defence", "culture" }) do pic("res_icon_" .. kind .. "_big", "a3_icon_" .. kind .. "_big", 0, 0) end
-- The pop-up fades in, stays while the mouse does and fades when it leaves.
FX.a3_bbwin_app = { stopflags = 1, lifetime = 250, color_a = curve(0, 0, 250, 255) }
FX.a3_bbwin_dis = { stopflags = 1, lifetime = 200, color_a = curve(0, 255, 200, 0) }

-- Hover texts: the resource's status, the men and the next status, the
-- men an upgrade needs. They stand in the hover box's own coordinates
-- (the 250 x 72 panel's top-left corner at 0, 0), centred in it.
local status_words = { [0] = "very poor", "poor", "fair", "good", "excellent" }
for _, kind in ipairs({ "food", "defence", "culture" }) do
    for s = 0, 4 do
        text("nt_a3_covernode_info_" .. kind .. "_status_" .. s, "font_small", 125, 36,
             kind:sub(1, 1):upper() .. kind:sub(2) .. ": " .. status_words[s], cream)
    end
end
text("nt_a3_covernode_up_man_num", "font_small", 125, 16, "", cream)
text("nt_a3_covernode_up_status_name", "font_small", 125, 36, "", cream)
text("nt_a3_covernode_up_newstatus_num", "font_small", 125, 56, "", cream)
text("nt_a3_covernode_up_castle_neednum", "font_small", 125, 36, "", cream)

SOUNDS.map_down_dis = { "gen\\sounds\\button_cover.wav", 0, false, 45 }
SOUNDS.map_down_app = { "gen\\sounds\\button_click.wav", 0, false, 45 }
SOUNDS.bbwin_app = { "gen\\sounds\\button_cover.wav", 0, false, 35 }

-- Window 31: the view mode's panel with its back button.
pic("a31_cloud_1", "a3_view_plate", 112, 718)
pic("a31_cloud_up_1", "trans_cloud_1", 20, 750, { hscale = 0.22, vscale = 0.22, color = { 230, 255, 255, 255 } })
pic("a31_cloud_up_2", "trans_cloud_2", 205, 752, { hscale = 0.2, vscale = 0.2, color = { 230, 255, 255, 255 } })
NODES.a31_main = { type = 0, id = "a31_main", node_data = data(0, 110) }
button("a31_back", 112, 718, "Back")
FX.a31_show = { stopflags = 2, motion = { type = 1 }, velocity = velocity, pos = { 0, 110, 0, 0 } }
FX.a31_hide = { stopflags = 2, motion = { type = 1 }, velocity = velocity, pos = { 0, 0, 0, 110 } }
FX.a31_vanish = FX.a31_hide

-- Texts.
texts.a3_map = {
    a3_shop_upgrade_name = "%1% upgrade",
    up_castle_need = "Castle upgrade at %1% men",
    up_man_num = "Men: %1%",
    up_newstatus_num = "Next status at %1% men",
    info_res_plus = "+%1%",
    info_res_null = "%1%",
    info_res_minus = "-%1%",
    info_ctext_man = "+%1%",
    info_ctext_food_plus = "+%1%", info_ctext_food_minus = "-%1%",
    info_ctext_defence_plus = "+%1%", info_ctext_defence_minus = "-%1%",
    info_ctext_culture_plus = "+%1%", info_ctext_culture_minus = "-%1%",
}
texts.a45_newstatus = texts.a45_newstatus or {}
local statuses = { "Village", "Hamlet", "Town", "Market town", "City", "Great city", "Capital", "Wonder of the world",
                   "Legend" }
for i, name in ipairs(statuses) do texts.a45_newstatus["status_name_" .. i] = name end
texts.builds = {}
texts.builds_b = {}
texts.builds_desc = {}
local names = {
    mill = { "Mill", "Grinds the grain of the fields into flour for bread." },
    barn = { "Barn", "Keeps the harvest dry through the winter." },
    port = { "Port", "Fishing boats and traders bring food from the sea." },
    garden = { "Garden", "Fruit trees and flower beds, a joy to walk in." },
    wall = { "Wall", "Strong stones keep the city safe." },
    academy = { "Academy", "Scholars teach the young and please the gods." },
    forge = { "Forge", "Arms and tools for the city's defenders." },
    stable = { "Stable", "Horses carry riders and ploughs alike." },
    theatre = { "Theatre", "Plays and songs under the open sky." },
    stadium = { "Stadium", "Games that make the people proud and strong." },
    aqueduct = { "Aqueduct", "Fresh water from the hills for fields and fountains." },
    area = { "Agora", "The market square where the city meets." },
    zeus = { "Temple of Zeus", "The father of the gods watches over the city." },
    nika = { "Statue of Nike", "Victory stands at the city's gate." },
    oracle = { "Oracle", "The priestess speaks the will of the gods." },
    lighthouse = { "Lighthouse", "Its fire guides the ships home." },
}
local single = { zeus = true, nika = true, oracle = true, lighthouse = true }
for kind, n in pairs(names) do
    for level = 1, single[kind] and 1 or 2 do
        local id = kind .. "_" .. level
        texts.builds[id] = level == 1 and n[1] or (n[1] .. " II")
        texts.builds_b[id] = texts.builds[id]
        texts.builds_desc[id] = n[2]
        -- The building's picture in the pop-up and the building window.
        NODES["a32_icon_" .. id] = { type = 1, id = "a32_icon_" .. id, image = "m_" .. id,
                                     node_data = data(0, 0, { hscale = 0.8, vscale = 0.8 }) }
    end
end
