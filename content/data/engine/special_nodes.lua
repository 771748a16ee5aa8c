-- Special nodes: particle systems (type 3) over the game's particle presets,
-- a lightning bolt (type 7) and a linked node (type 100, the game's own
-- class), and a demo scene that shows them together. The presets under
-- gen\particles\ are written at build time from particles/*.lua.

local white = { 255, 255, 255, 255 }

local function data(x, y, z, extra)
    local d = { x = x, y = y, z = z or 0, angle = 0, hscale = 1, vscale = 1, color = white, layer = 0 }
    for k, v in pairs(extra or {}) do d[k] = v end
    return d
end

-- A particle system node on a preset, drawn with the spark sprite.
local function particles(id, preset, x, y, extra)
    local node = {
        type = 3, id = id, image = "spark", ps_file = "gen\\particles\\" .. preset .. ".psi",
        move_particles = false, die_with_ps_stop = false, live_until_all_particles_die = false,
        emiter_affected_ndata = false, pause_before_fire = 0, node_data = data(x, y),
    }
    for k, v in pairs(extra or {}) do node[k] = v end
    NODES[id] = node
end

particles("ps_sparks", "sparks", 0, 0)
particles("ps_smoke", "smoke", 0, 0)
particles("ps_stars", "stars", 0, 0)
particles("ps_fountain", "fountain", 0, 0)

-- The middle column of the spark picture: along a bolt segment it is even,
-- across it bright in the middle and clear at the edges.
IMAGES.bolt_glow = {
    name = "bolt_glow", tex = "spark", x = 15, y = 0, w = 2, h = 32,
    hot_spot = { 0, 0 }, blend_mode = 0,
}

-- Lightning between two screen points; angles in degrees, times in seconds.
NODES.bolt_demo = {
    type = 7, id = "bolt_demo", image = "bolt_glow", node_data = data(0, 0),
    start_x = 80, start_y = 150, end_x = 940, end_y = 210,
    stay_time = 1000,
    segment_length = 26, segment_width = 9,
    delta_angle = 25, shape_amplitude = 12, shape_freq = 9, shape_phase = 1.3,
    alfa1 = 4, alfa2 = 0.01,
    amplitude = 4, frequency = 17, velocity = 0.35,
    amplitude2 = 2.5, frequency2 = 29, velocity2 = 0.12,
}

-- A spinner whose lit dot carries a glow and a trail of sparks: for each
-- of its eight frames the linked nodes sit on the dot lit in that frame.
local dot = {}
for frame = 0, 7 do
    local a = frame * math.pi / 4 - math.pi / 2
    dot[frame + 1] = { 20 * math.cos(a), 20 * math.sin(a) }
end

NODES.linked_spinner_main = {
    type = 2, id = "linked_spinner_main", image = "demo_spinner", counter = "demo_spinner", node_data = data(0, 0),
}
NODES.linked_spinner_glow = {
    type = 1, id = "linked_spinner_glow", image = "spark",
    node_data = data(0, 0, 0, { color = { 255, 255, 230, 120 } }),
}
particles("linked_spinner_trail", "sparks", 0, 0)

NODES.linked_spinner = {
    type = 100, id = "linked_spinner", bomb_node = "linked_spinner_main",
    node_data = data(0, 0, 0, { hscale = 2, vscale = 2 }),
    framedata = {
        { node = "linked_spinner_glow", displacement = dot },
        { node = "linked_spinner_trail", displacement = dot },
    },
}

-- Demo: the presets and the bolt over the demo backdrop, the linked
-- spinner in the middle.
NODES.special_demo_sparks = { type = 0, id = "special_demo_sparks", node_data = data(700, 560),
                              children = { "ps_sparks" } }
NODES.special_demo_smoke = { type = 0, id = "special_demo_smoke", node_data = data(420, 640),
                             children = { "ps_smoke" } }
NODES.special_demo_stars = { type = 0, id = "special_demo_stars", node_data = data(860, 380),
                             children = { "ps_stars" } }
NODES.special_demo_fountain = { type = 0, id = "special_demo_fountain", node_data = data(170, 690),
                                children = { "ps_fountain" } }
NODES.special_demo_spinner = { type = 0, id = "special_demo_spinner", node_data = data(520, 400),
                               children = { "linked_spinner" } }

NODES.special_demo = {
    type = 0, id = "special_demo", node_data = data(0, 0),
    children = { "demo_background", "special_demo_fountain", "special_demo_smoke", "special_demo_sparks",
                 "special_demo_stars", "bolt_demo", "special_demo_spinner" },
}
