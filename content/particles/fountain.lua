-- Fountain: water thrown up from a spout in a narrow jet that arcs and
-- falls back, pale at first and bluer as it falls.
PARTICLE = {
    emission = 140,
    lifetime = -1,
    life = { 2.0, 2.4 },
    direction = 0,
    spread = 24,
    speed = { 300, 360 },
    gravity = { 300, 340 },
    gravity_mode = "direction",
    gravity_angle = 90,
    size = { start = 0.35, finish = 0.2, var = 0.2 },
    color_start = { 230, 170, 210, 255 },
    color_end = { 0, 90, 140, 255 },
    color_var = 0.15,
    blend = "add",
    -- The spout: a wide mouth and a narrower lip over it; each triangle is
    -- picked by its area.
    shape = {
        type = "triangles",
        triangles = {
            { -8, 0, 8, 0, 0, -6 },
            { -4, -6, 4, -6, 0, -10 },
        },
    },
}
