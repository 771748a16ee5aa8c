-- The map interface (window 3) and the view mode (window 31): slide points,
-- places on the up panel (one per width class of the men number), the
-- building pop-up's places, the play button's colours and the timings of a
-- purchase. Times in milliseconds.

a3_map = {
    add_build_time = 2600,
    info_ctext_dtime = 40,
    info_ctext_total_time = 1200,
    up_hide_pos = { 0, -110 }, up_show_pos = { 0, 0 },
    shop_hide_pos = { 0, 110 }, shop_show_pos = { 0, 0 },
    gold_hide_pos = { 0, -90 }, gold_show_pos = { 0, 0 },
    up_olympia_pos = { { 250, 40 }, { 244, 40 }, { 238, 40 }, { 232, 40 } },
    up_manicon_pos = { { 290, 40 }, { 284, 40 }, { 278, 40 }, { 272, 40 } },
    up_mannum_pos = { { 310, 40 }, { 304, 40 }, { 298, 40 }, { 292, 40 } },
    up_status1_pos = { 425, 40 },
    up_status2_pos = { 685, 40 },
    up_progress_pos = { 454, 40 },
    bbwin_icon_pos = { -100, 16 },
    bbwin_res_icon_pos_1_1 = { 50, 42 },
    bbwin_res_icon_pos_2_1 = { 25, 42 }, bbwin_res_icon_pos_2_2 = { 75, 42 },
    bbwin_res_icon_pos_3_1 = { 0, 42 }, bbwin_res_icon_pos_3_2 = { 50, 42 }, bbwin_res_icon_pos_3_3 = { 100, 42 },
    color_button_play_active = { 255, 255, 255, 255 },
    color_button_play_noactive = { 255, 140, 130, 120 },
    -- After a purchase, by what rose (1 all three, 2 food and defence, 3 food
    -- and culture, 4 defence and culture, 5 food, 6 defence, 7 culture, 0
    -- none): the wait, then the delays of men, food, defence and culture,
    -- and how long the city's input stays off.
    info_ctext_build_add_time_0 = { 200, 0, 0, 0, 0 },
    info_ctext_build_add_time_1 = { 300, 0, 200, 400, 600 },
    info_ctext_build_add_time_2 = { 300, 0, 200, 400, -1 },
    info_ctext_build_add_time_3 = { 300, 0, 200, -1, 400 },
    info_ctext_build_add_time_4 = { 300, 0, -1, 200, 400 },
    info_ctext_build_add_time_5 = { 300, 0, 200, -1, -1 },
    info_ctext_build_add_time_6 = { 300, 0, -1, 200, -1 },
    info_ctext_build_add_time_7 = { 300, 0, -1, -1, 200 },
    info_ctext_build_add_input_time_0 = 400,
    info_ctext_build_add_input_time_1 = 2000,
    info_ctext_build_add_input_time_2 = 1800,
    info_ctext_build_add_input_time_3 = 1800,
    info_ctext_build_add_input_time_4 = 1800,
    info_ctext_build_add_input_time_5 = 1600,
    info_ctext_build_add_input_time_6 = 1600,
    info_ctext_build_add_input_time_7 = 1600,
    info_ctext_man_plus_input_time = 2000,
    info_ctext_man_null_input_time = 600,
}

a31_view = {
    show_time = 2500,
    panel_show_pos = { 0, 0 },
    panel_hide_pos = { 0, 110 },
}

-- Where each building's pop-up opens: beside its place, kept on the screen.
for id, t in pairs(m_common) do
    if type(t) == "table" and t.empty_sign_pos then
        local x, y = t.empty_sign_pos[1], t.empty_sign_pos[2]
        local px = math.max(175, math.min(849, x))
        local py = y < 330 and y + 160 or y - 150
        t.bbwin_pos = { px, math.max(110, math.min(640, py)) }
    end
end
