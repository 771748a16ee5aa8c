-- A returning player whose town has grown past its status (45 men, the
-- chapter-0 status ends at 40) goes from the main menu to the map: transition
-- 18 opens the map interface and the town-status window over it. The status
-- window is a plain panel until it is built: its OK closes it alone (the
-- map's buttons under it take no click), the map's Menu button leads back.
scenario = {
    frame_seconds = 0.02,
    max_frames = 2500,
    seed = 5,
    storage = "returning_player",
    -- A town of 45 men.
    profile = { men = 45 },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { call = "start_transition", arg = 18 },
        { wait = { transition_code = 18, transition_uncovering = 1 }, timeout = 200 },
        { check = { window_open = 3, window_closed = 2 } },
        { check = { window_open = 45 } },
        { wait = "transition_idle", timeout = 200 },
        { move = { 512, 370 } },
        { after = 2, screenshot = "town_status", golden = true },
        { click = { 512, 370 } },
        { after = 2, check = { window_closed = 45, window_open = 3 } },
        { check = "transition_idle" },
        { after = 40, screenshot = "map_after_status", golden = true },
        { click = { 912, 718 } },
        { wait = { transition_code = 50 }, timeout = 20 },
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 300 },
        { check = { window_closed = 3 } },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
