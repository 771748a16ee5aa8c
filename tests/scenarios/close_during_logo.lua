-- Closing the program window while the logo window is open ends the game at
-- once, without the exit confirmation, and the player files are still saved.
scenario = {
    frame_seconds = 0.02,
    max_frames = 200,
    seed = 3,
    expect_files = { "options.lua", "profile_list.lua", "config.lua" },
    after_run = { window_closed = 22, window_open = 13 },
    steps = {
        { wait = { window_open = 13 }, timeout = 5 },
        { after = 48, screenshot = "logo_clouds", golden = true },
        { check = { window_open = 13 } },
        { close = true },
    },
}
