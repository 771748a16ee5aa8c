-- The level screen's hero slots and medal show: pictures from the atlases
-- that art/hero_slots_art.lua draws, the slot's nodes and their effects,
-- the hover descriptions, the aiming cursor, sounds and texts. Times in
-- milliseconds, colours 0..255 {alpha, red, green, blue}.

local white = { 255, 255, 255, 255 }
local data = NodeData
local curve = StepCurve

AtlasPictures("g_hero", 110)
AtlasPictures("g_med", 101)

local function node(id, img, x, y, extra)
    NODES[id] = { type = img and 1 or 0, id = id, image = img, node_data = data(x or 0, y or 0) }
    for k, v in pairs(extra or {}) do NODES[id][k] = v end
end
local function text(id, font, x, y, color, extra)
    NODES[id] = { type = 4, id = id, font = font, h_al = 1, v_al = 1, text = "",
                  node_data = data(x, y, { color = color or white }) }
    for k, v in pairs(extra or {}) do NODES[id][k] = v end
end
local function fade(id, ms, from, to)
    FX[id] = { stopflags = 1, lifetime = ms, color_a = curve(0, from, ms, to) }
end
-- Shows once and fades: the marks, glows and bursts a slot copies in.
local function flash(id, ms, grow)
    FX[id] = { stopflags = 1, lifetime = ms, color_a = curve(0, 0, ms * 0.2, 255, ms, 0),
               hscale = curve(0, 1, ms, grow), vscale = curve(0, 1, ms, grow) }
end
local function slide(id, speed)
    FX[id] = { stopflags = 2, motion = { type = 1 },
               velocity = { type = 1, param = 1, data = { 0, speed, speed, 70, speed, speed, 100, speed / 4, speed / 4 } } }
end

-- The slot ----------------------------------------------------------------------

node("g_hero_back", "g_hero_back")
node("g_hero_ring", "g_hero_ring")
for r = 1, 3 do
    for n = 1, 10 do node("g_hero_fill_" .. r .. "_" .. n, "g_hero_fill_" .. r .. "_" .. n) end
    node("g_hero_spot_passive_" .. r, "g_hero_spot_passive_" .. r)
    node("g_hero_spot_active_" .. r, "g_hero_spot_active_" .. r)
    node("g_hero_spot_reminder_" .. r, "g_hero_spot_glow_" .. r, 0, 0, { fx = "g_hero_spot_reminder" })
    node("g_hero_spot_fire_" .. r, "g_hero_spot_glow_" .. r, 0, 0, { fx = "g_hero_spot_fire" })
end
node("g_hero_but_cover", "g_hero_button_cover")
node("g_hero_rank_1_fx", "g_hero_glow", 0, 0, { fx = "g_hero_rank_fx" })
node("g_hero_rank_23_fx", "g_hero_halo", 0, 0, { fx = "g_hero_rank_fx" })
node("g_hero_rank_full_anim", "g_hero_halo", 0, 0, { fx = "g_hero_rank_full" })
node("g_hero_rank_done", "g_hero_glow", 0, 0, { fx = "g_hero_rank_done" })
for _, hero in ipairs({ "zeus", "prometheus", "athena", "poseidon", "cyclop", "heracles", "odysseus", "aphrodite" }) do
    for _, part in ipairs({ "but_passive", "but_active", "but_down", "face" }) do
        node("g_hero_" .. hero .. "_" .. part, "g_hero_" .. hero .. "_" .. part)
    end
    node("g_int_hero_flychip_" .. hero, "g_hero_" .. hero .. "_chip")
end

slide("g_int_hero_show", 700)
slide("g_int_hero_hide", 700)
fade("g_int_hero_active_app", 300, 0, 255)
fade("g_int_hero_active_dis", 400, 255, 0)
fade("g_hero_spot_active_app", 300, 0, 255)
fade("g_int_hero_cover1_app", 150, 0, 255)
fade("g_int_hero_cover1_dis", 150, 255, 0)
fade("g_int_hero_down_app", 80, 0, 255)
FX.g_hero_but_passive_add = { stopflags = 1, lifetime = 250, hscale = curve(0, 1.15, 250, 1), vscale = curve(0, 1.15, 250, 1) }
flash("g_hero_spot_reminder", 900, 2.2)
flash("g_hero_spot_fire", 600, 3)
flash("g_hero_rank_fx", 700, 1.6)
flash("g_hero_rank_full", 1200, 1.1)
flash("g_hero_rank_done", 1000, 2)
-- A chip flies to the slot, a little faster the farther it has to go.
FX.g_int_hero_flychip = { stopflags = 2, lifetime = 3000, motion = { type = 1 },
                          velocity = { type = 1, param = 1, data = { 0, 500, 500, 100, 1100, 1100 } },
                          color_a = { type = 1, param = 1, data = { 0, 120, 120, 15, 255, 255 } } }

-- Aiming a hero that waits for its target.
node("g_hero_aim", "g_hero_aim")
CURSOR.cursor_hero_aim = { node = "g_hero_aim" }

-- Hover descriptions: a title and a line for each state of each hero.
local names = {
    zeus = "Zeus", prometheus = "Prometheus", athena = "Athena", poseidon = "Poseidon", cyclop = "The Cyclops",
    heracles = "Heracles", odysseus = "Odysseus", aphrodite = "Aphrodite",
}
local powers = {
    zeus = "swaps chips about the board", prometheus = "burns the chips you aim at",
    athena = "strikes what your tasks need", poseidon = "washes stones away",
    cyclop = "breaks monoliths and locks", heracles = "clubs a group of one colour",
    odysseus = "wins you more time", aphrodite = "showers the board with coins",
}
local states = {
    _cover_0 = "Collect his chips to charge him", _cover_1 = "Charged: click to use - %s",
    _cover_2 = "Charged twice: click - %s", _cover_3 = "Fully charged: click - %s",
    _click = "Not charged yet: collect chips of his colour", _click_notarget = "Nothing on the board to strike",
}
for hero, name in pairs(names) do
    for state, line in pairs(states) do
        local id = "g_hero_cover_" .. hero .. state
        text(id .. "_title", "font_large", 125, 22, { 255, 255, 226, 160 }, { text = name })
        text(id .. "_line", "font_small", 125, 50, white, { text = string.format(line, powers[hero]) })
        NODES[id] = { type = 0, id = id, node_data = data(0, 0), children = { id .. "_title", id .. "_line" } }
    end
end

local function sound(id, file, volume)
    SOUNDS[id] = { "gen\\sounds\\" .. file .. ".wav", 0, false, volume }
end
sound("g_hero_chip_fly", "button_cover", 40)
sound("g_hero_rank_1", "trans_cloud_end", 70)
sound("g_hero_rank_23", "trans_cloud_end", 85)
for rank = 1, 3 do sound("g_hero_zeus_fire_" .. rank, "g_lightning", 60 + 10 * rank) end
sound("g_hero_odysseus_fire", "trans_cloud_start", 80)
if not SOUNDS.menu_cover then sound("menu_cover", "button_cover", 60) end

-- The medal show --------------------------------------------------------------

node("g_med_main", "g_med_frame", 0, 0)
node("g_med_ring", "g_med_ring")
-- Each chapter's medal, part by part (art/hero_slots_art.lua draws them).
for _, medal in ipairs(dofile("data/shared/medals.lua")) do
    local hero = medal.hero
    for k = 0, medal.parts - 1 do
        local id = "g_med_" .. hero .. "_" .. k
        node(id .. "_place", "g_med_" .. hero .. "_part_" .. k)
        node(id .. "_start", "g_med_" .. hero .. "_piece")
        node(id .. "_add", "g_med_" .. hero .. "_piece")
        node(id .. "_gf", "g_med_" .. hero .. "_piece", 0, 0, { node_data = data(0, 0, { hscale = 0.9, vscale = 0.9 }) })
    end
    node("g_med_" .. hero .. "_full", "g_med_" .. hero .. "_full")
end
node("g_med_complete_main", "g_med_flash", 0, 0, { node_data = data(0, 0, { hscale = 2.4, vscale = 2.4 }) })
node("g_med_part_place", "g_med_flash")
text("nt_g_med_title", "font_title", 512, 520, { 255, 255, 226, 160 })
text("nt_g_med_desc", "font_small", 512, 572, white, { max_width = 560 })
text("nt_g_med_continue", "font_small", 512, 660, { 255, 240, 220, 170 }, { text = "Click to continue" })

-- The piece flies from the board's bottom to the panel's corner; from the
-- left half it swings out to the right first, from the right half to the left.
FX.g_med_add_right = { stopflags = 2, lifetime = 3000, pos = { 0, 0, 60, 40 },
                       motion = { type = 4, data = { rmin = 0.2, rmax = 0.3, angle_dir = 30, angle_spread = 20 } },
                       velocity = curve(0, 700) }
FX.g_med_add_left = { stopflags = 2, lifetime = 3000, pos = { 0, 0, 60, 40 },
                      motion = { type = 4, data = { rmin = 0.2, rmax = 0.3, angle_dir = 150, angle_spread = 20 } },
                      velocity = curve(0, 700) }
FX.g_med_start = { stopflags = 2, lifetime = 2500, pos = { 60, 40, 512, 330 }, motion = { type = 1 },
                   velocity = curve(0, 700), hscale = curve(0, 1, 800, 2.2), vscale = curve(0, 1, 800, 2.2) }
slide("g_med_app", 900)
FX.g_med_placed = { stopflags = 1, lifetime = 400, hscale = curve(0, 1.06, 400, 1), vscale = curve(0, 1.06, 400, 1) }
fade("g_med_full_app", 600, 0, 255)
flash("g_med_complete_main", 1200, 1.5)
flash("g_med_part_place", 800, 1.8)
FX.g_med_dis = { stopflags = 1, lifetime = 600, color_a = curve(0, 255, 600, 0), hscale = curve(0, 1, 600, 0.6),
                 vscale = curve(0, 1, 600, 0.6) }
for _, id in ipairs({ "g_med_title_close_app", "g_med_desc_close_app", "g_med_title_complete_app",
                      "g_med_desc_complete_app", "g_med_continue_app" }) do
    fade(id, 500, 0, 255)
end
for _, id in ipairs({ "g_med_title_close_change", "g_med_desc_close_change", "g_med_title_complete_dis",
                      "g_med_desc_complete_dis", "g_med_title_close_dis", "g_med_desc_close_dis",
                      "g_med_continue_dis" }) do
    fade(id, 400, 255, 0)
end

sound("g_med_add", "button_click", 80)
sound("g_med_main_app", "trans_cloud_start", 70)
sound("g_med_start", "button_cover", 70)
sound("g_med_land", "trans_cloud_end", 85)
sound("g_med_main_full", "trans_cloud_end", 95)
sound("g_med_main_dis", "trans_cloud_start", 60)

texts.g_med = {
    title_close = "A medal piece!",
    desc_close = "One more piece of the medal is in its place.",
    title_prometheus = "The Medal of Prometheus",
    title_athena = "The Medal of Athena",
    title_poseidon = "The Medal of Poseidon",
    title_cyclop = "The Medal of the Cyclops",
    title_heracles = "The Medal of Heracles",
    title_odysseus = "The Medal of Odysseus",
    title_aphrodite = "The Medal of Aphrodite",
    title_player = "The Founder's Medal",
    desc_complete = "The medal is whole. Its hero now waits for you on the hero wall.",
}
