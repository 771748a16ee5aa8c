-- IMAGES: sprite descriptors by image id (texture, rectangle, hot spot,
-- flips, blend bits, frames of a strip).

IMAGES.cursor_arrow = {
    name = "cursor_arrow", tex = "cursor_arrow", texture_bounded = true,
    hot_spot = { 1, 1 }, blend_mode = 2,
}

-- Ten 32x48 digits 0..9; the frame number is the digit.
IMAGES.digits = {
    name = "digits", tex = "digits", x = 0, y = 0, w = 32, h = 48, frames = 10,
    hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2,
}

IMAGES.spark = {
    name = "spark", tex = "spark", texture_bounded = true,
    hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 0,
}

IMAGES.demo_background = {
    name = "demo_background", tex = "demo_background", texture_bounded = true,
    hot_spot = { 0, 0 }, blend_mode = 2,
}

IMAGES.demo_panel = {
    name = "demo_panel", tex = "demo_panel", texture_bounded = true,
    hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2,
}

-- Five 64x64 chips; frames 0..4 are red, green, blue, yellow, purple.
IMAGES.demo_chips = {
    name = "demo_chips", tex = "demo_chips", x = 0, y = 0, w = 64, h = 64, frames = 5,
    hot_spot = { 32, 32 }, blend_mode = 2,
}

-- Eight 64x64 frames on two rows of four.
IMAGES.demo_spinner = {
    name = "demo_spinner", tex = "demo_spinner", x = 0, y = 0, w = 64, h = 64, frames = 8,
    hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2,
}

IMAGES.demo_mesh = {
    name = "demo_mesh", tex = "demo_mesh", texture_bounded = true,
    hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2,
}
