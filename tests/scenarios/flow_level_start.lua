-- A returning player continues from the main menu: the level start window
-- of the first level unrolls with its task and rank times; the level stays
-- halted under it until its Play button has rolled it up, then play begins.
scenario = {
    frame_seconds = 0.02,
    max_frames = 1500,
    seed = 3,
    storage = "returning_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 600 },
        { call = "start_transition", arg = 13 },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
        { check = { level_popup = 1 } },
        { after = 10, screenshot = "flow_level_start" },
        { after = 1, call = "golden", arg = "flow_level_start" },
        { click = { 512, 576 } },
        -- Rolling up: the level is still halted until the effect has ended.
        { check = { window_open = 35, level_popup = 1 } },
        { wait = { window_closed = 35 }, timeout = 100 },
        { check = { level_popup = 0 } },
        { check = "level_play_started" },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
