-- Ambient effects and hover pop-ups: the pictures, nodes and effects that
-- the demo background (config_gamedata/g_back/demo.lua) and the shared
-- config files (data/shared/) name. The pictures come from art that is
-- already drawn: the demo backdrop, the spark, and untextured quads.

local white = { 255, 255, 255, 255 }

local data = NodeData

local function image(id, tex, x, y, w, h, blend)
    IMAGES[id] = { name = id, tex = tex, x = x, y = y, w = w, h = h, hot_spot = { 0, 0 }, blend_mode = blend or 2 }
end

-- The backdrop, and its ground band as a scrolling strip.
NODES.ambient_sky = { type = 1, id = "ambient_sky", image = "demo_background", node_data = data(0, 0) }
image("ambient_ground", "demo_background", 0, 600, 1024, 168)
NODES.ambient_ground = { type = 1, id = "ambient_ground", image = "ambient_ground", node_data = data(0, 0) }

-- Fog banks: soft puffs carried across the sky. The bank's own picture is
-- its first puff (what the cloud layer measures and cuts); the others follow
-- it as children. An FX drives its node's colour too, so the tint of a bank
-- is its effect's, and the puffs take it from the bank.
IMAGES.ambient_puff = {
    name = "ambient_puff", tex = "spark", texture_bounded = true,
    hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2,
}
IMAGES.ambient_fog_core = {
    name = "ambient_fog_core", tex = "spark", texture_bounded = true, hot_spot = { 0, 0 }, blend_mode = 2,
}
local function fog_bank(id, puffs)
    local children = {}
    for i, p in ipairs(puffs) do
        local puff = id .. "_puff_" .. i
        NODES[puff] = {
            type = 1, id = puff, image = "ambient_puff",
            node_data = data(p[1], p[2], { hscale = p[3], vscale = p[4] or p[3] }),
        }
        children[i] = puff
    end
    NODES[id] = { type = 1, id = id, image = "ambient_fog_core", node_data = data(0, 0), children = children }
end
fog_bank("ambient_fog_wide", {
    { 40, 18, 3.0, 1.6 }, { 100, 12, 3.6, 2.2 }, { 170, 8, 4.2, 2.6 }, { 240, 12, 3.8, 2.2 }, { 300, 18, 3.0, 1.6 },
    { 350, 20, 2.2, 1.2 },
})
fog_bank("ambient_fog_thin", {
    { 40, 16, 2.4, 1.0 }, { 100, 14, 3.0, 1.3 }, { 160, 16, 2.6, 1.1 }, { 210, 17, 1.8, 0.8 },
})

local constant = ConstantCurve
local function drift(speed, a, r, g, b)
    return {
        stopflags = 2,
        motion = { type = 1 },
        velocity = constant(speed),
        color_a = constant(a), color_r = constant(r), color_g = constant(g), color_b = constant(b),
    }
end
FX.ambient_fog_slow = drift(16, 90, 214, 226, 246)
FX.ambient_fog_fast = drift(28, 110, 236, 240, 255)

-- Fireflies rising from the fields: sparks that glow up and fade out on
-- their way.
NODES.ambient_firefly_1 = { type = 1, id = "ambient_firefly_1", image = "spark", node_data = data(0, 0) }
NODES.ambient_firefly_2 = { type = 1, id = "ambient_firefly_2", image = "spark", node_data = data(0, 0) }
local function rise(speed, scale, r, g, b)
    return {
        stopflags = 2,
        motion = { type = 1 },
        velocity = constant(speed),
        hscale = constant(scale),
        color_a = { type = 1, param = 1, data = { 0, 0, 0, 20, 255, 255, 100, 0, 0 } },
        color_r = constant(r), color_g = constant(g), color_b = constant(b),
    }
end
FX.ambient_rise_1 = rise(42, 1, 255, 236, 150)
FX.ambient_rise_2 = rise(64, 0.6, 200, 255, 170)

-- The hover pop-up: a dark panel with a gold edge, one window node per
-- screen quarter (their places are the hotspots in covernode.lua). The
-- window itself stays white: children take their parent's colour, and the
-- pop-up's content is added to the window after the panel.
image("ambient_popup_panel", "null_texture", 0, 0, 250, 72)
image("ambient_popup_edge", "null_texture", 0, 0, 250, 3)
NODES.ambient_popup_panel = {
    type = 1, id = "ambient_popup_panel", image = "ambient_popup_panel",
    node_data = data(0, 0, { color = { 220, 22, 30, 54 } }),
}
NODES.ambient_popup_edge = {
    type = 1, id = "ambient_popup_edge", image = "ambient_popup_edge",
    node_data = data(0, 0, { color = { 255, 200, 160, 80 } }),
}
for _, quarter in ipairs({ "lu", "ru", "rd", "ld" }) do
    local id = "ambient_popup_" .. quarter
    NODES[id] = {
        type = 0, id = id, node_data = data(0, 0), children = { "ambient_popup_panel", "ambient_popup_edge" },
    }
end

local function text(id, font, x, y, words, color, h_al)
    NODES[id] = {
        type = 4, id = id, font = font, h_al = h_al or 1, v_al = 1, text = words,
        node_data = data(x, y, { color = color or white }),
    }
end
text("ambient_popup_star_title", "font_large", 125, 26, "The evening star", { 255, 255, 226, 160 })
text("ambient_popup_star_line", "font_small", 125, 54, "First light over the fields")
NODES.ambient_popup_star = {
    type = 0, id = "ambient_popup_star", node_data = data(0, 0),
    children = { "ambient_popup_star_title", "ambient_popup_star_line" },
}
text("ambient_popup_hill_title", "font_large", 125, 26, "The long hill", { 255, 255, 226, 160 })
text("ambient_popup_hill_line", "font_small", 125, 54, "Where the fireflies rise")
NODES.ambient_popup_hill = {
    type = 0, id = "ambient_popup_hill", node_data = data(0, 0),
    children = { "ambient_popup_hill_title", "ambient_popup_hill_line" },
}

-- Captions beside the pointer: to its right in the left half of the screen,
-- to its left in the right half.
text("ambient_caption_left", "font_small", 22, 18, "", nil, 0)
text("ambient_caption_right", "font_small", -12, 18, "", nil, 2)
