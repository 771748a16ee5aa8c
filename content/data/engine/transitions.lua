-- Screen transitions: the effect nodes the game draws over every window
-- while one screen changes to another, and their effects. A phase ends when
-- the FX of the top node has finished, so the top node's lifetime is the
-- length of the phase. Times in milliseconds, colours 0..255.
--
-- The clouds are soft puffs of the "spark" picture, scaled up and tinted,
-- drifting in from both sides over a veil that closes behind them; the
-- fades are a plain black quad (no texture).

local screen_w, screen_h = 1024, 768

local function data(x, y, extra)
    local d = { x = x, y = y, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 }, layer = 0 }
    for k, v in pairs(extra or {}) do d[k] = v end
    return d
end

local function constant(v) return { type = 1, param = 0, data = { 0, v, v } } end


-- One untextured pixel in the colour of its node; the effects stretch it
-- over the screen.
IMAGES.trans_plain = {
    name = "trans_plain", tex = "null_texture", x = 0, y = 0, w = 1, h = 1,
    hot_spot = { 0, 0 }, blend_mode = 2,
}
local full_w, full_h = constant(screen_w), constant(screen_h)

-- Fades.

FX.fx_trans_fadein = {
    hscale = full_w, vscale = full_h,
    stopflags = 1,
    lifetime = 1000,
    color_r = constant(0), color_g = constant(0), color_b = constant(0),
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 1000, 255, 255 } },
}

FX.fx_trans_fadeout = {
    hscale = full_w, vscale = full_h,
    stopflags = 1,
    lifetime = 800,
    color_r = constant(0), color_g = constant(0), color_b = constant(0),
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 800, 0, 0 } },
}

NODES.trans_fadein = { type = 1, id = "trans_fadein", image = "trans_plain", fx = "fx_trans_fadein", node_data = data(0, 0) }
NODES.trans_fadeout = { type = 1, id = "trans_fadeout", image = "trans_plain", fx = "fx_trans_fadeout", node_data = data(0, 0) }

-- Clouds.

local cover_ms = 900
local uncover_ms = 900
-- The loading clouds hold the covered screen a moment longer.
local loading_cover_ms = 1200
-- Each puff travels this far, in or out.
local travel = 600
local puff_scale = 20
local tones = {
    light = { 236, 240, 248 },
    shade = { 200, 210, 226 },
}
local veil = { 222, 228, 240 }

-- The top node of a phase: it only keeps the time.
FX.fx_trans_cover = { stopflags = 1, lifetime = cover_ms }
FX.fx_trans_cover_loading = { stopflags = 1, lifetime = loading_cover_ms }
FX.fx_trans_uncover = { stopflags = 1, lifetime = uncover_ms }

FX.fx_trans_veil_in = {
    hscale = full_w, vscale = full_h,
    stopflags = 1,
    lifetime = cover_ms,
    color_r = constant(veil[1]), color_g = constant(veil[2]), color_b = constant(veil[3]),
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 400, 0, 0, cover_ms, 255, 255 } },
}

FX.fx_trans_veil_out = {
    hscale = full_w, vscale = full_h,
    stopflags = 1,
    lifetime = uncover_ms,
    color_r = constant(veil[1]), color_g = constant(veil[2]), color_b = constant(veil[3]),
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 450, 0, 0 } },
}

for tone, rgb in pairs(tones) do
    FX["fx_trans_puff_in_" .. tone] = {
        stopflags = 1,
        lifetime = cover_ms,
        motion = { type = 1 },
        velocity = constant(travel * 1000 / (cover_ms - 100)),
        hscale = constant(puff_scale),
        color_r = constant(rgb[1]), color_g = constant(rgb[2]), color_b = constant(rgb[3]),
        color_a = { type = 1, param = 0, data = { 0, 0, 0, 300, 255, 255 } },
    }
    FX["fx_trans_puff_out_" .. tone] = {
        stopflags = 1,
        lifetime = uncover_ms,
        motion = { type = 1 },
        velocity = constant(travel * 1000 / uncover_ms),
        hscale = constant(puff_scale),
        color_r = constant(rgb[1]), color_g = constant(rgb[2]), color_b = constant(rgb[3]),
        color_a = { type = 1, param = 0, data = { 0, 255, 255, 500, 255, 255, uncover_ms, 0, 0 } },
    }
end

NODES.trans_veil_in = { type = 1, id = "trans_veil_in", image = "trans_plain", fx = "fx_trans_veil_in", node_data = data(0, 0) }
NODES.trans_veil_out = { type = 1, id = "trans_veil_out", image = "trans_plain", fx = "fx_trans_veil_out", node_data = data(0, 0) }

-- Three rows of puffs, one from each side per row; a puff rests with its
-- centre a quarter of the screen in from its edge.
local rows = { 120, screen_h / 2, screen_h - 120 }
local function puffs(direction)
    local ids = {}
    for r, y in ipairs(rows) do
        for side = 0, 1 do
            local rest_x = side == 0 and screen_w / 4 or screen_w * 3 / 4
            local off_x = side == 0 and rest_x - travel or rest_x + travel
            local tone = (r + side) % 2 == 0 and "light" or "shade"
            local id = string.format("trans_puff_%s_%d_%d", direction, r, side)
            local from, to = off_x, rest_x
            if direction == "out" then from, to = rest_x, off_x end
            NODES[id] = {
                type = 1, id = id, image = "spark",
                fx = "fx_trans_puff_" .. direction .. "_" .. tone, fx_end_coords = { to, y },
                node_data = data(from, y),
            }
            ids[#ids + 1] = id
        end
    end
    return ids
end

local puffs_in = puffs("in")
local puffs_out = puffs("out")

local function with(first, list)
    local all = { first }
    for _, id in ipairs(list) do all[#all + 1] = id end
    return all
end

NODES.trans_cloud_start_3 = {
    type = 0, id = "trans_cloud_start_3", fx = "fx_trans_cover", node_data = data(0, 0),
    children = with("trans_veil_in", puffs_in),
}

NODES.trans_cloud_start_3_loading = {
    type = 0, id = "trans_cloud_start_3_loading", fx = "fx_trans_cover_loading", node_data = data(0, 0),
    children = with("trans_veil_in", puffs_in),
}

NODES.trans_cloud_end_3 = {
    type = 0, id = "trans_cloud_end_3", fx = "fx_trans_uncover", node_data = data(0, 0),
    children = with("trans_veil_out", puffs_out),
}
