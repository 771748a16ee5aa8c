-- The castle screen: the two choices of each upgrade, what each part draws
-- on the screen (its big nodes, by depth), the parts it replaces, its build
-- dust and its icon, and the screen's clouds, flowers, sounds and pauses.
-- Added to `m_castle`; the screen's own table is `a26_castle`.

m_castle.upgrades = {
    upgrade_1 = { "keep", "chapel" },
    upgrade_2 = { "west_tower", "trees_1" },
    upgrade_3 = { "east_tower", "north_wall" },
    upgrade_4 = { "banners", "gatehouse" },
    upgrade_5 = { "south_wall", "chapel" },
    upgrade_6 = { "trees_2", "north_wall" },
    upgrade_7 = { "great_tower", "gatehouse" },
    upgrade_8 = { "west_keep", "east_keep" },
    upgrade_9 = { "high_banner", "banners" },
    upgrade_10 = { "east_keep", "west_keep" },
    upgrade_11 = { "great_tower", "high_banner" },
    upgrade_12 = { "south_wall", "east_tower" },
}

-- A later, larger part takes the place of an earlier one.
local replaces = { great_tower = { "west_tower" }, trees_2 = { "trees_1" }, west_keep = { "keep" } }
-- Big nodes "a26_<part>_<k>" of each part (the engine's castle data).
local big_nodes = {
    west_tower = 1, east_tower = 1, keep = 1, north_wall = 2, banners = 2, chapel = 1, gatehouse = 1,
    south_wall = 2, great_tower = 1, west_keep = 1, east_keep = 1, high_banner = 1, trees_1 = 3, trees_2 = 4,
}
for name, n in pairs(big_nodes) do
    local part = m_castle[name] or { nodes_small = {} }
    part.nodes_big = {}
    for k = 1, n do part.nodes_big[k] = { "a26_" .. name .. "_" .. k, 1 } end
    part.need_delete = replaces[name] or {}
    part.node_build = "a26_build"
    part.node_icon = "a27_icon_" .. name
    m_castle[name] = part
end

local function cloud(node, fx, x, y, top, bottom)
    return {
        node = node, fx = fx, move_type = 1, is_random_appear = false, pos_start = { x, y },
        rect_start_area = { -340, top, -320, bottom },
        rect_end_area = { 1340, top, 1360, bottom },
        rect_full_area = { 0, top, 1024, bottom },
    }
end
local function flowers(x1, y1, x2, y2)
    return {
        node = "a26_flower", num_nodes = 1, fx = "a26_flower", num_fx = 1,
        min_surfs = 1, max_surfs = 3, min_surfs_time = 600, max_surfs_time = 1800,
        min_surfs_ver = 1, max_surfs_ver = 2, min_surfs_ver_time = 500, max_surfs_ver_time = 1500,
        num_every_time = 1, common_time = 0,
        intersect_rect = { start = { x1, y1, x2, y2 }, endd = { x1, y1, x2, y2 } },
    }
end

a26_castle = {
    effect_cloud_up = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 2,
                        clouds = { cloud("a26_cloud_1", "a26_cloud_drift", 120, 90, 40, 150),
                                   cloud("a26_cloud_1", "a26_cloud_drift", 640, 60, 30, 120) } },
    effect_cloud_normal = { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = 2,
                            clouds = { cloud("a26_cloud_2", "a26_cloud_drift_slow", 360, 200, 170, 240),
                                       cloud("a26_cloud_2", "a26_cloud_drift_slow", 900, 230, 190, 260) } },
    num_ambient_sounds = 1,
    ambient_sound_name = { "castle_ambient_birds" },
    ambient_sound_time = { { 8000, 16000 } },
    build_pause = { 1200, 900 },
    build_trees_pause = { 0, 1400 },
    a27_greeks_start_pause = 600,
    a27_greeks_repeat_pause = 2400,
}
for i, r in ipairs({ { 170, 600, 260, 640 }, { 240, 620, 330, 650 }, { 150, 630, 230, 660 }, { 280, 590, 340, 620 } }) do
    a26_castle["effect_surf_tree1_flower_" .. i] = flowers(r[1], r[2], r[3], r[4])
end
for i, r in ipairs({ { 680, 600, 760, 640 }, { 740, 620, 830, 650 }, { 800, 590, 880, 630 }, { 850, 610, 920, 640 },
                     { 700, 630, 780, 660 }, { 780, 640, 860, 665 } }) do
    a26_castle["effect_surf_tree2_flower_" .. i] = flowers(r[1], r[2], r[3], r[4])
end
