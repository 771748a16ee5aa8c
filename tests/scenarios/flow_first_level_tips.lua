-- On the first level the board's first tip comes up once play has begun:
-- the mentor explains chains; its OK button closes it for good.
scenario = {
    frame_seconds = 0.02,
    max_frames = 4000,
    seed = 3,
    storage = "returning_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { call = "start_transition", arg = 13 },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
        { after = 5, click = { 512, 576 } },
        { wait = { window_closed = 35 }, timeout = 100 },
        { wait = "level_play_started", timeout = 200 },
        { call = "field_waits_for_the_player" },
        { wait = "board_tip_open", timeout = 200 },
        { after = 25, screenshot = "flow_tip_chain", golden = true },
        { click = { 652, 676 } },
        { wait = { window_closed = 8 }, timeout = 100 },
        { check = { tip_shown = 0 } },
        { close = true },
        { after = 5, close = true },
    },
}
