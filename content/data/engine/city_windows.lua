-- The map's help (window 43), the game help (44) and the end message (47):
-- scrolls with a header ornament, their buttons, the help pages (a picture,
-- a title and a few lines each) and the counters. Pictures by tools/art
-- from art/city_windows_art.lua; the pages show the game's own pictures.

local white = { 255, 255, 255, 255 }
local ink = { 255, 58, 36, 16 }
local brown = { 255, 110, 60, 20 }

local data = NodeData
local function art(id, group)
    TEXTURES[id] = { file = "gen\\art\\" .. id .. ".png", id = group }
    IMAGES[id] = { name = id, tex = id, texture_bounded = true, hot_spot = { 0.5, 0.5 },
                   hot_stop_relative = true, blend_mode = 2 }
end
local pic = PictureNode
local function group(id, x, y, children)
    NODES[id] = { type = 0, id = id, node_data = data(x, y), children = children }
end
local text = TextNode
-- The front windows' standard button at a place of its window.
local function button(id, x, y, caption)
    local b = {}
    for k, v in pairs(GUI.a25_ok) do b[k] = v end
    b.id, b.name, b.node_data, b.text = id, id, data(x, y), caption
    GUI[id] = b
end

art("a43_scroll", 0)
art("a43_logo", 0)
art("a47_scroll", 0)
art("a47_logo", 0)
-- The game help's own pictures go with the window (group 44).
art("a44_scroll", 44)
art("a44_logo", 44)
art("a44_active", 44)

-- A help page: its picture (one or two nodes) at the left, the title and
-- the lines at the right. A picture given as a list of parts, each
-- { image, x, y } from the picture's middle, is drawn at the board's size.
local function page(prefix, name, images, title, lines, scale)
    local ids = {}
    for i, image in ipairs(images) do
        local id = prefix .. name .. "_pic_" .. i
        if type(image) == "table" then
            local parts = {}
            for k, part in ipairs(image) do
                parts[k] = id .. "_" .. k
                pic(parts[k], part[1], part[2], part[3])
            end
            group(id, -170, -20, parts)
        else
            pic(id, image, -170, -20, { hscale = scale or 2, vscale = scale or 2 })
        end
        ids[#ids + 1] = id
    end
    -- The texts keep to the right half, clear of the picture on the left.
    text("nt_" .. prefix .. name .. "_title", "font_large", 100, -130, title, ink, { max_width = 330 })
    text("nt_" .. prefix .. name .. "_text", "font_small", 100, 0, lines, brown, { max_width = 330 })
    ids[#ids + 1] = "nt_" .. prefix .. name .. "_title"
    ids[#ids + 1] = "nt_" .. prefix .. name .. "_text"
    return ids
end

------------------------------------------------------------------ window 32

-- The building window: the building's picture at the left (placed by
-- a32_buildinfo.icon_pos), its name, its description and the icons of
-- what it yields under them.
pic("a32_frame", "front_frame_normal", 0, 0)
NODES.a32_win = { type = 0, id = "a32_win", node_data = data(512, 384), children = { "a32_frame" },
                  fx = "win_app_normal" }
text("nt_a32_title", "font_large", 80, -130, "", ink, { max_width = 300 })
text("nt_a32_desc", "font_small", 80, -40, "", brown, { max_width = 300 })
button("a32_ok", 0, 140, "OK")
SOUNDS.build_info_app = { "gen\\sounds\\trans_cloud_start.wav", 0, false, 50 }
SOUNDS.build_info_dis = { "gen\\sounds\\trans_cloud_end.wav", 0, false, 50 }

------------------------------------------------------------------ window 33

-- The city's income: a frame over the city, the title, a row per resource
-- with its supply level as stars and the gold it brought, then the OK row.
-- Each part stands at its screen place and comes up by its own effect.
local function fade(id, from, to, ms, extra)
    FX[id] = { stopflags = 1, lifetime = ms, color_a = { type = 1, param = 0, data = { 0, from, from, ms, to, to } } }
    for k, v in pairs(extra or {}) do FX[id][k] = v end
end
pic("a33_back", "front_frame_tall", 512, 384)
pic("a33_title_plate", "a3_up_plate", 0, 0, { hscale = 0.9 })
text("nt_a33_title", "font_title", 0, 0, "The city's income", ink)
group("a33_title_main", 512, 190, { "a33_title_plate", "nt_a33_title" })
fade("a33_title_app", 0, 255, 300)
fade("a33_title_dis", 255, 0, 300)
local kinds = { food = { 290, "Food" }, defence = { 380, "Defence" }, culture = { 470, "Culture" } }
for kind, k in pairs(kinds) do
    for level = 1, 5 do
        local id = "a33_" .. kind .. "_main_" .. level
        local children = { id .. "_plate", id .. "_icon", id .. "_name" }
        pic(id .. "_plate", "a3_gold_plate", 0, 0, { hscale = 2.1, vscale = 1.3 })
        pic(id .. "_icon", "a3_icon_" .. kind .. "_big", -220, 0)
        text(id .. "_name", "font_large", -120, -12, k[2], ink)
        for s = 1, 5 do
            pic(id .. "_star_" .. s, s <= level and "a3_star_on" or "a3_star_off", -180 + s * 24, 16)
            children[#children + 1] = id .. "_star_" .. s
        end
        group(id, 512, k[1], children)
    end
    text("nt_a33_" .. kind .. "_gold_inc", "font_title", 170, 0, "", { 255, 60, 110, 20 })
    text("nt_a33_" .. kind .. "_gold_dec", "font_title", 170, 0, "", { 255, 190, 40, 30 })
    -- The row unfolds as it fades in.
    FX["a33_" .. kind .. "_app"] = { stopflags = 1, lifetime = 350,
                                     vscale = { type = 1, param = 0, data = { 0, 0.2, 0.2, 350, 1, 1 } },
                                     color_a = { type = 1, param = 0, data = { 0, 0, 0, 350, 255, 255 } } }
    fade("a33_" .. kind .. "_dis", 255, 0, 300)
    -- A flash over the row as it comes.
    pic("a33_" .. kind .. "_app", "a3_glow", 512, k[1], { hscale = 2.2, vscale = 1.1 })
    NODES["a33_" .. kind .. "_app"].fx = "a33_flash"
    NODES["a33_" .. kind .. "_app"].die_with_fx_stop = true
end
fade("a33_flash", 255, 0, 500)
pic("a33_gold_minus_back", "a3_glow", 170, 0, { hscale = 0.5, vscale = 0.6, color = { 170, 255, 90, 70 } })
FX.a33_gold_minus_text = { stopflags = 1, lifetime = 900,
                           hscale = { type = 1, param = 0, data = { 0, 1.4, 1.4, 300, 1, 1, 900, 1, 1 } } }
text("nt_a33_hint", "font_small", 0, -46, "Click to go on", brown)
group("a33_button_main", 512, 600, { "nt_a33_hint" })
button("a33_ok", 0, 0, "OK")
fade("a33_ok_app", 0, 255, 300)
fade("a33_ok_dis", 255, 0, 300)
SOUNDS.mapresult_block_app = { "gen\\sounds\\city_build_bell_2.wav", 0, false, 60 }

------------------------------------------------------------------ window 43

pic("a43_scroll_pic", "a43_scroll", 0, 0)
group("a43_win_normal", 512, 384, { "a43_scroll_pic" })
pic("a43_win_logo", "a43_logo", 0, -270)
text("nt_a43_counter", "font_small", 0, 170, "", ink)
button("a43_prev", -220, 220, "Previous")
button("a43_ok", 0, 220, "OK")
button("a43_next", 220, 220, "Next")
texts.a43_maphelp = { counter = "Page %1% of %2%" }

-- The map's pages; the game tables (data/game/tables/city_windows.lua)
-- list their node ids in showing order.
local map_pages = {
    page("a43_", "build", { "m_mill_1" }, "Buildings",
         "Press Build to see the places open for building. Rest the mouse on a sign to read what the building "
             .. "gives and costs, then buy it with the gold your levels have won.", 1.2),
    page("a43_", "res", { "a3_icon_food_big", }, "Food, defence, culture",
         "Every building yields food, defence or culture. The stars on the right show how well the city "
             .. "is supplied; a warning mark tells you what runs short."),
    page("a43_", "men", { "a3_man" }, "Inhabitants",
         "Each won level brings new people to the city. They work in the buildings and need food, "
             .. "safety and culture to be happy.", 2.5),
    page("a43_", "castle", { "m_castle_main" }, "The castle",
         "When enough people live in the city, the castle can grow. Click it to build the next part and "
             .. "celebrate with fireworks.", 0.55),
    page("a43_", "status", { "a3_status_3" }, "Town status",
         "The bar at the top counts your people towards the next town status. A new status opens new "
             .. "buildings for sale."),
}

------------------------------------------------------------------ window 44

pic("a44_scroll_pic", "a44_scroll", 0, 0)
group("a44_win_normal", 512, 384, { "a44_scroll_pic" })
pic("a44_win_logo", "a44_logo", 0, -300)
pic("a44_active", "a44_active", 0, 0)
FX.a44_active_app = { stopflags = 1, lifetime = 300,
                      color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255 } } }
text("nt_a44_counter", "font_small", 0, 190, "", ink)
button("a44_mode_1", -220, -220, "Modes")
button("a44_mode_2", 0, -220, "Elements")
button("a44_mode_3", 220, -220, "Heroes")
button("a44_prev", -220, 245, "Previous")
button("a44_ok", 0, 245, "OK")
button("a44_next", 220, 245, "Next")
texts.a44_gamehelp = { counter = "Page %1% of %2%" }

local function hero(h) return { "g_hero_" .. h .. "_but_active", "g_hero_" .. h .. "_face" } end
-- Six green chips around a red one, as on the board's hexagons, joined by
-- the arrows a dragged chain shows (direction 0 up, then clockwise).
local long_chain = { { "gf_chip_0", 0, 0 } }
do
    local cells = { { -53, -31 }, { -53, 31 }, { 0, 62 }, { 53, 31 }, { 53, -31 }, { 0, -62 } }
    local towards_next = { 3, 2, 1, 0, 5 }
    for _, c in ipairs(cells) do long_chain[#long_chain + 1] = { "gf_chip_1", c[1], c[2] } end
    for i, d in ipairs(towards_next) do
        long_chain[#long_chain + 1] = { "gf_arrow_" .. d .. "_1", cells[i][1], cells[i][2] }
    end
end
local game_pages = {
    mode_normal = page("a44_", "mode_normal", { "gf_chip_0" }, "Normal levels",
        "Drag a chain of three or more chips of one colour and let go to remove them. Finish the tasks "
            .. "before the time runs out."),
    mode_med = page("a44_", "mode_med", { "g_med_prometheus_full" }, "Medal levels",
        "Parts of a hero's medal lie in the field. Bring each part to the bottom row to collect it.", 0.7),
    mode_bonus = page("a44_", "mode_bonus", { "gf_coin_bundle" }, "Bonus levels",
        "No tasks, only time: gather as much gold as you can before the clock stops."),
    mode_puzzle = page("a44_", "mode_puzzle", { "gf_chip_3" }, "Puzzle levels",
        "No clock, but a number of moves. Plan every chain: the last move must finish the tasks."),
    el_coin = page("a44_", "el_coin", { "gf_coin" }, "Coins",
        "A chain that touches a coin puts its gold in your purse."),
    el_bunch = page("a44_", "el_bunch", { long_chain }, "Long chains",
        "The longer the chain, the more it scores. Very long chains leave a bomb or lightning behind."),
    el_lightning = page("a44_", "el_lightning", { "gf_bolt_0" }, "Lightning",
        "Lightning strikes along its line and removes every chip it meets.", 1.5),
    el_bomb = page("a44_", "el_bomb", { "gf_bomb" }, "Bombs",
        "Take a bomb into a chain and it bursts, clearing the chips around it."),
    el_time = page("a44_", "el_time", { "lf_icon_time" }, "Time",
        "Watch the clock: when it runs out before the tasks are done, the level is lost."),
    el_tile = page("a44_", "el_tile", { "gf_tile_1" }, "Tiles",
        "Some cells lie on coloured tiles. A chain over a tile wears one layer away; the task says how many to clear."),
    el_gem = page("a44_", "el_gem", { "gf_emerald_0" }, "Gems",
        "Gems fall with the chips. Lead them to the bottom row to collect them."),
    el_med = page("a44_", "el_med", { "g_med_prometheus_part_0" }, "Medal parts",
        "A medal part is collected at the bottom of the field. All parts make a hero's medal.", 0.7),
    el_chest = page("a44_", "el_chest", { "gf_chest" }, "Chests",
        "A chain next to a chest opens it and shows its prize."),
    el_trigger = page("a44_", "el_trigger", { "gf_trigger_0" }, "Triggers",
        "A trigger changes the chips of its colour when a chain reaches it."),
    el_phoenix = page("a44_", "el_phoenix", { "gf_feather" }, "Phoenix feathers",
        "Feathers are rare. The grandest buildings of the city need them."),
    el_monolith = page("a44_", "el_monolith", { "gf_monolith_0_0" }, "Monoliths",
        "A monolith breaks after several chains beside it."),
    el_monolithgem = page("a44_", "el_monolithgem", { "gf_monolith_1_0" }, "Monoliths with gems",
        "Break this monolith and the gem inside falls free."),
    el_megamonolith = page("a44_", "el_megamonolith", { "gf_megamonolith" }, "Great monoliths",
        "The great monolith covers several cells and needs many blows.", 1.4),
    el_lock = page("a44_", "el_lock", { "gf_lock_1" }, "Locks",
        "A locked chip cannot move. Use it in a chain to break the lock."),
    el_blackchip = page("a44_", "el_blackchip", { "gf_chip_black_0" }, "Dark chips",
        "Dark chips join chains of their colour, but only with a chip of that colour beside them."),
    el_stone = page("a44_", "el_stone", { "gf_stone_0" }, "Stones",
        "Stones block the field. Chains beside them crack them to dust."),
    el_door = page("a44_", "el_door", { "gf_door_1" }, "Keys and doors",
        "Bring a key to the bottom to open the door of its metal."),
    hero_zeus = page("a44_", "hero_zeus", hero("zeus"), "Zeus",
        "Zeus throws lightning into the field. Charge him with chains of his colour."),
    hero_prometheus = page("a44_", "hero_prometheus", hero("prometheus"), "Prometheus",
        "Prometheus sets chips on fire and burns a way through the field."),
    hero_athena = page("a44_", "hero_athena", hero("athena"), "Athena",
        "Athena's wisdom turns chips to her colour for a long chain."),
    hero_poseidon = page("a44_", "hero_poseidon", hero("poseidon"), "Poseidon",
        "Poseidon's wave washes a whole row away."),
    hero_cyclop = page("a44_", "hero_cyclop", hero("cyclop"), "The Cyclops",
        "The Cyclops hurls boulders that smash stones and monoliths."),
    hero_heracles = page("a44_", "hero_heracles", hero("heracles"), "Heracles",
        "Heracles swings his club at the hardest elements of the field."),
    hero_odysseus = page("a44_", "hero_odysseus", hero("odysseus"), "Odysseus",
        "Odysseus' spear flies straight and strikes where you aim."),
    hero_aphrodite = page("a44_", "hero_aphrodite", hero("aphrodite"), "Aphrodite",
        "Aphrodite charms the chips, and a chain of hearts lasts longer."),
}

------------------------------------------------------------------ window 47

pic("a47_scroll_pic", "a47_scroll", 0, 0)
group("a47_win_normal", 512, 384, { "a47_scroll_pic" })
pic("a47_win_logo", "a47_logo", 0, -190)
text("nt_a47_text_1", "font_large", 0, -20, "", ink, { max_width = 520 })
button("a47_ok", 0, 130, "OK")
