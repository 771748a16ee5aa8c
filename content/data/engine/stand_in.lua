-- The plain panel of a window that is not built yet (game/shell/stand_in):
-- a veil over the screen, a panel, a title, a note and buttons; for a screen
-- that lies under others, a ground and its name. Untextured quads: one pixel
-- of "null_texture" scaled to size and tinted by the node's colour.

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
rect("stand_in_ground", 1024, 768, { 255, 38, 64, 46 })
rect("stand_in_button", 300, 52, { 255, 52, 78, 132 })
rect("stand_in_button_hover", 300, 52, { 255, 240, 200, 110 })
text("stand_in_title", "font_large", { 255, 255, 232, 176 })
text("stand_in_note", "font_small", { 255, 190, 196, 210 })
text("stand_in_label", "font_large", { 255, 255, 255, 255 })
text("stand_in_label_hover", "font_large", { 255, 40, 28, 12 })
