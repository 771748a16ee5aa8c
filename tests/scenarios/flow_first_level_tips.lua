-- A returning player starts a new game from the main menu (Play, then the
-- difficulty). On the first level the board's first tip comes up once play
-- has begun: the mentor explains chains; its OK button closes it for good.
-- The tips on its two tasks and its coin task follow. Three chains later
-- the tip on how chains count towards the tasks; Escape closes it too, and
-- play goes on.
local steps = {
    { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
    { click = { 150, 252 } },
    { wait = { window_open = 20 }, timeout = 20 },
    { after = 30, click = { 512, 404 } },
    { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
    { after = 5, click = { 512, 576 } },
    { wait = { window_closed = 35 }, timeout = 100 },
    { wait = "level_play_started", timeout = 200 },
    { wait = "board_tip_open", timeout = 200 },
    { check = { window_open = 8 } },
    { after = 25, screenshot = "flow_tip_chain", golden = true },
    { click = { 652, 676 } },
    { wait = { window_closed = 8 }, timeout = 100 },
    { check = { tip_shown = 0 } },
    -- The level has two tasks a win needs, and an optional coin task: the
    -- tips about them follow (the first says what a win needs beside the
    -- three rows); Escape closes each.
    { wait = "board_tip_open", timeout = 300 },
    { after = 30, screenshot = "two_tasks_tip", golden = true },
    { key = "escape" },
    { wait = { window_closed = 8 }, timeout = 100 },
    { check = { tip_shown = 16 } },
    { wait = "board_tip_open", timeout = 300 },
    { after = 30, key = "escape" },
    { wait = { window_closed = 8 }, timeout = 100 },
    { check = { tip_shown = 42 } },
}
for _ = 1, 3 do steps[#steps + 1] = { wait = "field_play_task_chain", timeout = 600 } end
local rest = {
    { wait = "board_tip_open", timeout = 300 },
    { after = 60, key = "escape" },
    { wait = { window_closed = 8 }, timeout = 100 },
    { check = { tip_shown = 1 } },
    { wait = "field_play_task_chain", timeout = 600 },
    { check = { window_open = 1, window_closed = 8 } },
    { close = true },
    { after = 5, close = true },
}
for _, s in ipairs(rest) do steps[#steps + 1] = s end

scenario = {
    frame_seconds = 0.02,
    max_frames = 4000,
    seed = 3,
    storage = "returning_player",
    steps = steps,
}
