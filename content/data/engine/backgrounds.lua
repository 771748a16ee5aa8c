-- The level backgrounds' pictures, nodes, effects and ambient sounds. Which
-- of them a level shows, and where the effects run, is in its background
-- file (config_gamedata/g_back/<name>.lua). The pictures are drawn by
-- tools/art from art/backgrounds.lua; the clouds borrow the transition's
-- puffs (group 0, always loaded).
-- Texture groups: 120 the temple hill (both zeus backdrops), 121 its day
-- sky, 122 its night sky, 124 the meadow, 125 the coast; 126 the pieces the
-- later ones share, 127 the bay, 128 the titan, 129 the volcano, 130 the
-- cave, 131 the workshop, 132 the sea god's hall, 133 the sunken ship, 134
-- the festive city.

local pictures = {}
local function texture(id, group)
    TEXTURES[id] = { file = "gen\\art\\" .. id .. ".png", id = group }
    pictures[#pictures + 1] = id
end
for _, id in ipairs({ "gb4_sun", "gb4_moon", "gb4_temple", "gb4_tree_big", "gb4_tree_small", "gb4_leaf", "gb4_star",
                      "gb4_star_blink", "gb4_trail" }) do
    texture(id, 120)
end
texture("gb4_day_back", 121)
texture("gb4_night_back", 122)
for _, id in ipairs({ "gb7_back", "gb7_cover", "gb7_columns", "gb7_grass", "gb7_poppies", "gb7_fern", "gb7_fog",
                      "gb7_petal" }) do
    texture(id, 124)
end
for _, id in ipairs({ "gb9_back", "gb9_sea", "gb9_foam", "gb9_shadow", "gb9_stones", "gb9_cloudbig", "gb9_cliff",
                      "gb9_trees" }) do
    texture(id, 125)
end

local function whole(id, tex, hot)
    IMAGES[id] = {
        name = id, tex = tex or id, texture_bounded = true, blend_mode = 2,
        hot_spot = hot or { 0, 0 }, hot_stop_relative = hot ~= nil,
    }
end
for _, id in ipairs(pictures) do whole(id) end
-- Pictures turned or swaying about their middle.
whole("gb4_leaf_mid", "gb4_leaf", { 0.5, 0.5 })
whole("gb4_star_mid", "gb4_star", { 0.5, 0.5 })
whole("gb9_foam_mid", "gb9_foam", { 0.5, 0.5 })
-- Frame strips, played by frame clocks: the blinking star and the turning
-- petal.
IMAGES.gb4_star_blink_frames = {
    name = "gb4_star_blink_frames", tex = "gb4_star_blink", x = 0, y = 0, w = 32, h = 32, frames = 8,
    hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2,
}
IMAGES.gb7_petal_frames = {
    name = "gb7_petal_frames", tex = "gb7_petal", x = 0, y = 0, w = 16, h = 16, frames = 8,
    hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2,
}
-- Swinging back and forth through the frames, each frame shown for a
-- random time between the two given (ms).
local function swing(id, first, short, long)
    COUNTER[id] = { 1, 0, 0, 7, first, -10000, 0, 1, true, short, long, 1000, 100 }
end
for i = 1, 3 do swing("gb4_star_blink_" .. i, (i * 3) % 8, 60 + i * 30, 160 + i * 40) end
for i = 1, 3 do swing("gb7_petal_" .. i, (i * 5) % 8, 140 + i * 40, 260 + i * 50) end

-- Cloud puffs measured from their corner, as the cloud layers cut them.
for i = 1, 3 do whole("gb_cloud_" .. i, "trans_cloud_" .. i) end

local function data(x, y, extra)
    local d = { x = x, y = y, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 }, layer = 0 }
    for k, v in pairs(extra or {}) do d[k] = v end
    return d
end
local function node(id, image, x, y, extra, fx)
    NODES[id] = { type = 1, id = id, image = image, node_data = data(x, y, extra), fx = fx }
end

local constant = ConstantCurve

-- Travelling effects: along the path from start to end, fading in and out.
local function travel(speed, a, r, g, b, extra)
    local fx = {
        stopflags = 2,
        motion = { type = 1 },
        velocity = constant(speed),
        color_a = { type = 1, param = 1, data = { 0, 0, 0, 15, a, a, 80, a, a, 100, 0, 0 } },
        color_r = constant(r), color_g = constant(g), color_b = constant(b),
    }
    for k, v in pairs(extra or {}) do fx[k] = v end
    return fx
end
-- A cloud's drift: steady speed and tint for the whole crossing.
local function drift(speed, a, r, g, b)
    return {
        stopflags = 2,
        motion = { type = 1 },
        velocity = constant(speed),
        color_a = constant(a), color_r = constant(r), color_g = constant(g), color_b = constant(b),
    }
end

-- Zeus, the temple hill. Day and night share the hill's nodes; the files
-- choose the back node and the temple's tint by id.
node("gb4_day_back", "gb4_day_back", 0, 0)
node("gb4_night_back", "gb4_night_back", 0, 0)
node("gb4_sun", "gb4_sun", 730, 40)
node("gb4_moon", "gb4_moon", 160, 50)
node("gb4_temple_day", "gb4_temple", 302, 302)
node("gb4_temple_night", "gb4_temple", 302, 302, { color = { 255, 120, 132, 176 } })
local function tree(id, image, x, y, night)
    node(id, image, x, y, night and { color = { 255, 70, 84, 104 } } or nil)
end
local big = { { 150, 270 }, { 236, 300 }, { 770, 284 }, { 860, 262 }, { 40, 330 }, { 940, 330 } }
local small = { { 290, 380 }, { 630, 396 }, { 720, 384 }, { 90, 420 }, { 540, 410 }, { 860, 420 } }
for i, p in ipairs(big) do
    tree("gb4_tree_big_day_" .. i, "gb4_tree_big", p[1], p[2])
    tree("gb4_tree_big_night_" .. i, "gb4_tree_big", p[1], p[2], true)
end
for i, p in ipairs(small) do
    tree("gb4_tree_small_day_" .. i, "gb4_tree_small", p[1], p[2])
    tree("gb4_tree_small_night_" .. i, "gb4_tree_small", p[1], p[2], true)
end
-- Twelve blinking stars over the night sky, on three beats.
local stars = { { 90, 60 }, { 320, 40 }, { 420, 110 }, { 560, 60 }, { 700, 130 }, { 820, 50 }, { 950, 110 },
                { 260, 170 }, { 480, 200 }, { 620, 230 }, { 880, 200 }, { 40, 200 } }
for i, p in ipairs(stars) do
    local id = "gb4_star_blink_" .. i
    NODES[id] = { type = 2, id = id, image = "gb4_star_blink_frames", counter = "gb4_star_blink_" .. (i % 3 + 1),
                  node_data = data(p[1], p[2]) }
end
-- Star surfs: shooting stars (big) and faint twinkles (small).
NODES.gb4_star_shoot_1 = { type = 1, id = "gb4_star_shoot_1", image = "gb4_trail", node_data = data(0, 0, { angle = 20 }) }
FX.gb4_star_shoot_1 = travel(520, 230, 255, 255, 255, { angle = constant(20) })
node("gb4_star_twinkle_1", "gb4_star_mid", 0, 0)
FX.gb4_star_twinkle_1 = {
    stopflags = 1, lifetime = 2400,
    hscale = constant(0.4),
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 1200, 210, 210, 2400, 0, 0 } },
}
-- Olive leaves falling and turning.
node("gb4_leaf_1", "gb4_leaf_mid", 0, 0)
node("gb4_leaf_2", "gb4_leaf_mid", 0, 0, { hscale = 0.7, vscale = 0.7 })
FX.gb4_leaf_fall_1 = travel(45, 255, 255, 255, 255, { angle = { type = 1, param = 0, data = { 0, 0, 0, 8000, 720, 720 } } })
FX.gb4_leaf_fall_2 = travel(60, 255, 230, 240, 200,
                            { angle = { type = 1, param = 0, data = { 0, 0, 0, 8000, -540, -540 } }, hscale = constant(0.7) })
node("gb4_cloud_up_1", "gb_cloud_1", 0, 0)
node("gb4_cloud_up_2", "gb_cloud_3", 0, 0)
node("gb4_mist_1", "gb_cloud_2", 0, 0)
FX.gb4_cloud_day = drift(10, 200, 255, 255, 255)
FX.gb4_cloud_night = drift(8, 110, 120, 130, 170)
FX.gb4_mist_day = drift(14, 80, 250, 250, 240)
FX.gb4_mist_night = drift(12, 70, 110, 130, 150)

-- The meadow.
node("gb7_back", "gb7_back", 0, 0)
node("gb7_cover", "gb7_cover", 0, 360)
node("gb7_columns", "gb7_columns", 0, 0)
node("gb7_grass", "gb7_grass", 0, 620)
node("gb7_plant_1", "gb7_poppies", 30, 560)
node("gb7_fog", "gb7_fog", 0, 430)
node("gb7_plant_2", "gb7_fern", 820, 600)
node("gb7_plant_3", "gb7_poppies", 640, 610, { hscale = 0.7, vscale = 0.7 })
-- Petals hanging in the air, turning slowly and glinting.
local petals = { { 120, 300, { 255, 255, 210, 220 } }, { 260, 240, { 255, 255, 240, 160 } },
                 { 430, 330, { 255, 255, 255, 255 } }, { 600, 270, { 255, 250, 190, 210 } },
                 { 760, 320, { 255, 255, 230, 140 } }, { 900, 250, { 255, 255, 255, 255 } } }
for i, p in ipairs(petals) do
    local id = "gb7_petal_" .. i
    NODES[id] = { type = 2, id = id, image = "gb7_petal_frames", counter = "gb7_petal_" .. (i % 3 + 1),
                  node_data = data(p[1], p[2], { color = p[3] }) }
end
node("gb7_cloud_1", "gb_cloud_1", 0, 0)
node("gb7_cloud_2", "gb_cloud_2", 0, 0)
FX.gb7_cloud_slow = drift(9, 220, 255, 255, 255)
FX.gb7_cloud_fast = drift(15, 180, 250, 246, 236)

-- The coast.
node("gb9_back", "gb9_back", 0, 0)
node("gb9_sea", "gb9_sea", 0, 430)
node("gb9_wave1_1", "gb9_foam_mid", 0, 0)
node("gb9_wave1_2", "gb9_foam_mid", 0, 0, { hscale = 0.6 })
node("gb9_wave2_1", "gb9_foam_mid", 0, 0)
FX.gb9_wave1_1 = travel(22, 200, 255, 255, 255, { hscale = constant(1.0) })
FX.gb9_wave1_2 = travel(30, 170, 240, 248, 255, { hscale = constant(0.6) })
FX.gb9_wave2_1 = travel(14, 120, 220, 234, 250, { hscale = constant(0.5), vscale = constant(0.6) })
node("gb9_shadow_1", "gb9_shadow", 200, 430, { hscale = 1.6, vscale = 1.4 })
node("gb9_shadow_2", "gb9_shadow", 710, 668, { hscale = 1.5, vscale = 0.7 })
node("gb9_stones", "gb9_stones", 700, 560)
node("gb9_cloudbig", "gb9_cloudbig", 0, 0)
node("gb9_cover_1", "gb9_cliff", 0, 208)
node("gb9_trees", "gb9_trees", 20, 0)
node("gb9_cloud_1", "gb_cloud_3", 0, 0)
node("gb9_cloud_2", "gb_cloud_1", 0, 0)
FX.gb9_cloud_warm = drift(11, 170, 255, 226, 200)
FX.gb9_cloud_rose = drift(7, 150, 246, 200, 196)

-- Ambient sounds, played now and then by the background's loop.
for _, id in ipairs({ "gb_birds_1", "gb_birds_2", "gb_wind", "gb_surf", "gb_crickets", "gb_bubbles", "gb_crackle",
                      "gb_drip" }) do
    SOUNDS[id] = { "gen\\sounds\\" .. id .. ".wav", 0, false, 55 }
end

-- The later backgrounds: the bay with boats (by day and at dusk), the titan,
-- the town under the volcano, the cave, the workshop, the sea god's hall, the
-- sunken ship and the festive city of the bonus levels.
local groups = {
    [126] = { "gbx_blink", "gbx_bubble", "gbx_ray", "gbx_mote", "gbx_ripple", "gbx_fog" },
    [127] = { "gb1_back", "gb1_back_blue", "gb1_coast", "gb1_boat_1", "gb1_boat_2", "gb1_boat_3" },
    [128] = { "gb3_back", "gb3_sun", "gb3_cloud", "gb3_earth", "gb3_atlant", "gb3_tree", "gb3_bush", "gb3_leaf" },
    [129] = { "gb6_back", "gb6_light", "gb6_cover", "gb6_window", "gb6_lava", "gb6_smoke", "gb6_grass_all",
              "gb6_cloud_down" },
    [130] = { "gb8_back", "gb8_cover_1", "gb8_cover_2", "gb8_cover_3", "gb8_fog", "gb8_tree", "gb8_fire", "gb8_par",
              "gb8_dragon", "gb8_light_global" },
    [131] = { "gb10_back", "gb10_cover_1", "gb10_smoke", "gb10_gem", "gb10_dust", "gb10_ray_global", "gb10_cover_2" },
    [132] = { "gb11_back", "gb11_cover_1", "gb11_cover_2", "gb11_blink", "gb11_alga_1", "gb11_alga_2", "gb11_alga_3",
              "gb11_cover_3" },
    [133] = { "gb12_back", "gb12_cover_1", "gb12_ship", "gb12_sail" },
    [134] = { "gb13_back", "gb13_cover", "gb13_window", "gb13_water", "gb13_build", "gb13_tree", "gb13_leaf" },
}
for group, ids in pairs(groups) do
    for _, id in ipairs(ids) do
        texture(id, group)
        whole(id)
    end
end
for _, id in ipairs({ "gbx_bubble", "gbx_ray", "gbx_mote", "gbx_ripple", "gb3_leaf", "gb1_boat_1", "gb1_boat_2",
                      "gb1_boat_3", "gb11_alga_1", "gb11_alga_2", "gb11_alga_3", "gb12_sail", "gb6_window",
                      "gb13_window", "gb10_gem", "gb8_fire", "gb8_par", "gb11_blink" }) do
    whole(id .. "_mid", id, { 0.5, 0.5 })
end
-- The blinking glow: eight frames played back and forth by frame clocks.
IMAGES.gbx_blink_frames = {
    name = "gbx_blink_frames", tex = "gbx_blink", x = 0, y = 0, w = 32, h = 32, frames = 8,
    hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2,
}
for i = 1, 3 do swing("gbx_blink_" .. i, (i * 3) % 8, 50 + i * 30, 150 + i * 50) end

local function blink(id, x, y, colour, scale)
    NODES[id] = { type = 2, id = id, image = "gbx_blink_frames", counter = "gbx_blink_" .. (#id % 3 + 1),
                  node_data = data(x, y, { color = colour, hscale = scale or 1, vscale = scale or 1 }) }
end

local curve = StepCurve
-- Looping effects of standing nodes: a sway, a pulse of light, a flicker.
local function sway(period, degrees)
    return { stopflags = 1, lifetime = period, restarts = -1,
             angle = curve(0, -degrees, period / 2, degrees, period, -degrees) }
end
local function pulse(period, low, high)
    return { stopflags = 1, lifetime = period, restarts = -1, color_a = curve(0, low, period / 2, high, period, low) }
end
FX.gb_sway_slow = sway(6000, 3)
FX.gb_sway_fast = sway(3200, 5)
FX.gb_rock = sway(4400, 2)
FX.gb_pulse_slow = pulse(4000, 120, 255)
FX.gb_pulse_fast = pulse(1400, 170, 255)
FX.gb_flicker = { stopflags = 1, lifetime = 900, restarts = -1,
                  color_a = curve(0, 230, 200, 255, 380, 190, 600, 250, 900, 230) }

-- Cloud nodes over the transition's puffs.
local function cloud_node(id, puff, scale)
    node(id, "gb_cloud_" .. puff, 0, 0, { hscale = scale or 1, vscale = scale or 1 })
end

-- Shared travellers: a ripple on the water, a bubble rising, a light shaft
-- sliding, a mote drifting.
node("gbx_ripple_1", "gbx_ripple_mid", 0, 0)
node("gbx_bubble_1", "gbx_bubble_mid", 0, 0)
node("gbx_bubble_2", "gbx_bubble_mid", 0, 0, { hscale = 0.6, vscale = 0.6 })
node("gbx_ray_1", "gbx_ray_mid", 0, 0)
node("gbx_mote_1", "gbx_mote_mid", 0, 0)
FX.gbx_ripple_1 = travel(10, 190, 255, 255, 255)
FX.gbx_ripple_dark_1 = travel(8, 120, 40, 70, 100)
FX.gbx_bubble_1 = travel(40, 220, 230, 248, 255)
FX.gbx_bubble_2 = travel(28, 180, 210, 240, 255, { hscale = constant(0.6), vscale = constant(0.6) })
FX.gbx_ray_1 = travel(6, 150, 230, 250, 255)
FX.gbx_mote_1 = travel(12, 200, 255, 240, 200)

-- The bay. The sky and sea, and the far shore, roll slowly sideways; the
-- dusk file tints the shore.
node("gb1_back", "gb1_back", 0, 0)
node("gb1_back_blue", "gb1_back_blue", 0, 0)
node("gb1_coast", "gb1_coast", 0, 0)
node("gb1_coast_dusk", "gb1_coast", 0, 0, { color = { 255, 150, 120, 150 } })
local boats = { { 140, 560, 1 }, { 860, 520, 2 }, { 300, 420, 3 }, { 760, 400, 3 }, { 930, 640, 1 },
                { 60, 470, 2 } }
for i, b in ipairs(boats) do
    node("gb1_boat_" .. i, "gb1_boat_" .. b[3] .. "_mid", b[1], b[2], nil, i % 2 == 0 and "gb_rock" or "gb_sway_slow")
    node("gb1_boat_dusk_" .. i, "gb1_boat_" .. b[3] .. "_mid", b[1], b[2], { color = { 255, 200, 160, 170 } },
         i % 2 == 0 and "gb_rock" or "gb_sway_slow")
end
cloud_node("gb1_cloud_1", 1)
cloud_node("gb1_cloud_2", 3, 0.8)
FX.gb1_cloud_day = drift(9, 210, 255, 255, 255)
FX.gb1_cloud_dusk = drift(7, 170, 240, 170, 170)

-- The titan.
node("gb3_back", "gb3_back", 0, 0)
node("gb3_sun_high", "gb3_sun", 780, 30)
node("gb3_sun_low", "gb3_sun", 90, 250, { color = { 255, 255, 210, 170 } })
node("gb3_cloud_up_1", "gb3_cloud", 620, 10, { color = { 210, 255, 255, 255 } }, "gb_pulse_slow")
node("gb3_cloud_up_2", "gb3_cloud", 40, 120, { hscale = 0.8, vscale = 0.8 })
node("gb3_cloud_up_3_1", "gb3_cloud", 300, 200, { hscale = 0.6, vscale = 0.6, color = { 180, 255, 240, 230 } })
node("gb3_cloud_up_3_2", "gb3_cloud", 760, 230, { hscale = 0.7, vscale = 0.6, color = { 180, 255, 236, 220 } })
node("gb3_cloud_down", "gb3_cloud", 420, 330, { hscale = 1.4, vscale = 0.7, color = { 140, 255, 230, 210 } })
node("gb3_earth", "gb3_earth", 0, 468)
node("gb3_atlant", "gb3_atlant", 362, 220)
node("gb3_tree_left", "gb3_tree", 20, 400)
node("gb3_tree_right", "gb3_tree", 790, 390)
for i, p in ipairs({ { 60, 640 }, { 820, 650 }, { 240, 600 }, { 660, 600 } }) do
    node("gb3_bush_" .. i, "gb3_bush", p[1], p[2])
end
node("gb3_fog_1", "gbx_fog", 0, 0, { color = { 160, 255, 236, 214 } })
node("gb3_fog_2", "gbx_fog", 0, 0, { color = { 120, 255, 246, 230 }, vscale = 0.7 })
cloud_node("gb3_cloud_med_1", 2, 0.9)
cloud_node("gb3_cloud_med_2", 1, 0.7)
FX.gb3_cloud_med = drift(8, 170, 255, 236, 214)
node("gb3_leaf_1", "gb3_leaf_mid", 0, 0)
FX.gb3_leaf_1 = travel(40, 255, 255, 255, 255, { angle = { type = 1, param = 0, data = { 0, 0, 0, 9000, 600, 600 } } })

-- The town under the volcano.
node("gb6_back", "gb6_back", 0, 0)
node("gb6_light", "gb6_light", 312, 60, nil, "gb_pulse_slow")
node("gb6_cover", "gb6_cover", 0, 508)
local windows = { { 150, 630 }, { 205, 630 }, { 178, 668 }, { 800, 622 }, { 860, 622 }, { 830, 662 }, { 300, 676 },
                  { 380, 676 }, { 520, 676 }, { 640, 676 }, { 700, 676 }, { 950, 670 } }
for i, p in ipairs(windows) do node("gb6_window_" .. i, "gb6_window_mid", p[1], p[2], nil, "gb_flicker") end
node("gb6_lava", "gb6_lava", 400, 244, nil, "gb_pulse_fast")
node("gb6_smoke", "gb6_smoke", 380, -150, { color = { 220, 255, 255, 255 } }, "gb_sway_slow")
node("gb6_grass_all", "gb6_grass_all", 0, 668)
node("gb6_cloud_down", "gb6_cloud_down", 0, 0)
cloud_node("gb6_cloud_1", 1)
cloud_node("gb6_cloud_2", 3, 1.3)
cloud_node("gb6_cloud_3", 2, 0.6)
FX.gb6_cloud_ash = drift(7, 170, 110, 90, 96)
FX.gb6_cloud_glow = drift(11, 150, 230, 140, 100)

-- The cave.
node("gb8_back", "gb8_back", 0, 0)
node("gb8_mist", "gbx_fog", 0, 0, { color = { 90, 200, 170, 150 } })
cloud_node("gb8_cloud_1", 2, 1.2)
FX.gb8_cloud_smoke = drift(5, 90, 120, 100, 96)
node("gb8_cover_1", "gb8_cover_1", 0, 0)
node("gb8_fog_1", "gb8_fog", 0, 300)
for i, p in ipairs({ { 40, 340, 1 }, { 150, 400, 0.7 }, { 780, 360, 0.9 }, { 900, 420, 0.6 }, { 960, 320, 1.1 } }) do
    node("gb8_tree_" .. i, "gb8_tree", p[1], p[2], { hscale = p[3], vscale = p[3] })
end
node("gb8_cover_2", "gb8_cover_2", 0, 508)
node("gb8_fog_2", "gb8_fog", 0, 560, { color = { 200, 255, 255, 255 } })
node("gb8_cover_3", "gb8_cover_3", 0, 588)
node("gb8_fire", "gb8_fire_mid", 110, 640, nil, "gb_flicker")
node("gb8_par_1", "gb8_par_mid", 110, 650, nil, "gb_pulse_fast")
node("gb8_dragon", "gb8_dragon", 600, 540)
node("gb8_light_global", "gb8_light_global", 0, 0)

-- The workshop.
node("gb10_back", "gb10_back", 0, 0)
node("gb10_cover_1", "gb10_cover_1", 0, 0)
node("gb10_smoke_1", "gb10_smoke", 700, 220, { color = { 200, 255, 255, 255 } }, "gb_sway_slow")
for i, p in ipairs({ { 120, 536 }, { 880, 530 }, { 930, 540 } }) do
    node("gb10_gem_" .. i, "gb10_gem_mid", p[1], p[2], nil, i == 2 and "gb_pulse_slow" or "gb_pulse_fast")
end
node("gb10_dust_1", "gb10_dust", 362, 120, nil, "gb_pulse_slow")
local candles = { { 60, 96 }, { 210, 96 }, { 50, 256 }, { 210, 256 }, { 810, 116 }, { 960, 116 }, { 810, 276 },
                  { 960, 276 }, { 70, 520 }, { 960, 520 } }
for i, p in ipairs(candles) do blink("gb10_light_" .. i, p[1], p[2], { 255, 255, 200, 120 }, 1.4) end
node("gb10_ray_global", "gb10_ray_global", 212, 70)
node("gb10_mote_1", "gbx_mote_mid", 0, 0)
FX.gb10_mote_1 = travel(10, 220, 255, 244, 200)
node("gb10_cover_2", "gb10_cover_2", 0, 0)

-- The sea god's hall.
node("gb11_back", "gb11_back", 0, 0)
node("gb11_cover_1", "gb11_cover_1", 0, 508)
node("gb11_cover_2", "gb11_cover_2", 0, 368)
for i, p in ipairs({ { 110, 420 }, { 930, 460 }, { 500, 480 } }) do
    node("gb11_bubble_" .. i, "gbx_bubble_mid", p[1], p[2], { hscale = 1.4, vscale = 1.4 }, "gb_pulse_fast")
end
node("gb11_blink_1", "gb11_blink_mid", 512, 120, nil, "gb_pulse_slow")
node("gb11_alga_1", "gb11_alga_1", 150, 520, nil, "gb_sway_slow")
node("gb11_alga_2", "gb11_alga_2", 960, 470, nil, "gb_sway_fast")
node("gb11_alga_3", "gb11_alga_3", 820, 590, nil, "gb_sway_slow")
for i, p in ipairs({ { -20, 620 }, { 700, 630 }, { 860, 640 } }) do
    node("gb11_cover_3_" .. i, "gb11_cover_3", p[1], p[2])
end

-- The sunken ship.
node("gb12_back", "gb12_back", 0, 0)
node("gb12_cover_1", "gb12_cover_1", 0, 548)
node("gb12_ship_1", "gb12_ship", 470, 370)
node("gb12_sail", "gb12_sail_mid", 860, 430, nil, "gb_sway_slow")
for i, p in ipairs({ { 620, 430 }, { 110, 520 }, { 940, 600 } }) do
    node("gb12_bubble_" .. i, "gbx_bubble_mid", p[1], p[2], nil, "gb_pulse_fast")
end
node("gb12_blink_1", "gb11_blink_mid", 600, 640, { color = { 255, 255, 230, 160 } }, "gb_pulse_slow")

-- The festive city.
node("gb13_back", "gb13_back", 0, 0)
cloud_node("gb13_cloud_1", 1)
cloud_node("gb13_cloud_2", 3, 0.8)
FX.gb13_cloud_rose = drift(8, 180, 250, 190, 200)
node("gb13_cover", "gb13_cover", 0, 440)
-- Sixty sparks over the evening sky, in the tints of the festival's lamps.
local tints = { { 255, 255, 220, 140 }, { 255, 255, 160, 200 }, { 255, 170, 220, 255 }, { 255, 255, 255, 255 } }
for i = 1, 60 do
    local x = (i * 173) % 1000 + 12
    local y = (i * 97) % 260 + 20
    blink("gb13_flash_" .. i, x, y, tints[i % 4 + 1], 0.5 + (i % 5) * 0.15)
end
for i, p in ipairs({ { 30, 600 }, { 130, 570 }, { 250, 620 }, { 760, 600 }, { 860, 580 }, { 960, 610 } }) do
    node("gb13_window_" .. i, "gb13_window_mid", p[1], p[2], nil, "gb_flicker")
end
node("gb13_water_1", "gb13_water", 0, 700)
node("gb13_water_2", "gb13_water", 0, 720, { color = { 120, 255, 220, 200 }, vscale = 0.6 })
for i, p in ipairs({ { 150, 300 }, { 392, 300 }, { 640, 300 } }) do
    node("gb13_build_" .. i, "gb13_build", p[1], p[2], { color = { 255, 200, 180, 220 } })
end
node("gb13_fog_1", "gbx_fog", 0, 0, { color = { 110, 255, 200, 220 } })
cloud_node("gb13_fog_cloud_1", 2, 1.2)
FX.gb13_fog_drift = drift(6, 120, 230, 200, 230)
node("gb13_tree_1", "gb13_tree", -20, 460)
node("gb13_tree_2", "gb13_tree", 930, 450, { hscale = 0.9, vscale = 0.9 })
node("gb13_leaf_1", "gb13_leaf", 0, 648, nil, "gb_rock")
node("gb13_leaf_2", "gb13_leaf", 790, 690, { hscale = 0.9, vscale = 0.7 }, "gb_rock")
