-- The rocky coast at evening: foam rolling over the sea, a band of high
-- cloud, the cliff with its pines, and the surf. Nodes and effects are in
-- data/engine/backgrounds.lua.

dofile("config_gamedata/g_back/clouds.lua")

max_textures = 1
tex_num = { 125 }

sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "gb_surf", "gb_birds_1" },
    sound_surr_time = { { 5000, 9000 }, { 14000, 26000 } },
}

-- The field's borders: sea-washed stone.
border_color = { 255, 190, 206, 222 }

-- Far foam (three sets) and near foam (four sets) rolling left along the
-- sea.
effect_surf_wave2_1 = {
    node = "gb9_wave2", num_nodes = 1,
    fx = "gb9_wave2", num_fx = 1,
    min_surfs = 2, max_surfs = 5,
    min_surfs_time = 3000, max_surfs_time = 7000,
    min_surfs_ver = 1, max_surfs_ver = 4,
    min_surfs_ver_time = 1500, max_surfs_ver_time = 4000,
    num_every_time = 1,
    common_time = 0,
    intersect_rect = { start = { 560, 440, 1000, 470 }, endd = { 300, 450, 640, 480 } },
}
effect_surf_wave1_1 = {
    node = "gb9_wave1", num_nodes = 2,
    fx = "gb9_wave1", num_fx = 2,
    min_surfs = 1, max_surfs = 4,
    min_surfs_time = 2500, max_surfs_time = 6000,
    min_surfs_ver = 1, max_surfs_ver = 4,
    min_surfs_ver_time = 1500, max_surfs_ver_time = 4000,
    num_every_time = 1,
    common_time = 0,
    intersect_rect = { start = { 560, 520, 1000, 720 }, endd = { 260, 540, 620, 740 } },
}

effect_wave_cloudbig = { node = "gb9_cloudbig", start_pos = { 0, 120 }, vel = 0.08, dir = 2 }

local cloud, layer = g_back_cloud, g_back_cloud_layer
effect_cloud_cloud_up = layer({
    cloud("gb9_cloud_1", "gb9_cloud_warm", 480, 10, -20, 50),
    cloud("gb9_cloud_2", "gb9_cloud_rose", 60, 70, 40, 120),
})

-- The coast reads no scenario key: every level shows the same scene.
