-- Cloud lanes and surf sets for the background files, which run this first. A cloud
-- crosses its band of the sky left to right; once it reaches the right edge
-- a copy sets out from just left of the screen at a random height of the
-- band.

function g_back_cloud(node, fx, x, y, top, bottom)
    return {
        node = node, fx = fx, move_type = 1, is_random_appear = false, pos_start = { x, y },
        rect_start_area = { -560, top, -520, bottom },
        rect_end_area = { 1100, top, 1140, bottom },
        rect_full_area = { 0, top, 1024, bottom },
    }
end

function g_back_cloud_layer(clouds)
    return { dir_border = 2, limit_border_min = 0, limit_border_max = 1024, num_clouds = #clouds, clouds = clouds }
end

-- A surf set: nodes "<node>_<k>" travel with effects "<fx>_<k>" from a
-- random point of `start` to one of `finish`, min to max of them at a time.
function g_back_surf(node, fx, start, finish, min, max, nodes, fxs)
    return {
        node = node, num_nodes = nodes or 1,
        fx = fx, num_fx = fxs or 1,
        min_surfs = min, max_surfs = max,
        min_surfs_time = 2500, max_surfs_time = 6000,
        min_surfs_ver = 1, max_surfs_ver = 3,
        min_surfs_ver_time = 1200, max_surfs_ver_time = 3500,
        num_every_time = 1,
        common_time = 0,
        intersect_rect = { start = start, endd = finish },
    }
end
