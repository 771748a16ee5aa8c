-- The first level is won: the summary books it and shows its rows one by
-- one; a click shows the rest at once, then Continue leads to the city.
scenario = {
    frame_seconds = 0.02,
    max_frames = 4000,
    seed = 3,
    storage = "returning_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { call = "start_transition", arg = 13 },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
        { after = 5, click = { 512, 576 } },
        { wait = { window_closed = 35 }, timeout = 100 },
        { call = "win_level", arg = 0 },
        { check = { window_open = 7, level_popup = 1 } },
        -- The gold and score rows are out, the rest still to come.
        { after = 65, screenshot = "flow_summary_revealing", golden = true },
        { click = { 300, 700 } },
        { after = 40, screenshot = "flow_summary", golden = true },
        { click = { 512, 576 } },
        { wait = { transition_code = 51, transition_uncovering = 1 }, timeout = 200 },
        { check = { window_closed = 7, level_popup = 0 } },
        { check = { window_closed = 1 } },
        { check = { window_open = 29 } },
        { check = { window_open = 3 } },
        { wait = "transition_idle", timeout = 200 },
        { close = true },
        { after = 5, close = true },
    },
}
