-- The smoke a burst leaves: a few grey puffs that swell, drift and thin out.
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
    color_start = { 90, 170, 170, 180 },
    color_end = { 0, 120, 120, 130 },
    blend = "alpha",
    shape = { type = "ellipse", w = 16, h = 16 },
}
