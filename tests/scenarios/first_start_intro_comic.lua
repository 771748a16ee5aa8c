-- A first start on an empty storage folder: after the opening fade the new
-- player sees the intro comic. A click before the text has been read does
-- nothing; once it has, a click turns one panel (the next text and its
-- picture), not the whole comic. Closing the program window during the
-- comic ends the game at once, without the exit confirmation, and the new
-- player files are saved.
scenario = {
    frame_seconds = 0.02,
    max_frames = 1000,
    seed = 7,
    -- A first start has no settings file yet.
    expect_files = { "options.lua", "profile_list.lua", "config.lua" },
    after_run = { window_open = 23, window_closed = 22 },
    steps = {
        { wait = { window_open = 13 }, timeout = 5 },
        { wait = { window_open = 23, transition_uncovering = 1 }, timeout = 600 },
        { after = 10, screenshot = "comic_uncovering", golden = true },
        { wait = { window_open = 23, transition_idle = 1 }, timeout = 600 },
        { check = { window_closed = 13 } },
        { wait = { lua = "comic.texts_shown == 1" }, timeout = 100 },
        { click = { 512, 600 } },
        { after = 5, check = { lua = "comic.texts_shown == 1 and not comic.ended" } },
        { after = 70, click = { 512, 600 } },
        { after = 1, check = { lua = "comic.texts_shown == 2 and not comic.ended" } },
        { check = { window_open = 23, transition_idle = 1 } },
        { after = 40, screenshot = "comic_second_panel", golden = true },
        { after = 10, close = true },
    },
}
