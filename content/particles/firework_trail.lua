-- A rocket's trail: sparks left behind that sink a little and fade to red.
PARTICLE = {
    emission = 70,
    lifetime = -1,
    life = { 0.3, 0.6 },
    direction = 180,
    spread = 30,
    speed = { 10, 40 },
    gravity = { 40, 80 },
    gravity_mode = "direction",
    gravity_angle = 90,
    size = { start = 0.3, finish = 0.05, var = 0.3 },
    color_start = { 220, 255, 220, 140 },
    color_end = { 0, 200, 60, 20 },
    blend = "add",
    shape = { type = "ellipse", w = 2, h = 2 },
}
