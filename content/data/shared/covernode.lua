-- Hover pop-ups. covernodes: per group, the defaults and one entry per
-- pop-up (`node` shown inside, `intersect` shape, optional overrides of the
-- defaults). windows: per window set, the window node and its place
-- relative to the pointer for each screen quarter. managers: lists of
-- {group, name} pairs that a screen loads together, earlier ones first.

covernodes = {
    ambient_demo = {
        default_ttime = 400,
        default_win = "ambient_popup",
        default_intersect_group = "ambient_demo",
        default_fx_app = "fx_fade_in",
        default_fx_dis = "fx_fade_out",
        sound_app_name = "button_cover",
        sound_dis_name = "button_cover",
        evening_star = { node = "ambient_popup_star", intersect = "evening_star" },
        hill = { node = "ambient_popup_hill", intersect = "hill", ttime = 250 },
    },
}

-- The panel is 250 x 72; each quarter puts it away from the screen's edges.
windows = {
    ambient_popup = {
        node = {
            left_up = "ambient_popup_lu",
            right_up = "ambient_popup_ru",
            right_down = "ambient_popup_rd",
            left_down = "ambient_popup_ld",
        },
        hotspot = {
            left_up = { 18, 22 },
            right_up = { -268, 22 },
            right_down = { -268, -94 },
            left_down = { 18, -94 },
        },
    },
}

managers = {
    ambient_demo = { { "ambient_demo", "evening_star" }, { "ambient_demo", "hill" } },
}
