-- The demo background's ambient effects: the ground band scrolling, fog
-- banks drifting right across the sky, fireflies rising from the fields.
-- Nodes and effects are in data/engine/ambient.lua.

effect_wave_demo_ground = { node = "ambient_ground", start_pos = { 0, 600 }, vel = 0.3, dir = 2 }

-- Copies start left of the screen once a bank's right edge passes its
-- right edge; the first banks start spread over the sky.
local function fog(node, fx, x, y, top, bottom)
    return {
        node = node, fx = fx, move_type = 1, is_random_appear = false, pos_start = { x, y },
        rect_start_area = { -420, top, -380, bottom },
        rect_end_area = { 1100, top, 1140, bottom },
        rect_full_area = { 0, top, 1024, bottom },
    }
end

effect_cloud_demo_fog = {
    dir_border = 2,
    limit_border_min = 0,
    limit_border_max = 1024,
    num_clouds = 5,
    clouds = {
        fog("ambient_fog_wide", "ambient_fog_slow", 60, 190, 150, 260),
        fog("ambient_fog_thin", "ambient_fog_fast", 420, 250, 200, 330),
        fog("ambient_fog_wide", "ambient_fog_slow", 640, 330, 280, 400),
        fog("ambient_fog_thin", "ambient_fog_fast", 150, 420, 380, 470),
        fog("ambient_fog_wide", "ambient_fog_fast", 760, 480, 440, 520),
    },
}

effect_surf_demo_fireflies = {
    node = "ambient_firefly", num_nodes = 2,
    fx = "ambient_rise", num_fx = 2,
    min_surfs = 10, max_surfs = 18,
    min_surfs_time = 2000, max_surfs_time = 5000,
    min_surfs_ver = 1, max_surfs_ver = 3,
    min_surfs_ver_time = 1000, max_surfs_ver_time = 3000,
    num_every_time = 2,
    common_time = 0,
    intersect_rect = { start = { 30, 620, 1000, 750 }, endd = { 30, 380, 1000, 560 } },
}

-- The field's borders over the demo backdrop: pale dusk blue.
border_color = { 255, 196, 214, 236 }
