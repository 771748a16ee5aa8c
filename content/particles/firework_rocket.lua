-- A rocket's head: a tight knot of bright sparks that flicker as it climbs.
PARTICLE = {
    emission = 60,
    lifetime = -1,
    life = { 0.08, 0.18 },
    direction = 0,
    spread = 360,
    speed = { 5, 25 },
    size = { start = 0.5, finish = 0.2, var = 0.2 },
    color_start = { 255, 255, 250, 220 },
    color_end = { 0, 255, 200, 120 },
    blend = "add",
    shape = { type = "ellipse", w = 3, h = 3 },
}
