-- A returning player continues chapter 0's first level from the main menu:
-- after Play the board comes into view ring by ring; a chain dragged with
-- the mouse is paid, goes, and the board refills.
scenario = {
    frame_seconds = 0.02,
    max_frames = 6000,
    seed = 3,
    storage = "returning_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { call = "start_transition", arg = 13 },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
        { click = { 512, 576 } },
        { wait = "level_play_started", timeout = 300 },
        { wait = "field_shown", timeout = 300 },
        { wait = "field_waits_for_input", timeout = 300 },
        -- The appearance's effects have ended.
        { after = 30, screenshot = "field_first_level_shown", golden = true },
        { call = "remember_field" },
        { wait = "field_drag_hint", timeout = 100 },
        { wait = "field_score_grew", timeout = 50 },
        { wait = "field_waits_for_input", timeout = 500 },
        { check = { field_board_changed = 1 } },
        { after = 30, screenshot = "field_first_level_refilled", golden = true },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
