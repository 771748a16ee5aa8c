-- A burst of gold stars: one short blast of sparks in every direction that
-- slow, droop and fade; the emitter stops by itself. The other bursts take
-- this one and change its colours.
PARTICLE = {
    emission = 900,
    lifetime = 0.12,
    life = { 0.9, 1.5 },
    direction = 0,
    spread = 360,
    speed = { 90, 170 },
    gravity = { 30, 60 },
    gravity_mode = "direction",
    gravity_angle = 90,
    size = { start = 0.55, finish = 0.1, var = 0.3 },
    color_start = { 255, 255, 220, 120 },
    color_end = { 0, 255, 140, 40 },
    color_var = 0.1,
    blend = "add",
    shape = { type = "ellipse_outline", w = 10, h = 10 },
}
