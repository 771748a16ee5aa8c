-- The dragon's cave: a dark hall, stalagmites, mist, a fire by the
-- entrance and the dragon asleep on its gold. Nodes and effects are in
-- data/engine/backgrounds.lua.

dofile("config_gamedata/g_back/clouds.lua")

max_textures = 2
tex_num = { 126, 130 }

sounds = {
    sound_surr_num = 3,
    sound_surr_name = { "gb_drip", "gb_crackle", "gb_wind" },
    sound_surr_time = { { 3000, 8000 }, { 5000, 11000 }, { 18000, 34000 } },
}

-- The field's borders: firelit amber.
border_color = { 255, 226, 180, 130 }

effect_wave_cloudbig = { node = "gb8_mist", start_pos = { 0, 190 }, vel = 0.15, dir = 2 }
effect_cloud_cloud_up = g_back_cloud_layer({ g_back_cloud("gb8_cloud_1", "gb8_cloud_smoke", 300, 120, 100, 180) })
