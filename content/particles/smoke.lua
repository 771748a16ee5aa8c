-- Smoke: slow grey puffs that rise, drift apart, swell and thin out.
PARTICLE = {
    emission = 20,
    lifetime = -1,
    life = { 2.0, 3.0 },
    direction = 0,
    spread = 40,
    speed = { 25, 45 },
    gravity = { 10, 20 },
    gravity_mode = "direction",
    gravity_angle = -90,        -- up: smoke is lighter than air
    radial = { 0, 8 },
    size = { start = 0.8, finish = 3.0, var = 0.3 },
    spin = { start = -40, finish = 40, var = 1 },
    color_start = { 150, 190, 190, 200 },
    color_end = { 0, 120, 120, 130 },
    color_var = 0.1,
    alpha_var = 0.2,
    blend = "alpha",
    shape = { type = "ellipse", w = 12, h = 4 },
}
