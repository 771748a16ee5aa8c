-- The level backgrounds' pictures, nodes, effects and ambient sounds. Which
-- of them a level shows, and where the effects run, is in its background
-- file (config_gamedata/g_back/<name>.lua). The pictures are drawn by
-- tools/art from art/backgrounds.lua; the clouds borrow the transition's
-- puffs (group 0, always loaded).
-- Texture groups: 120 the temple hill (both zeus backdrops), 121 its day
-- sky, 122 its night sky, 124 the meadow, 125 the coast.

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

local function constant(v)
    return { type = 1, param = 0, data = { 0, v, v } }
end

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
for _, id in ipairs({ "gb_birds_1", "gb_birds_2", "gb_wind", "gb_surf", "gb_crickets" }) do
    SOUNDS[id] = { "gen\\sounds\\" .. id .. ".wav", 0, false, 55 }
end
