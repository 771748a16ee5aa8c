-- NODES: scene nodes by id. `type`: 0 plain, 1 image, 2 animated image,
-- 5 mesh animation. `node_data` is required (scales and colour included;
-- colours are {alpha, red, green, blue}); `children` are node ids created
-- with the node, in order.

local white = { 255, 255, 255, 255 }

local function data(x, y, z, extra)
    local d = { x = x, y = y, z = z or 0, angle = 0, hscale = 1, vscale = 1, color = white, layer = 0 }
    for k, v in pairs(extra or {}) do d[k] = v end
    return d
end

-- An empty node: holders of pop-ups, roots of captions.
NODES.noimage = { type = 0, id = "noimage", node_data = data(0, 0) }

-- The mouse pointer; the cursor unit puts it on layer 10000.
NODES.cursor_arrow = { type = 1, id = "cursor_arrow", image = "cursor_arrow", node_data = data(0, 0) }

-- Scene demo: a backdrop, a captioned panel, still and animated chips, a
-- spinner, a counter, a ring of sparks turned and scaled by its parent, and
-- a picture rippled by a mesh wave.
NODES.demo_scene = {
    type = 0, id = "demo_scene", node_data = data(0, 0),
    children = { "demo_background", "demo_panel", "demo_chip", "demo_chips", "demo_spinner", "demo_digits",
                 "demo_ring", "demo_mesh" },
}

NODES.demo_background = { type = 1, id = "demo_background", image = "demo_background", node_data = data(0, 0, -10) }

NODES.demo_panel = { type = 1, id = "demo_panel", image = "demo_panel", node_data = data(512, 110) }

NODES.demo_chip = { type = 1, id = "demo_chip", image = "demo_chips", node_data = data(140, 330) }

NODES.demo_chips = {
    type = 2, id = "demo_chips", image = "demo_chips", counter = "demo_chips_swing", alfa_window = 0.5,
    node_data = data(240, 330, 0, { hscale = 1.25, vscale = 1.25 }),
}

NODES.demo_spinner = {
    type = 2, id = "demo_spinner", image = "demo_spinner", counter = "demo_spinner",
    node_data = data(360, 330),
}

NODES.demo_digits = {
    type = 2, id = "demo_digits", image = "digits", counter = "digits_count",
    node_data = data(460, 330, 0, { color = { 255, 255, 224, 128 } }),
}

-- Sparks on a ring of radius 60, the ring squashed and turned as a whole.
local sparks = {}
for i = 1, 8 do
    local a = (i - 1) * math.pi / 4
    local id = "demo_ring_spark_" .. i
    NODES[id] = { type = 1, id = id, image = "spark", node_data = data(60 * math.cos(a), 60 * math.sin(a)) }
    sparks[i] = id
end
NODES.demo_ring = {
    type = 0, id = "demo_ring",
    node_data = data(260, 560, 0, { angle = 0.3, hscale = 1.6, vscale = 0.8, color = { 255, 255, 200, 120 } }),
    children = sparks,
}

NODES.demo_mesh = {
    type = 5, id = "demo_mesh", image = "demo_mesh", rows = 12, columns = 12,
    algorithm = { name = "wave", amplitude = 9, frequency = 5, velocity = 140, darkness = 0.3, border = 1 },
    node_data = data(620, 250),
}
