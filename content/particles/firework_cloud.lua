-- The smoke a burst leaves: a few pale puffs that swell, drift and thin out.
-- Added light like the burst's stars, so that stars and smoke draw together.
PARTICLE = {
    emission = 40,
    lifetime = 0.2,
    life = { 1.5, 2.5 },
    direction = 0,
    spread = 360,
    speed = { 10, 30 },
    gravity = { 5, 10 },
    gravity_mode = "direction",
    gravity_angle = -90,
    size = { start = 1.0, finish = 3.0, var = 0.3 },
    color_start = { 70, 150, 150, 160 },
    color_end = { 0, 110, 110, 120 },
    blend = "add",
    shape = { type = "ellipse", w = 16, h = 16 },
}
