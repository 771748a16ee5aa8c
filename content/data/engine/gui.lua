-- GUI: interface elements by GUI id. `type`: 1 button, 2 list, 3 slider,
-- 4 check box, 5 edit field, 6 menu (its array part lists the GUI ids of its
-- elements), 7 text. Every element has the node keys of NODES plus `width`
-- and `height` (the mouse rectangle about its position), the sound ids
-- `cover_sound`, `uncover_sound`, `down_sound`, `up_sound` and a `name` by
-- which its menu finds it. Parts of composite widgets are given as
-- { id, node_data }.

local function data(x, y)
    return { x = x, y = y, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
end

-- The eight hover effects of a button, with the given ids for its hover
-- look (shown on cover, lingering on uncover) and its normal caption.
local function hover_fx(entry)
    entry.fx_normal_cover = "gui_demo_fx_keep"
    entry.fx_normal_uncover = "gui_demo_fx_keep"
    entry.fx_txt_normal_cover = "gui_demo_fx_hide"
    entry.fx_txt_normal_uncover = "gui_demo_fx_show_later"
    entry.fx_cover_cover = "gui_demo_fx_show"
    entry.fx_cover_uncover = "gui_demo_fx_hide_later"
    entry.fx_txt_cover_cover = "gui_demo_fx_show"
    entry.fx_txt_cover_uncover = "gui_demo_fx_hide_later"
    return entry
end

-- GUI demo screen (its pictures are in gui_demo_nodes.lua): captions,
-- buttons, a check box, a list, a slider and an edit field.

local function caption(id, x, y, node, text)
    GUI[id] = { type = 7, id = id, node_data = data(x, y), text_node = node, text = text }
end

caption("gui_demo_title", 512, 76, "gui_demo_title_text", "Interface")
caption("gui_demo_para_left", 92, 150, "gui_demo_para_left_text",
    "Every element tests the mouse against the rectangle its previous step left. " ..
    "A button clicks only when the left button goes down over it, stays over it and comes up over it.")
caption("gui_demo_para_right", 932, 150, "gui_demo_para_right_text",
    "Текст переносится по словам и выравнивается по правому краю. " ..
    "Поле ввода берёт буквы, цифры и знаки, но не кавычки и не управляющие символы.")
caption("gui_demo_label_check", 190, 375, "gui_demo_label_text", "CheckBox")
caption("gui_demo_label_list", 512, 375, "gui_demo_label_text", "List")
caption("gui_demo_label_slider", 812, 375, "gui_demo_label_text", "Slider")
caption("gui_demo_label_edit", 512, 505, "gui_demo_label_text", "Edit")
GUI.gui_demo_slider_value = { type = 7, id = "gui_demo_slider_value", name = "slider_value",
                              node_data = data(812, 462), text_node = "gui_demo_value_text", text = "0" }

local function button(id, name, x, y, text)
    GUI[id] = hover_fx({
        type = 1, id = id, name = name, node_data = data(x, y), width = 204, height = 52,
        cover_sound = "button_cover", up_sound = "button_click",
        normal_visual = "gui_demo_btn_normal", cover_visual = "gui_demo_btn_hover",
        pressed_visual = "gui_demo_btn_pressed", normal_text = "gui_demo_btn_text",
        cover_text = "gui_demo_btn_text_hover", pressed_text = "gui_demo_btn_text_pressed", text = text,
    })
end
button("gui_demo_button_normal", "normal", 262, 300, "Normal")
button("gui_demo_button_hover", "hover", 512, 300, "Hover")
button("gui_demo_button_pressed", "pressed", 762, 300, "Pressed")

local function square(id, normal, hover, pressed, text)
    GUI[id] = hover_fx({
        type = 1, id = id, node_data = data(0, 0), width = 36, height = 36,
        cover_sound = "button_cover", up_sound = "button_click",
        normal_visual = normal, cover_visual = hover, pressed_visual = pressed,
        normal_text = "gui_demo_sq_text", cover_text = "gui_demo_sq_text_hover",
        pressed_text = "gui_demo_sq_text", text = text,
    })
end
square("gui_demo_check_off", "gui_demo_sq_normal", "gui_demo_sq_hover", "gui_demo_sq_pressed", "")
square("gui_demo_check_on", "gui_demo_check_normal", "gui_demo_check_hover", "gui_demo_check_pressed", "")
square("gui_demo_arrow_left", "gui_demo_sq_normal", "gui_demo_sq_hover", "gui_demo_sq_pressed", "<")
square("gui_demo_arrow_right", "gui_demo_sq_normal", "gui_demo_sq_hover", "gui_demo_sq_pressed", ">")

GUI.gui_demo_check = {
    type = 4, id = "gui_demo_check", name = "music", node_data = data(160, 420),
    button_checked = { "gui_demo_check_on", data(0, 0) },
    button_unchecked = { "gui_demo_check_off", data(0, 0) },
    text = { "gui_demo_check_label", data(30, 0) },
}

GUI.gui_demo_list = {
    type = 2, id = "gui_demo_list", name = "difficulty", node_data = data(512, 420),
    background = { "gui_demo_list_back", data(0, 0) },
    button_left = { "gui_demo_arrow_left", data(-116, 0) },
    button_right = { "gui_demo_arrow_right", data(116, 0) },
    text = { "gui_demo_value_text", data(0, 0) },
    caption = { "Easy", "Normal", "Hard", "Heroic" },
}

GUI.gui_demo_handle = hover_fx({
    type = 1, id = "gui_demo_handle", node_data = data(0, 0), width = 24, height = 40,
    normal_visual = "gui_demo_handle_face", cover_visual = "gui_demo_handle_face_hover",
    pressed_visual = "gui_demo_handle_face_pressed", normal_text = "gui_demo_sq_text",
    cover_text = "gui_demo_sq_text", pressed_text = "gui_demo_sq_text",
})

GUI.gui_demo_slider = {
    type = 3, id = "gui_demo_slider", name = "volume", node_data = data(812, 420), width = 200, height = 40,
    button = "gui_demo_handle", background = "gui_demo_track", foreground = "gui_demo_fill",
    min_value = 0, max_value = 100,
}

GUI.gui_demo_edit = {
    type = 5, id = "gui_demo_edit", name = "name", node_data = data(512, 555), width = 364, height = 48,
    max_width = 330, background = { "gui_demo_edit_frame", data(0, 0) }, cursor = "gui_demo_edit_cursor",
    text = { "gui_demo_edit_text", data(0, 0) },
}

GUI.gui_demo_menu = {
    type = 6, id = "gui_demo_menu", node_data = data(0, 0),
    "gui_demo_title", "gui_demo_para_left", "gui_demo_para_right",
    "gui_demo_button_normal", "gui_demo_button_hover", "gui_demo_button_pressed",
    "gui_demo_label_check", "gui_demo_check", "gui_demo_label_list", "gui_demo_list",
    "gui_demo_label_slider", "gui_demo_slider", "gui_demo_slider_value",
    "gui_demo_label_edit", "gui_demo_edit",
}
