-- Bubbles of the time column's warning look: a thin stream of small rings
-- rising straight up inside the column and fading before its top.
-- Angles in degrees (0 up the screen, growing clockwise), speeds in pixels a
-- second, sizes as scales of the sprite, colours {alpha, red, green, blue}.
PARTICLE = {
    emission = 14,
    lifetime = -1,
    life = { 0.8, 1.6 },
    direction = 0,
    spread = 8,
    speed = { 40, 80 },
    radial = { 0, 4 },
    size = { start = 0.25, finish = 0.4, var = 0.3 },
    color_start = { 200, 230, 245, 255 },
    color_end = { 0, 200, 230, 255 },
    color_var = 0.05,
    blend = "add",
    shape = { type = "ellipse_outline", w = 6, h = 6 },
}
