-- The temple hill by day: the sun over the hill, clouds drifting by, olive
-- leaves falling and birds now and then. Nodes and effects are in
-- data/engine/backgrounds.lua.

dofile("config_gamedata/g_back/clouds.lua")

max_textures = 2
tex_num = { 120, 121 }

sounds = {
    sound_surr_num = 3,
    sound_surr_name = { "gb_birds_1", "gb_birds_2", "gb_wind" },
    sound_surr_time = { { 6000, 14000 }, { 9000, 20000 }, { 15000, 30000 } },
}

-- The field's borders: warm marble.
border_color = { 255, 236, 222, 188 }

back_node = "gb4_day_back"
temple_node = "gb4_temple_day"
is_surf_star_big = false
is_surf_star_small = false

local cloud = g_back_cloud
local layer = g_back_cloud_layer

effect_cloud_up = layer({
    cloud("gb4_cloud_up_1", "gb4_cloud_day", 60, 10, -20, 60),
    cloud("gb4_cloud_up_2", "gb4_cloud_day", 560, 90, 40, 140),
})
effect_cloud_down = layer({
    cloud("gb4_mist_1", "gb4_mist_day", 420, 560, 540, 600),
})

effect_leaf_olive = {
    node = "gb4_leaf", num_nodes = 2,
    fx = "gb4_leaf_fall", num_fx = 2,
    min_surfs = 2, max_surfs = 6,
    min_surfs_time = 3000, max_surfs_time = 8000,
    min_surfs_ver = 2, max_surfs_ver = 6,
    min_surfs_ver_time = 2000, max_surfs_ver_time = 5000,
    num_every_time = 1,
    common_time = 0,
    intersect_rect = { start = { 120, 260, 900, 320 }, endd = { 60, 700, 980, 760 } },
}

-- Scenario 0: the full grove; 1: a sparser hill.
scenario_0 = {
    moon = "gb4_sun",
    num_tree_big = 6,
    tree_big_node = { "gb4_tree_big_day_1", "gb4_tree_big_day_2", "gb4_tree_big_day_3", "gb4_tree_big_day_4",
                      "gb4_tree_big_day_5", "gb4_tree_big_day_6" },
    num_tree_small = 6,
    tree_small_node = { "gb4_tree_small_day_1", "gb4_tree_small_day_2", "gb4_tree_small_day_3",
                        "gb4_tree_small_day_4", "gb4_tree_small_day_5", "gb4_tree_small_day_6" },
    num_star_blink = 0,
    num_leaf_effect = 1,
    leaf_effect = { "effect_leaf_olive" },
}
scenario_1 = {
    moon = "gb4_sun",
    num_tree_big = 3,
    tree_big_node = { "gb4_tree_big_day_2", "gb4_tree_big_day_3", "gb4_tree_big_day_5" },
    num_tree_small = 3,
    tree_small_node = { "gb4_tree_small_day_1", "gb4_tree_small_day_3", "gb4_tree_small_day_6" },
    num_star_blink = 0,
    num_leaf_effect = 1,
    leaf_effect = { "effect_leaf_olive" },
}
