-- The plain panel of a window without a look of its own (game/shell/stand_in):
-- a veil over the screen, a panel, a title and buttons; for a screen
-- that lies under others, a ground and its name. The ground is a picture
-- (drawn by the art tool from art/stand_in_art.lua); the rest are untextured
-- quads: one pixel of "null_texture" scaled to size and tinted by the node's
-- colour.

IMAGES.stand_in_pixel = {
    name = "stand_in_pixel", tex = "null_texture", x = 0, y = 0, w = 1, h = 1,
    hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2,
}

local function data(w, h, color)
    return { x = 0, y = 0, z = 0, angle = 0, hscale = w, vscale = h, color = color }
end

local function rect(id, w, h, color)
    NODES[id] = { type = 1, id = id, image = "stand_in_pixel", node_data = data(w, h, color) }
end

local function text(id, font, color)
    NODES[id] = { type = 4, id = id, font = font, h_al = 1, v_al = 1, node_data = data(1, 1, color) }
end

rect("stand_in_veil", 1024, 768, { 150, 0, 0, 0 })
rect("stand_in_panel", 560, 380, { 235, 24, 34, 60 })
TEXTURES.stand_in_ground = { file = "gen\\art\\stand_in_ground.png", id = 0 }
IMAGES.stand_in_ground = { name = "stand_in_ground", tex = "stand_in_ground", texture_bounded = true,
                           hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2 }
NODES.stand_in_ground = { type = 1, id = "stand_in_ground", image = "stand_in_ground",
                          node_data = data(1, 1, { 255, 255, 255, 255 }) }
rect("stand_in_button", 300, 52, { 255, 52, 78, 132 })
rect("stand_in_button_hover", 300, 52, { 255, 240, 200, 110 })
text("stand_in_title", "font_large", { 255, 255, 232, 176 })
text("stand_in_label", "font_large", { 255, 255, 255, 255 })
text("stand_in_label_hover", "font_large", { 255, 40, 28, 12 })
