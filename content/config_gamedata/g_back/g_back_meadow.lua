-- The meadow: old columns in the grass, clouds, glinting petals and birds.
-- Nodes and effects are in data/engine/backgrounds.lua.

dofile("config_gamedata/g_back/clouds.lua")

max_textures = 1
tex_num = { 124 }

sounds = {
    sound_surr_num = 3,
    sound_surr_name = { "gb_birds_2", "gb_birds_1", "gb_wind" },
    sound_surr_time = { { 5000, 12000 }, { 8000, 16000 }, { 20000, 34000 } },
}

-- The field's borders: fresh green.
border_color = { 255, 200, 232, 170 }

local cloud, layer = g_back_cloud, g_back_cloud_layer

effect_cloud_cloud_up = layer({
    cloud("gb7_cloud_1", "gb7_cloud_slow", 40, 20, -10, 60),
    cloud("gb7_cloud_2", "gb7_cloud_fast", 420, 110, 80, 150),
    cloud("gb7_cloud_1", "gb7_cloud_fast", 760, 0, -30, 40),
})

-- The columns stand left of the field in scenario 0, right of it in 1, in
-- the middle distance in 2.
scenario_0 = { columns_pos = { 40, 300 } }
scenario_1 = { columns_pos = { 700, 290 } }
scenario_2 = { columns_pos = { 380, 250 } }
