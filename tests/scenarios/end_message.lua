-- View mode from the main menu; the five quiet spots of the map clicked in
-- their order open the end message over the city; OK closes it and view
-- mode goes on, the city taking clicks again.
scenario = {
    frame_seconds = 0.02,
    max_frames = 2000,
    seed = 47,
    storage = "returning_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { click = { 112, 718 } },
        { wait = { window_open = 31 }, timeout = 5 },
        { after = 30, click = { 170, 112 } },
        { after = 5, click = { 780, 50 } },
        { after = 5, click = { 455, 420 } },
        { after = 5, click = { 300, 720 } },
        { check = { window_closed = 47 } },
        { after = 5, click = { 1000, 745 } },
        { wait = { window_open = 47 }, timeout = 5 },
        { move = { 512, 700 } },
        { after = 40, screenshot = "end_message", golden = true },
        { click = { 512, 514 } },
        { wait = { window_closed = 47 }, timeout = 40 },
        { check = { window_open = 31 } },
        { move = { 600, 400 } },
        { after = 30, screenshot = "back_in_view", golden = true },
        { key = "escape" },
        { wait = { window_closed = 31 }, timeout = 100 },
        { close = true },
        { after = 5, close = true },
    },
}
