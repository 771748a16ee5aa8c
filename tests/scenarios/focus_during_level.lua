-- A returning player starts a level from the main menu; the program window
-- loses the focus while the level runs: the level timer stops, the control
-- pass does nothing (F9 leaves the window mode alone), yet frames go on;
-- regaining the focus starts the timer again and F9 works again.
scenario = {
    frame_seconds = 0.02,
    max_frames = 2500,
    seed = 3,
    storage = "returning_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        -- A player who has read every tip.
        { call = "all_tips_seen" },
        { call = "start_transition", arg = 13 },
        { wait = { { "window_open", 1 }, { "transition_idle", 1 } }, timeout = 400 },
        -- The level-start window holds the level until its Play button.
        { check = { window_open = 35 } },
        { after = 5, click = { 512, 576 } },
        { wait = { window_closed = 35 }, timeout = 100 },
        { wait = "level_play_started", timeout = 200 },
        { check = { lua = "not level.timer_paused and not inactive" } },
        { focus_lost = true },
        { check = { lua = { "inactive", "level.timer_paused" } } },
        { key = "f9" },
        { after = 3, check = { fullscreen = 1, window_open = 1 } },
        { move = { 800, 100 } },
        { screenshot = "level_without_focus", golden = true },
        { focus_gained = true },
        { check = { lua = "not inactive and not level.timer_paused" } },
        { key = "f9" },
        { check = { fullscreen = 0 } },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
