-- Sparks: a crackling spray of hot sparks that fly out in every direction,
-- fall and cool from white through orange to nothing.
-- Angles in degrees (0 up the screen, growing clockwise), speeds in pixels a
-- second, sizes as scales of the sprite, colours {alpha, red, green, blue}.
PARTICLE = {
    emission = 90,              -- particles a second
    lifetime = -1,              -- the emitter runs until it is stopped
    life = { 0.4, 0.9 },        -- seconds
    direction = 0,
    spread = 360,
    speed = { 60, 180 },
    gravity = { 260, 340 },
    gravity_mode = "direction",
    gravity_angle = 90,         -- down
    size = { start = 0.45, finish = 0.1, var = 0.3 },
    color_start = { 230, 255, 250, 210 },
    color_end = { 0, 255, 110, 20 },
    color_var = 0.1,
    blend = "add",
    shape = { type = "ellipse_outline", w = 6, h = 6 },
}
