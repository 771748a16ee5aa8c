-- View mode from the main menu: its panels slide out, the view panel with
-- its back button slides in and the city takes hovers; Escape ends view mode
-- and the menu's panels come back.
scenario = {
    frame_seconds = 0.02,
    max_frames = 2000,
    seed = 29,
    storage = "returning_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { click = { 112, 718 } },
        { wait = { window_open = 31 }, timeout = 5 },
        { check = { lua = "window[2].open" } },
        { move = { 720, 495 } },
        { after = 40, screenshot = "view_from_menu", golden = true },
        { key = "escape" },
        { wait = { window_closed = 31 }, timeout = 100 },
        { move = { 512, 384 } },
        { after = 40, check = { window_open = 2, window_closed = 31 } },
        { click = { 112, 718 } },
        { wait = { window_open = 31 }, timeout = 5 },
        { close = true },
        { after = 5, close = true },
    },
}
