-- A returning player at the main menu continues play: transition 13 closes
-- the menu and the city and opens the level screen, whose launcher runs the
-- level file, takes the level-start snapshot and opens the level-start
-- window; then the game ends through the exit confirmation.
scenario = {
    frame_seconds = 0.02,
    max_frames = 1500,
    seed = 3,
    storage = "returning_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 900 },
        { call = "start_transition", arg = 13 },
        { wait = { transition_code = 13, transition_uncovering = 1 }, timeout = 200 },
        { check = { window_open = 1, window_closed = 2 } },
        { check = { window_open = 35 } },
        { check = "level_snapshot_held" },
        { check = "level_file_ran" },
        { wait = "transition_idle", timeout = 200 },
        { move = { 200, 600 } },
        { after = 1, screenshot = "level_start", golden = true },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
