-- A returning player continues into the first level of chapter 0 and lets
-- its clock run out: the level starts, the panels come in, the first chain
-- starts the clock, the low-time warning comes on and the time-out asks for
-- the level to be lost once the field waits for the player. The board
-- itself is not played; the field's reports are made by name.
scenario = {
    frame_seconds = 0.1,
    max_frames = 3000,
    seed = 5,
    storage = "returning_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 200 },
        -- A player who has read every tip.
        { call = "all_tips_seen" },
        { call = "start_transition", arg = 13 },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 100 },
        { call = "level_begin_play" },
        { wait = "level_play_started", timeout = 40 },
        { call = "field_chain" },
        { call = "field_waits_for_the_player" },
        { after = 20, screenshot = "level_clock_running", golden = true },
        { check = { window_open = 1, window_closed = 35 } },
        { wait = "level_warning_on", timeout = 2200 },
        { after = 10, screenshot = "level_low_time", golden = true },
        { wait = "level_fail_requested", timeout = 300 },
        { check = { level_time_left_below = 1 } },
        { after = 5, screenshot = "level_time_out", golden = true },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
