-- The temple hill by night: the moon, blinking stars, shooting stars and
-- crickets. Nodes and effects are in data/engine/backgrounds.lua.

dofile("config_gamedata/g_back/clouds.lua")

max_textures = 2
tex_num = { 120, 122 }

sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "gb_crickets", "gb_wind" },
    sound_surr_time = { { 4000, 9000 }, { 18000, 32000 } },
}

-- The field's borders: moonlit silver.
border_color = { 255, 176, 190, 226 }

back_node = "gb4_night_back"
temple_node = "gb4_temple_night"
is_surf_star_big = true
is_surf_star_small = true

local cloud = g_back_cloud
local layer = g_back_cloud_layer

effect_cloud_up = layer({
    cloud("gb4_cloud_up_2", "gb4_cloud_night", 640, 60, 20, 120),
})
effect_cloud_down = layer({
    cloud("gb4_mist_1", "gb4_mist_night", 200, 570, 550, 610),
})

effect_surf_star_big = {
    node = "gb4_star_shoot", num_nodes = 1,
    fx = "gb4_star_shoot", num_fx = 1,
    min_surfs = 0, max_surfs = 2,
    min_surfs_time = 4000, max_surfs_time = 9000,
    min_surfs_ver = 20, max_surfs_ver = 60,
    min_surfs_ver_time = 3000, max_surfs_ver_time = 6000,
    num_every_time = 1,
    common_time = 0,
    intersect_rect = { start = { 100, 20, 700, 120 }, endd = { 400, 160, 1000, 260 } },
}
effect_surf_star_small = {
    node = "gb4_star_twinkle", num_nodes = 1,
    fx = "gb4_star_twinkle", num_fx = 1,
    min_surfs = 4, max_surfs = 10,
    min_surfs_time = 2000, max_surfs_time = 5000,
    min_surfs_ver = 1, max_surfs_ver = 3,
    min_surfs_ver_time = 1000, max_surfs_ver_time = 3000,
    num_every_time = 2,
    common_time = 0,
    intersect_rect = { start = { 20, 20, 1000, 280 }, endd = { 20, 20, 1000, 280 } },
}

scenario_0 = {
    moon = "gb4_moon",
    num_tree_big = 6,
    tree_big_node = { "gb4_tree_big_night_1", "gb4_tree_big_night_2", "gb4_tree_big_night_3",
                      "gb4_tree_big_night_4", "gb4_tree_big_night_5", "gb4_tree_big_night_6" },
    num_tree_small = 6,
    tree_small_node = { "gb4_tree_small_night_1", "gb4_tree_small_night_2", "gb4_tree_small_night_3",
                        "gb4_tree_small_night_4", "gb4_tree_small_night_5", "gb4_tree_small_night_6" },
    num_star_blink = 12,
    num_leaf_effect = 0,
}
