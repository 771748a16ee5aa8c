-- The first of two starts on one storage folder (run by
-- player_files_scenario_test, not on its own). A first start shows the intro
-- comic; there a player is created through the shell with a name full of
-- what matters to a Lua file (quotes, backslash, "]]", control characters,
-- Cyrillic), progress and options are changed, and closing the program
-- window ends the game at once through its exit saves.
scenario = {
    frame_seconds = 0.02,
    max_frames = 1000,
    seed = 5,
    -- A first start has no settings file yet.
    expect_files = { "options.lua", "profile_list.lua", "profile_0.lua", "config.lua" },
    after_run = { window_open = 23, window_closed = 22 },
    steps = {
        { wait = { window_open = 13 }, timeout = 5 },
        { wait = { window_open = 23 }, timeout = 600 },
        { after = 10, screenshot = "comic_uncovering", golden = true },
        { wait = { window_open = 23, transition_idle = 1 }, timeout = 600 },
        { call = "add_player", arg = "Ann \"Q\" \\ ]] Ёж\nx\t\r\0012" },
        { call = "change_progress" },
        { after = 10, close = true },
    },
}
