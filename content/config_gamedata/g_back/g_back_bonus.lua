-- The festive city of the bonus levels at dusk: sparks over the roofs, lit
-- windows, temples on the hill, evening fog over the harbour. Nodes and
-- effects are in data/engine/backgrounds.lua.

dofile("config_gamedata/g_back/clouds.lua")

max_textures = 2
tex_num = { 126, 134 }

sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "gb_crickets", "gb_surf" },
    sound_surr_time = { { 4000, 9000 }, { 14000, 26000 } },
}

-- The field's borders: lantern rose.
border_color = { 255, 250, 200, 210 }

local cloud, layer = g_back_cloud, g_back_cloud_layer

effect_cloud_cloud_up = layer({
    cloud("gb13_cloud_1", "gb13_cloud_rose", 100, 30, 0, 80),
    cloud("gb13_cloud_2", "gb13_cloud_rose", 700, 90, 60, 140),
})
effect_wave_fog_big_1 = { node = "gb13_fog_1", start_pos = { 0, 560 }, vel = 0.2, dir = 2 }
effect_wave_fog_big_2 = { node = "gb13_fog_1", start_pos = { 0, 620 }, vel = 0.3, dir = 1 }
effect_wave_fog_big_3 = { node = "gb13_fog_1", start_pos = { 0, 680 }, vel = 0.15, dir = 2 }
effect_cloud_fog_1 = layer({ cloud("gb13_fog_cloud_1", "gb13_fog_drift", 400, 600, 580, 640) })
effect_cloud_cloud_down = layer({ cloud("gb13_fog_cloud_1", "gb13_fog_drift", 100, 660, 640, 700) })
