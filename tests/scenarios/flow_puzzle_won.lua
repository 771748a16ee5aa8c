-- A puzzle level is won: the summary offers the prize draw; the three reels
-- spin, stop one after another and pay, and only then may the player go on.
scenario = {
    frame_seconds = 0.02,
    max_frames = 4000,
    seed = 11,
    storage = "flow_puzzle_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { call = "start_transition", arg = 13 },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
        { after = 10, screenshot = "flow_puzzle_start", golden = true },
        { click = { 512, 576 } },
        { wait = { window_closed = 35 }, timeout = 100 },
        { call = "win_level" },
        { after = 25, screenshot = "flow_draw_ready", golden = true },
        -- Continue does nothing before the draw.
        { click = { 512, 582 } },
        { after = 5, check = { window_open = 7, transition_idle = 1 } },
        { click = { 512, 507 } },
        { wait = "draw_finished", timeout = 700 },
        { after = 30, screenshot = "flow_draw_done", golden = true },
        { click = { 512, 582 } },
        { wait = { transition_code = 55, transition_uncovering = 1 }, timeout = 200 },
        { check = { window_closed = 7, window_open = 29 } },
        { wait = "transition_idle", timeout = 200 },
        { close = true },
        { after = 5, close = true },
    },
}
