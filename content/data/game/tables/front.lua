-- The front-end screens: the loading screen, the main menu and the comics.

-- Loading screen: how long it waits for a click once loaded (ms), and where
-- the glow at the end of the loading bar stands while the bar is empty.
a13_intro = {
    time_go = 750,
    loading_end_pos = { 302, 600 },
    -- Each logo's pace (ms of its own clock, rate): the fade-in at a quarter
    -- rate for 400 ms, the stay at a twentieth for 440 ms, then full rate.
    logo_pace = { 0, 0.25, 400, 0.25, 400, 0.05, 840, 0.05, 840, 1 },
    -- A click or key during the start-up's transitions (the opening fade,
    -- the clouds to the loading screen and on to the main menu) runs them
    -- this many times faster.
    hurry = 6,
}

-- Main menu: the play highlight flashes this often (ms) while the player
-- has no game started.
a2_mainmenu = {
    play_blink_pause = 2500,
}

-- Comics. Each list is its own time line: an entry comes this many ms after
-- the one before it. A reel entry is { cover, delay, picture ids... }: with
-- cover true the curtain closes over the page before its pictures show; an
-- empty id closes the curtain for good.
a23_comics = {
    next_time = 1200,
    intro = {
        back_node_name = "a23_back",
        frame_node_name = "a23_frame",
        cover_node_name = "a23_cover",
        skip_time = 1000,
        comics_time = 17000,
        reel_pos = { 512, 300 },
        reel = {
            { true, 200, "a23_intro_1" },
            { true, 5500, "a23_intro_2" },
            { true, 5500, "a23_intro_3" },
            { true, 5000, "" },
        },
        text = {
            { 500, "nt_a23_intro_1" },
            { 5500, "nt_a23_intro_2" },
            { 5500, "nt_a23_intro_3" },
        },
        music = { { 0, "music_menu" } },
    },
    -- Eight texts: rockets burst over the second to fifth and over the
    -- last, which ends the comic without a "next" marker.
    final = {
        back_node_name = "a23_back",
        frame_node_name = "a23_frame",
        cover_node_name = "a23_cover",
        skip_time = 1000,
        comics_time = 43000,
        reel_pos = { 512, 300 },
        reel = {
            { true, 200, "a23_final_1" },
            { true, 10000, "a23_final_2" },
            { true, 15000, "a23_final_3" },
            { true, 9600, "a23_final_4" },
            { true, 7200, "" },
        },
        text = {
            { 500, "nt_a23_final_1" },
            { 4500, "nt_a23_final_2" },
            { 5500, "nt_a23_final_3" },
            { 5000, "nt_a23_final_4" },
            { 5000, "nt_a23_final_5" },
            { 5000, "nt_a23_final_6" },
            { 5000, "nt_a23_final_7" },
            { 4500, "nt_a23_final_8" },
        },
        music = { { 0, "music_menu" } },
    },
}
