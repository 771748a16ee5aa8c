-- A returning player starts a new game from the main menu (Play, then the
-- difficulty) and lets the first level's clock run out: one chain played
-- by mouse starts the clock, the low-time warning comes on, and once the
-- time is up the level is lost and window 36 offers the menu and a restart
-- (no skip on the first level).
scenario = {
    frame_seconds = 0.1,
    max_frames = 3000,
    seed = 5,
    storage = "returning_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 300 },
        { click = { 150, 252 } },
        { wait = { window_open = 20 }, timeout = 20 },
        { after = 10, click = { 512, 404 } },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 100 },
        { after = 2, click = { 512, 576 } },
        { wait = { window_closed = 35 }, timeout = 40 },
        { call = "all_tips_seen" },
        { wait = "level_play_started", timeout = 100 },
        { wait = "field_play_chain", timeout = 200 },
        { wait = "level_warning_on", timeout = 2200 },
        { after = 10, screenshot = "level_low_time", golden = true },
        { wait = "level_fail_requested", timeout = 300 },
        { check = { level_time_left_below = 1 } },
        { wait = { window_open = 36, transition_idle = 1 }, timeout = 200 },
        { after = 10, screenshot = "level_time_out", golden = true },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
