-- The city's messages: the pause before a sign posted after a purchase
-- shows, the levels' own messages and, per chapter, the `level_common`
-- from which each build message may come (one entry per building of the
-- chapter's `build_open`).

m_common.msg_pause_add = 1500

levels_custom_msg = {
    level_0_basic_02 = { is_msg = true, place_name = "build", place_num = 0, msg_name = "first_harvest" },
    level_0_basic_04 = { is_msg = true, place_name = "build", place_num = 26, msg_name = "oracle_dream" },
}

levels_build_msg = {
    chapter_0 = { 1, 3, 5 },
    chapter_1 = {},
    chapter_2 = {},
    chapter_3 = {},
    chapter_4 = {},
    chapter_5 = {},
    chapter_6 = {},
    chapter_7 = {},
}
