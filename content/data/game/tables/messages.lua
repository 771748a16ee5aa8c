-- The city's messages: the pause before a sign posted after a purchase
-- shows, the levels' own messages and, per chapter, the `level_common`
-- from which each build message may come (one entry per building of the
-- chapter's `build_open`).

m_common.msg_pause_add = 1500

levels_custom_msg = {
    level_0_basic_02 = { is_msg = true, place_name = "build", place_num = 0, msg_name = "first_harvest" },
    level_0_basic_04 = { is_msg = true, place_name = "build", place_num = 26, msg_name = "oracle_dream" },
}
-- One letter per later chapter, after its second basic level, over a
-- building that the chapter's town status opens.
do
    local letters = {
        { 1, 4, "merchants_arrive" }, { 2, 10, "scholars_letter" }, { 3, 12, "smiths_request" },
        { 4, 18, "games_announced" }, { 5, 20, "water_brought" }, { 6, 25, "nike_seen" },
        { 7, 27, "light_on_the_sea" },
    }
    for _, l in ipairs(letters) do
        levels_custom_msg["level_" .. l[1] .. "_basic_02"] =
            { is_msg = true, place_name = "build", place_num = l[2], msg_name = l[3] }
    end
end

-- From chapter 1 on, a chapter's last medal part waits for every basic and
-- reserve level and the earlier medal levels (basic + reserve + parts - 1),
-- the earlier parts come spread over the way there: a player who buys as
-- soon as he can plays the whole chapter, and its last medal ends it.
-- Chapter 0, the tutorial, brings its one medal right after the first
-- purchase.
levels_build_msg = {
    chapter_0 = { 1, 3, 5 },
    chapter_1 = { 7, 13 },
    chapter_2 = { 5, 10, 15 },
    chapter_3 = { 6, 11, 17 },
    chapter_4 = { 5, 9, 14, 18 },
    chapter_5 = { 5, 10, 15, 20 },
    chapter_6 = { 4, 9, 13, 18, 22 },
    chapter_7 = { 5, 11, 16, 21 },
}
