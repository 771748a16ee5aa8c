-- The second level of the first chapter is lost: window 36 offers menu,
-- restart and skip (two skips left). Restart starts the level anew; lost
-- again, the skip counts it as won, spends a skip and leads to the city.
scenario = {
    frame_seconds = 0.02,
    max_frames = 4000,
    seed = 5,
    storage = "flow_skip_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { call = "start_transition", arg = 13 },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
        { after = 5, click = { 512, 576 } },
        { wait = { window_closed = 35 }, timeout = 100 },
        { call = "fail_level" },
        { check = { window_open = 36, level_popup = 1 } },
        { after = 25, screenshot = "flow_level_failed", golden = true },
        -- Restart.
        { click = { 512, 484 } },
        { wait = { transition_code = 56, transition_uncovering = 1 }, timeout = 200 },
        { check = { window_closed = 36, window_open = 35 } },
        { wait = "transition_idle", timeout = 200 },
        { after = 5, click = { 512, 576 } },
        { wait = { window_closed = 35 }, timeout = 100 },
        { call = "fail_level" },
        { after = 25, check = { profile_skips = 2 } },
        -- Skip.
        { click = { 677, 484 } },
        { wait = { transition_code = 55, transition_uncovering = 1 }, timeout = 200 },
        { check = { window_closed = 36, profile_skips = 1, level_popup = 0 } },
        { check = { window_closed = 1 } },
        { check = { window_open = 29 } },
        { wait = "transition_idle", timeout = 200 },
        { close = true },
        { after = 5, close = true },
    },
}
