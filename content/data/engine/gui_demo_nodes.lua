-- Pictures, captions and hover effects of the GUI demo screen (GUI entries
-- "gui_demo_*" in gui.lua). Every shape is an untextured quad: one pixel of
-- "null_texture" scaled to size and tinted by its node's colour.

local function data(x, y, extra)
    local d = { x = x, y = y, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
    for k, v in pairs(extra or {}) do d[k] = v end
    return d
end

-- A w x h rectangle about (x, y) in colour {a, r, g, b}.
local function rect(id, x, y, w, h, color, image)
    NODES[id] = { type = 1, id = id, image = image or "gui_demo_pixel",
                  node_data = data(x, y, { hscale = w, vscale = h, color = color }) }
end

local function group(id, x, y, children)
    NODES[id] = { type = 0, id = id, node_data = data(x, y), children = children }
end

local function text(id, font, x, y, h_al, v_al, color, extra)
    NODES[id] = { type = 4, id = id, font = font, h_al = h_al, v_al = v_al,
                  node_data = data(x, y, { color = color }) }
    for k, v in pairs(extra or {}) do NODES[id][k] = v end
end

IMAGES.gui_demo_pixel = {
    name = "gui_demo_pixel", tex = "null_texture", x = 0, y = 0, w = 1, h = 1,
    hot_spot = { 0.5, 0.5 }, hot_stop_relative = true, blend_mode = 2,
}
-- The slider's fill grows from its left end.
IMAGES.gui_demo_fill = {
    name = "gui_demo_fill", tex = "null_texture", x = 0, y = 0, w = 1, h = 1,
    hot_spot = { 0, 0.5 }, hot_stop_relative = true, blend_mode = 2,
}

local white = { 255, 255, 255, 255 }
local gold = { 255, 240, 200, 110 }
local ink = { 255, 40, 28, 12 }
local rim = { 255, 200, 160, 80 }

-- Screen: the scene demo's sky behind a dark panel.
rect("gui_demo_panel", 512, 384, 920, 520, { 215, 16, 22, 44 })
rect("gui_demo_panel_rim", 512, 384, 928, 528, { 255, 150, 118, 60 })
group("gui_demo_screen", 0, 0, { "demo_background", "gui_demo_panel_rim", "gui_demo_panel" })

-- Buttons: a rim and a face per look; the pressed look sits 2 pixels lower.
rect("gui_demo_btn_rim", 0, 0, 204, 52, rim)
rect("gui_demo_btn_face", 0, 0, 200, 48, { 255, 52, 78, 132 })
rect("gui_demo_btn_face_hover", 0, 0, 200, 48, gold)
rect("gui_demo_btn_face_pressed", 0, 2, 200, 48, { 255, 30, 44, 84 })
rect("gui_demo_btn_rim_pressed", 0, 2, 204, 52, { 255, 150, 110, 50 })
group("gui_demo_btn_normal", 0, 0, { "gui_demo_btn_rim", "gui_demo_btn_face" })
group("gui_demo_btn_hover", 0, 0, { "gui_demo_btn_rim", "gui_demo_btn_face_hover" })
group("gui_demo_btn_pressed", 0, 0, { "gui_demo_btn_rim_pressed", "gui_demo_btn_face_pressed" })
text("gui_demo_btn_text", "font_large", 0, 0, 1, 1, white)
text("gui_demo_btn_text_hover", "font_large", 0, 0, 1, 1, ink)
text("gui_demo_btn_text_pressed", "font_large", 0, 2, 1, 1, { 255, 190, 200, 220 })

-- Small square buttons: the list's arrows and the check box.
rect("gui_demo_sq_rim", 0, 0, 36, 36, rim)
rect("gui_demo_sq_face", 0, 0, 32, 32, { 255, 52, 78, 132 })
rect("gui_demo_sq_face_hover", 0, 0, 32, 32, gold)
rect("gui_demo_sq_face_pressed", 0, 1, 32, 32, { 255, 30, 44, 84 })
rect("gui_demo_check_mark", 0, 0, 16, 16, gold)
group("gui_demo_sq_normal", 0, 0, { "gui_demo_sq_rim", "gui_demo_sq_face" })
group("gui_demo_sq_hover", 0, 0, { "gui_demo_sq_rim", "gui_demo_sq_face_hover" })
group("gui_demo_sq_pressed", 0, 0, { "gui_demo_sq_rim", "gui_demo_sq_face_pressed" })
group("gui_demo_check_normal", 0, 0, { "gui_demo_sq_rim", "gui_demo_sq_face", "gui_demo_check_mark" })
group("gui_demo_check_hover", 0, 0, { "gui_demo_sq_rim", "gui_demo_sq_face_hover" })
group("gui_demo_check_pressed", 0, 0, { "gui_demo_sq_rim", "gui_demo_sq_face_pressed", "gui_demo_check_mark" })
text("gui_demo_sq_text", "font_large", 0, 0, 1, 1, white)
text("gui_demo_sq_text_hover", "font_large", 0, 0, 1, 1, ink)

-- Captions.
text("gui_demo_title_text", "font_title", 0, 0, 1, 1, { 255, 255, 232, 176 })
text("gui_demo_para_left_text", "font_small", 0, 0, 0, 0, { 255, 226, 232, 244 }, { max_width = 380 })
text("gui_demo_para_right_text", "font_small", 0, 0, 2, 0, { 255, 226, 232, 244 }, { max_width = 380 })
text("gui_demo_label_text", "font_small", 0, 0, 1, 1, { 255, 200, 170, 110 })
text("gui_demo_check_label", "font_large", 0, 0, 0, 1, white, { text = "Music" })
text("gui_demo_value_text", "font_large", 0, 0, 1, 1, white)

-- List, slider and edit field.
rect("gui_demo_list_back", 0, 0, 180, 40, { 255, 24, 32, 60 })
rect("gui_demo_track", 0, 0, 208, 18, { 255, 24, 32, 60 })
NODES.gui_demo_fill = { type = 1, id = "gui_demo_fill", image = "gui_demo_fill",
                        node_data = data(-100, 0, { hscale = 200, vscale = 10, color = gold }) }
rect("gui_demo_handle_face", 0, 0, 18, 34, { 255, 230, 236, 250 })
rect("gui_demo_handle_face_hover", 0, 0, 18, 34, { 255, 255, 255, 255 })
rect("gui_demo_handle_face_pressed", 0, 0, 18, 34, { 255, 150, 160, 190 })
rect("gui_demo_edit_back", 0, 0, 364, 48, rim)
rect("gui_demo_edit_face", 0, 0, 360, 44, { 255, 14, 18, 34 })
group("gui_demo_edit_frame", 0, 0, { "gui_demo_edit_back", "gui_demo_edit_face" })
text("gui_demo_edit_text", "font_large", 0, 0, 1, 1, white)
rect("gui_demo_edit_cursor", 0, 0, 3, 30, gold)

-- Hover effects. The hover look comes in quickly and, when the mouse
-- leaves, lingers a moment before it fades.
local function fx(id, from, to, delay, length)
    FX[id] = {
        stopflags = 1, lifetime = delay + length, pos = { 0, 0, -1000, -1000 },
        color_a = { type = 1, param = 0, data = { 0, from, from, delay, from, from, delay + length, to, to } },
    }
end
fx("gui_demo_fx_show", 0, 255, 0, 200)
fx("gui_demo_fx_hide", 255, 0, 0, 200)
fx("gui_demo_fx_show_later", 0, 255, 600, 300)
fx("gui_demo_fx_hide_later", 255, 0, 600, 300)
FX.gui_demo_fx_keep = { stopflags = 1, lifetime = 0, pos = { 0, 0, -1000, -1000 } }
