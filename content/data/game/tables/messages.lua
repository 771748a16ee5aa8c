-- The city's messages: the pause before a sign posted after a purchase
-- shows, the levels' own messages and, per chapter, the `level_common`
-- from which each build message may come (one entry per building of the
-- chapter's `build_open`).

m_common.msg_pause_add = 1500

levels_custom_msg = {
    -- The tutorial's first letter waits on the map when it opens after the
    -- first level, so the tip about messages meets one there.
    level_0_basic_01 = { is_msg = true, place_name = "build", place_num = 0, msg_name = "bread_wanted" },
    level_0_basic_02 = { is_msg = true, place_name = "build", place_num = 0, msg_name = "first_harvest" },
    -- A dream told in a house: the oracle it names opens only in the last
    -- chapter.
    level_0_basic_04 = { is_msg = true, place_name = "house", place_num = 1, msg_name = "oracle_dream" },
}
-- One letter per later chapter over a building that the chapter's town
-- status opens, posted after the basic level given: the status comes when
-- the men reach it, two to seven basic levels into the chapter as the
-- player's prizes fall, and the letter comes three levels or more after the
-- latest, so that no player is asked for a building he cannot buy yet.
do
    local letters = {
        { 1, 7, 4, "merchants_arrive" }, { 2, 6, 10, "scholars_letter" }, { 3, 8, 12, "smiths_request" },
        { 4, 10, 18, "games_announced" }, { 5, 10, 20, "water_brought" }, { 6, 10, 25, "nike_seen" },
        { 7, 9, 27, "light_on_the_sea" },
    }
    for _, l in ipairs(letters) do
        levels_custom_msg[string.format("level_%d_basic_%02d", l[1], l[2])] =
            { is_msg = true, place_name = "build", place_num = l[3], msg_name = l[4] }
    end
end

-- A chapter's last medal part waits for every basic and reserve level and
-- the earlier medal levels (basic + reserve + parts - 1), the earlier parts
-- come spread over the way there: a player who buys as soon as he can plays
-- the whole chapter, and its last medal ends it. The tutorial's one part
-- too: the mill is bought after its first level, and its bonus and puzzle
-- levels and the oracle's letter must still come before its medal.
levels_build_msg = {
    chapter_0 = { 9, 9, 9 },
    chapter_1 = { 7, 13 },
    chapter_2 = { 5, 10, 15 },
    chapter_3 = { 6, 11, 17 },
    chapter_4 = { 5, 9, 14, 18 },
    chapter_5 = { 5, 10, 15, 20 },
    chapter_6 = { 4, 9, 13, 18, 22 },
    chapter_7 = { 5, 11, 16, 21 },
}
