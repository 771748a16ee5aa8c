-- A first start on an empty storage folder, by mouse and keys alone: the
-- logos, the intro comic skipped, the loading bar, the main menu opening
-- player select and the name window at once; the new player "Борис" is
-- typed in, play opens the difficulty window and its choice starts the
-- first level.
scenario = {
    frame_seconds = 0.02,
    max_frames = 2400,
    seed = 5,
    expect_errors = { "config.lua" },  -- a first start has no settings file yet
    steps = {
        { wait = { window_open = 13, transition_idle = 1 }, timeout = 100 },
        { after = 40, screenshot = "logo", golden = true },
        { wait = { window_open = 23, transition_idle = 1 }, timeout = 600 },
        { after = 120, screenshot = "intro_comic", golden = true },
        { click = { 900, 40 } },
        { wait = "loading", timeout = 300 },
        { wait = { preload_at_least = 50 }, timeout = 100 },
        { screenshot = "loading", golden = true },
        { wait = "loading_done", timeout = 100 },
        { after = 30, screenshot = "press", golden = true },
        { click = { 512, 384 } },
        { wait = { window_open = 16, transition_idle = 1 }, timeout = 300 },
        { after = 30, screenshot = "player_add", golden = true },
        { check = { window_open = 9 } },
        { after = 2, call = "type_char", arg = "Б" },
        { after = 2, call = "type_char", arg = "о" },
        { after = 2, call = "type_char", arg = "р" },
        { after = 2, call = "type_char", arg = "и" },
        { after = 2, call = "type_char", arg = "с" },
        { after = 5, screenshot = "player_typed", golden = true },
        { click = { 402, 459 } },
        { wait = { window_closed = 16 }, timeout = 100 },
        { wait = { window_closed = 9 }, timeout = 100 },
        { after = 40, screenshot = "main_menu", golden = true },
        { click = { 150, 252 } },
        { wait = { window_open = 20 }, timeout = 20 },
        { after = 30, screenshot = "difficulty", golden = true },
        { click = { 512, 334 } },
        { wait = { transition_code = 13, transition_uncovering = 1 }, timeout = 200 },
        { check = { window_open = 1, window_closed = 2 } },
        { wait = "transition_idle", timeout = 200 },
        { screenshot = "level", golden = true },
        { close = true },
        { after = 30, screenshot = "exit_question", golden = true },
        { click = { 622, 364 } },
    },
}
