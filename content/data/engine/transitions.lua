-- Screen transitions: the effect nodes the game draws over every window
-- while one screen changes to another, and their effects. A phase ends when
-- the FX of the top node has finished, so the top node's lifetime is the
-- length of the phase. Times in milliseconds, colours 0..255.
--
-- The clouds are puffs of our own cloud pictures (art/transition_art.lua),
-- drifting in from both sides over a sky veil that closes behind them; the
-- fades are a plain black quad (no texture).

local screen_w, screen_h = 1024, 768

local function data(x, y, extra)
    local d = { x = x, y = y, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 }, layer = 0 }
    for k, v in pairs(extra or {}) do d[k] = v end
    return d
end

local constant = ConstantCurve


-- One untextured pixel in the colour of its node; the effects stretch it
-- over the screen.
IMAGES.trans_plain = {
    name = "trans_plain", tex = "null_texture", x = 0, y = 0, w = 1, h = 1,
    hot_spot = { 0, 0 }, blend_mode = 2,
}
local full_w, full_h = constant(screen_w), constant(screen_h)

-- The transition pictures are in group 0: loaded at start with the cursor
-- and never freed, since the first clouds come up over the logo, before
-- any other group is loaded.
for _, id in ipairs({ "trans_sky", "trans_cloud_1", "trans_cloud_2", "trans_cloud_3" }) do
    TEXTURES[id] = { file = "gen\\art\\" .. id .. ".png", id = 0 }
end

-- A 16x256 strip, stretched over the screen by the veil's effects.
IMAGES.trans_sky = {
    name = "trans_sky", tex = "trans_sky", texture_bounded = true,
    hot_spot = { 0, 0 }, blend_mode = 2,
}
local sky_w, sky_h = constant(screen_w / 16), constant(screen_h / 256)

-- Each puff also mirrored, for six shapes from three pictures.
for i = 1, 3 do
    for _, flipped in ipairs({ false, true }) do
        local id = "trans_cloud_" .. i .. (flipped and "_flipped" or "")
        IMAGES[id] = {
            name = id, tex = "trans_cloud_" .. i, texture_bounded = true, h_flip = flipped,
            hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2,
        }
    end
end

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
local puff_scale = 1.25
-- Tints over the pictures' own shading; every channel of the covered
-- screen stays well lit.
local tones = {
    light = { 255, 255, 255 },
    shade = { 230, 236, 248 },
}

-- The top node of a phase: it only keeps the time.
FX.fx_trans_cover = { stopflags = 1, lifetime = cover_ms }
FX.fx_trans_cover_loading = { stopflags = 1, lifetime = loading_cover_ms }
FX.fx_trans_uncover = { stopflags = 1, lifetime = uncover_ms }

-- The sky closes behind the incoming puffs and is whole when they rest.
FX.fx_trans_veil_in = {
    hscale = sky_w, vscale = sky_h,
    stopflags = 1,
    lifetime = cover_ms,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 100, 0, 0, cover_ms - 150, 255, 255 } },
}

FX.fx_trans_veil_out = {
    hscale = sky_w, vscale = sky_h,
    stopflags = 1,
    lifetime = uncover_ms,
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

NODES.trans_veil_in = { type = 1, id = "trans_veil_in", image = "trans_sky", fx = "fx_trans_veil_in", node_data = data(0, 0) }
NODES.trans_veil_out = { type = 1, id = "trans_veil_out", image = "trans_sky", fx = "fx_trans_veil_out", node_data = data(0, 0) }

-- Where the puffs rest: {picture, x, y}, a "~" on the picture mirrors it.
-- Four staggered rows, the upper drawn first so the lower ones hang in front;
-- a puff left of the middle comes from the left edge, the others from the
-- right.
local layout = {
    { "1", 230, 90 }, { "3~", 610, 100 }, { "2", 900, 80 },
    { "2~", 110, 290 }, { "1~", 470, 280 }, { "3", 880, 300 },
    { "3", 150, 480 }, { "2", 560, 470 }, { "1~", 860, 490 },
    { "1~", 250, 680 }, { "3", 640, 690 }, { "2~", 930, 670 },
}

local function puffs(direction)
    local ids = {}
    for i, p in ipairs(layout) do
        local picture, rest_x, y = p[1], p[2], p[3]
        local image = "trans_cloud_" .. picture:gsub("~", "_flipped")
        local off_x = rest_x < screen_w / 2 and rest_x - travel or rest_x + travel
        local tone = i % 2 == 0 and "shade" or "light"
        local id = string.format("trans_puff_%s_%d", direction, i)
        local from, to = off_x, rest_x
        if direction == "out" then from, to = rest_x, off_x end
        NODES[id] = {
            type = 1, id = id, image = image,
            fx = "fx_trans_puff_" .. direction .. "_" .. tone, fx_end_coords = { to, y },
            node_data = data(from, y),
        }
        ids[#ids + 1] = id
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
