-- A quick typist on a slow frame: the new player's name is typed two
-- letters a frame (80 ms a key at 20 frames a second) and every letter
-- reaches the name, in order; Enter then adds the player by that name.
scenario = {
    frame_seconds = 0.05,
    max_frames = 2000,
    seed = 13,
    storage = "returning_player",
    expect_files = { "options.lua", "profile_list.lua", "profile_0.lua", "profile_1.lua", "config.lua" },
    after_run = { players = 2, active_slot = 1 },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 400 },
        { after = 15, click = { 150, 346 } },
        { wait = { window_open = 9 }, timeout = 10 },
        { after = 12, click = { 712, 209 } },
        { wait = { window_open = 16 }, timeout = 10 },
        { after = 10, type = "Newbie", per_frame = 2 },
        { after = 10, screenshot = "typed_name", golden = true },
        { key = "enter" },
        { wait = { window_closed = 16 }, timeout = 30 },
        { wait = { window_closed = 9 }, timeout = 30 },
        { check = { lua = "player.name == 'Newbie' and player.count == 2" } },
        { close = true },
        { wait = { window_open = 22 }, timeout = 5 },
        { after = 12, click = { 622, 364 } },
    },
}
