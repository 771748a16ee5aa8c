-- Options from the main menu, then Credits: the lines come in one after
-- another; OK leads back to the options and their OK to the main menu.
scenario = {
    frame_seconds = 0.02,
    max_frames = 2000,
    seed = 12,
    storage = "returning_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { click = { 150, 412 } },
        { wait = { window_open = 5 }, timeout = 50 },
        { after = 30, click = { 382, 604 } },
        { wait = { window_open = 12 }, timeout = 50 },
        { move = { 900, 100 } },
        { after = 150, screenshot = "credits", golden = true },
        { click = { 512, 624 } },
        { wait = { window_closed = 12 }, timeout = 100 },
        { after = 20, check = { window_open = 5 } },
        { click = { 642, 604 } },
        { wait = { window_closed = 5 }, timeout = 100 },
        { after = 10, check = { window_open = 2 } },
        { close = true },
        { after = 5, close = true },
    },
}
