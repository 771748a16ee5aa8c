-- The titan bearing the sky on his mountain: a warm sky, clouds, trees and
-- bushes, falling leaves and fog rolling past. Nodes and effects are in
-- data/engine/backgrounds.lua.

dofile("config_gamedata/g_back/clouds.lua")

max_textures = 2
tex_num = { 126, 128 }

sounds = {
    sound_surr_num = 3,
    sound_surr_name = { "gb_wind", "gb_birds_2", "gb_birds_1" },
    sound_surr_time = { { 10000, 22000 }, { 7000, 15000 }, { 12000, 24000 } },
}

-- The field's borders: sunset gold.
border_color = { 255, 246, 214, 160 }

effect_cloud_med = g_back_cloud_layer({
    g_back_cloud("gb3_cloud_med_1", "gb3_cloud_med", 120, 150, 120, 200),
    g_back_cloud("gb3_cloud_med_2", "gb3_cloud_med", 700, 190, 160, 250),
})
effect_surf_leaf = g_back_surf("gb3_leaf", "gb3_leaf", { 20, 380, 260, 460 }, { 60, 700, 360, 760 }, 1, 3)
effect_wave_fog_1 = { node = "gb3_fog_1", start_pos = { 0, 540 }, vel = 0.3, dir = 2 }
effect_wave_fog_2 = { node = "gb3_fog_2", start_pos = { 0, 630 }, vel = 0.5, dir = 1 }

-- The sun high or low, the tree on the left or the right, the bushes
-- spread differently.
scenario_0 = { sun = "gb3_sun_high", tree = "gb3_tree_left", bush_down = { "gb3_bush_3", "gb3_bush_4" },
               bush_up = { "gb3_bush_1", "gb3_bush_2" } }
scenario_1 = { sun = "gb3_sun_low", tree = "gb3_tree_right", bush_down = { "gb3_bush_1", "gb3_bush_4" },
               bush_up = { "gb3_bush_3", "gb3_bush_2" } }
scenario_2 = { sun = "gb3_sun_high", tree = "gb3_tree_right", bush_down = { "gb3_bush_3", "gb3_bush_2" },
               bush_up = { "gb3_bush_1", "gb3_bush_4" } }
