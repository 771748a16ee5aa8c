-- Full screen on a 1280 x 720 desktop whose window keeps that size (no window
-- manager to hand it another): the picture is letter-boxed, centred with
-- bars left and right, and a click on the window pixel where the main menu's
-- Players button is drawn opens player select.
scenario = {
    frame_seconds = 0.02,
    max_frames = 1500,
    seed = 13,
    storage = "returning_player",
    window = { 1280, 720 },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 900 },
        { after = 40, screenshot = "letterboxed_main_menu", golden = true },
        -- The Players button at (150, 346) of the picture: 160 + 150 * 0.9375, 346 * 0.9375.
        { click = { 301, 324 } },
        { wait = { window_open = 9 }, timeout = 10 },
        { after = 30, key = "escape" },
        { wait = { window_closed = 9 }, timeout = 60 },
        { close = true },
        { wait = { window_open = 22 }, timeout = 5 },
        -- Yes of the exit question at (622, 364) of the picture.
        { after = 30, click = { 743, 341 } },
    },
}
