-- The town under the volcano: ash clouds, the glowing peak and its lava,
-- smoke, lit windows flickering. Nodes and effects are in
-- data/engine/backgrounds.lua.

dofile("config_gamedata/g_back/clouds.lua")

max_textures = 2
tex_num = { 126, 129 }

sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "gb_crackle", "gb_wind" },
    sound_surr_time = { { 6000, 14000 }, { 14000, 28000 } },
}

-- The field's borders: ember red.
border_color = { 255, 240, 170, 130 }

local cloud, layer = g_back_cloud, g_back_cloud_layer

effect_wave_cloud_down = { node = "gb6_cloud_down", start_pos = { 0, 390 }, vel = 0.2, dir = 1 }
effect_cloud_cloud_up = layer({ cloud("gb6_cloud_1", "gb6_cloud_ash", 80, 10, -20, 60) })
effect_cloud_cloud_big = layer({ cloud("gb6_cloud_2", "gb6_cloud_ash", 560, 60, 30, 120) })
effect_cloud_cloud_small = layer({
    cloud("gb6_cloud_3", "gb6_cloud_glow", 200, 170, 150, 220),
    cloud("gb6_cloud_3", "gb6_cloud_glow", 760, 200, 170, 240),
})
