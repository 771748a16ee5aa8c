-- Cloud lanes for the background files, which run this first. A cloud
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
