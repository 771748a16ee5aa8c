-- A returning player continues from the main menu: the level start window
-- of the first level unrolls with its task and rank times; the level stays
-- halted under it until its Play button has rolled it up, then play begins.
scenario = {
    frame_seconds = 0.02,
    max_frames = 4000,
    seed = 3,
    storage = "returning_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { call = "start_transition", arg = 13 },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
        { check = { level_popup = 1 } },
        { after = 10, screenshot = "flow_level_start", golden = true },
        { click = { 512, 576 } },
        -- Rolling up: the level is still halted until the effect has ended.
        { check = { window_open = 35, level_popup = 1 } },
        { wait = { window_closed = 35 }, timeout = 100 },
        { check = { level_popup = 0 } },
        { wait = "level_play_started", timeout = 200 },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
