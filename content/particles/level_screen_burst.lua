-- A bubble bursting at the top of the time column: a few droplets thrown
-- out for a moment, falling back and fading at once.
-- Angles in degrees (0 up the screen, growing clockwise), speeds in pixels a
-- second, sizes as scales of the sprite, colours {alpha, red, green, blue}.
PARTICLE = {
    emission = 120,
    lifetime = 0.08,
    life = { 0.2, 0.4 },
    direction = 0,
    spread = 120,
    speed = { 20, 45 },
    gravity = { 120, 160 },
    gravity_mode = "direction",
    gravity_angle = 90,
    size = { start = 0.2, finish = 0.05, var = 0.3 },
    color_start = { 220, 220, 245, 255 },
    color_end = { 0, 180, 220, 255 },
    color_var = 0.05,
    blend = "add",
    shape = { type = "ellipse", w = 4, h = 4 },
}
