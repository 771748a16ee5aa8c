-- A returning player who has skipped the intro comic before: the opening
-- fade, the logo window's loading phase run to its end, the loading clouds
-- to the main menu over the city map; then the program window is closed
-- twice (the second time while the exit confirmation is open) and the game
-- ends through its exit saves.
scenario = {
    frame_seconds = 0.02,
    max_frames = 1500,
    seed = 11,
    storage = "returning_player",
    expect_files = { "options.lua", "profile_list.lua", "profile_0.lua", "config.lua" },
    after_run = { window_open = 22 },
    steps = {
        { wait = { window_open = 13 }, timeout = 5 },
        { wait = "loading", timeout = 600 },
        { wait = { preload_at_least = 50 }, timeout = 100 },
        { screenshot = "loading", golden = true },
        { wait = "loading_done", timeout = 100 },
        { wait = { transition_code = 4, transition_covering = 1 }, timeout = 300 },
        -- Half-way through the covering clouds.
        { after = 30, screenshot = "mid_transition", golden = true },
        { check = { transition_covering = 1 } },
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 300 },
        { check = { window_open = 29, window_closed = 13 } },
        -- The player's own file was read.
        { check = { lua = "player.name == 'Ann' and profile.gold == 150 and profile.intro_reel_skip == 3" } },
        { move = { 512, 384 } },
        { after = 5, screenshot = "main_menu", golden = true },
        -- The cursor follows the mouse: the arrow's white body below its tip.
        { pixel = { 520, 396, 0xFFFFFFFF, 8 } },
        -- F9 leaves full screen; the settings file keeps it.
        { check = { fullscreen = 1 } },
        { key = "f9" },
        { check = { fullscreen = 0 } },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
