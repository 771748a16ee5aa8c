-- The second start on the folder first_start.lua left. The player created
-- there is active and has skipped the intro often enough, so the logo window
-- goes to loading and the main menu instead of the comic; there the player's
-- name, profile and options are checked, then the program window is closed
-- twice (the second time while the exit confirmation is open).
scenario = {
    frame_seconds = 0.02,
    max_frames = 1500,
    seed = 5,
    expect_files = { "options.lua", "profile_list.lua", "profile_0.lua", "config.lua" },
    after_run = { window_open = 22 },
    steps = {
        { wait = { window_open = 13 }, timeout = 5 },
        { wait = "loading", timeout = 600 },
        { wait = "loading_done", timeout = 300 },
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 500 },
        { check = { window_closed = 23 } },
        { move = { 400, 300 } },
        { after = 1, screenshot = "main_menu", golden = true },
        { call = "check_player" },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
