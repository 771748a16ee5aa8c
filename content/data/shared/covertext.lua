-- Hover captions: per group, the root node that follows the pointer, the
-- intersect group of its shapes, the caption nodes for the left and right
-- halves of the screen, effects and sounds; one entry per caption with its
-- shape, its text and an optional wait `ttime` in milliseconds.

covertext = {
    ambient_demo = {
        default_node = "noimage",
        default_intersect_group = "ambient_demo",
        default_time_wait = 300,
        default_node_left = "ambient_caption_left",
        default_node_right = "ambient_caption_right",
        default_fx_appear = "fx_fade_in",
        default_fx_disappear = "fx_fade_out",
        sound_app_name = "button_cover",
        sound_dis_name = "button_cover",
        ground = { intersect = "ground", text = "Fields at dusk" },
    },
}
