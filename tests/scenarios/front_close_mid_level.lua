-- Closing the program window in the middle of a level: the exit question
-- opens over the level, its yes ends the game, and the points the level had
-- brought are taken back to the level's start before the files are saved.
scenario = {
    frame_seconds = 0.02,
    max_frames = 2400,
    seed = 17,
    storage = "returning_player",
    expect_files = { "options.lua", "profile_list.lua", "profile_0.lua", "config.lua" },
    after_run = { profile_score = 0 },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 900 },
        { after = 20, click = { 150, 252 } },
        { wait = { window_open = 20 }, timeout = 20 },
        { after = 30, click = { 512, 334 } },
        { wait = { window_open = 1, transition_idle = 1 }, timeout = 300 },
        -- The level-start window holds the level until its Play button.
        { check = { window_open = 35 } },
        { after = 5, click = { 512, 576 } },
        { wait = { window_closed = 35 }, timeout = 100 },
        { wait = "level_play_started", timeout = 200 },
        { check = "level_snapshot_held" },
        { call = "score_points", arg = 500 },
        { check = { profile_score = 500 } },
        { close = true },
        { wait = { window_open = 22 }, timeout = 5 },
        { after = 30, screenshot = "exit_question", golden = true },
        { check = { window_open = 1 } },
        { click = { 622, 364 } },
    },
}
