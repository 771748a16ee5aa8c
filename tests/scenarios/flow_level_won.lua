-- A returning player starts a new game from the main menu (Play, then the
-- difficulty) and wins the first level by playing: chains of the colour
-- its task counts until every task is done. The won sequence opens the
-- summary, which books the win and shows its rows one by one; a click
-- shows the rest at once, and Continue leads to the city.
local steps = {
    { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
    { click = { 150, 252 } },
    { wait = { window_open = 20 }, timeout = 20 },
    { after = 30, click = { 512, 404 } },
    { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
    { after = 5, click = { 512, 576 } },
    { wait = { window_closed = 35 }, timeout = 100 },
    { call = "all_tips_seen" },
    { wait = "level_play_started", timeout = 200 },
}
-- Chains until the level asks to end (each wait passes at once after that).
for _ = 1, 60 do steps[#steps + 1] = { wait = "field_play_task_chain", timeout = 600 } end
local rest = {
    { check = "level_win_requested" },
    { wait = { window_open = 7 }, timeout = 1500 },
    { check = { level_popup = 1, profile_level_common = 1 } },
    -- The first rows are out, the rest still to come.
    { wait = { summary_values_shown = 2 }, timeout = 200 },
    { click = { 300, 700 } },
    { after = 2, check = { summary_values_shown = 8 } },
    { after = 40, screenshot = "flow_summary", golden = true },
    { click = { 512, 576 } },
    { wait = { transition_code = 51, transition_uncovering = 1 }, timeout = 200 },
    { check = { window_closed = 7, level_popup = 0 } },
    { check = { window_closed = 1 } },
    { check = { window_open = 29 } },
    { check = { window_open = 3 } },
    { wait = "transition_idle", timeout = 200 },
    { close = true },
    { after = 5, close = true },
}
for _, s in ipairs(rest) do steps[#steps + 1] = s end

scenario = {
    frame_seconds = 0.02,
    max_frames = 9000,
    seed = 3,
    storage = "returning_player",
    steps = steps,
}
