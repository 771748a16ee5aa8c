-- A returning player starts a new game from the main menu; in the level the
-- pause menu opens, the options there turn the music down (saved in
-- "options.lua" at exit), OK leads back to the pause menu, and the abort
-- confirmation's yes leaves the level for the main menu; the exit question
-- of the program window ends the game.
scenario = {
    frame_seconds = 0.02,
    max_frames = 3000,
    seed = 9,
    storage = "returning_player",
    expect_files = { "options.lua", "profile_list.lua", "profile_0.lua", "config.lua" },
    after_run = { saved_music_volume = 20 },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 900 },
        { after = 40, screenshot = "main_menu", golden = true },
        { click = { 150, 252 } },
        { wait = { window_open = 20 }, timeout = 20 },
        { after = 30, click = { 512, 404 } },
        { wait = { window_open = 1, transition_idle = 1 }, timeout = 300 },
        -- The level-start window holds the level until its Play button.
        { check = { window_open = 35 } },
        -- A player who has read every tip.
        { call = "all_tips_seen" },
        { after = 5, click = { 512, 576 } },
        { wait = { window_closed = 35 }, timeout = 100 },
        { wait = "level_play_started", timeout = 200 },
        -- Escape in the level opens the pause window.
        { key = "escape" },
        { wait = { window_open = 4 }, timeout = 5 },
        { after = 30, screenshot = "pause", golden = true },
        { click = { 512, 348 } },
        { wait = { window_open = 5 }, timeout = 20 },
        { after = 30, screenshot = "options", golden = true },
        { drag = { from = { 602, 224 }, to = { 530, 224 }, frames = 8 } },
        { after = 5, screenshot = "options_music", golden = true },
        { click = { 642, 604 } },
        { wait = { window_closed = 5 }, timeout = 60 },
        { check = { window_open = 4 } },
        { after = 5, click = { 512, 286 } },
        { wait = { window_open = 14 }, timeout = 20 },
        { after = 30, screenshot = "abort", golden = true },
        { click = { 402, 454 } },
        { wait = { transition_code = 17, transition_uncovering = 1 }, timeout = 200 },
        { check = { window_closed = 1 } },
        { check = { window_closed = 4 } },
        { check = { window_closed = 14, window_open = 2 } },
        { wait = "transition_idle", timeout = 200 },
        { after = 40, screenshot = "back_to_menu", golden = true },
        { key = "escape" },
        { wait = { window_open = 10 }, timeout = 10 },
        { after = 30, screenshot = "exit_question", golden = true },
        { click = { 622, 364 } },
    },
}
