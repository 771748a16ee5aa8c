-- A player after the first level goes from the main menu to the city (Play,
-- then Continue), plays the next level and wins it; back in the city the
-- income window shows the gold the city paid, then the new inhabitants are
-- announced (window 39) and a click takes the card away: the men are
-- counted, a house comes up, and the people walk about. The mouse resting on
-- the guard at the castle gate shows his name; a click opens his card
-- (window 30), and a click anywhere closes it.
local steps = {
    { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
    { call = "all_tips_seen" },
    { click = { 150, 252 } },
    { wait = { window_open = 15 }, timeout = 20 },
    { after = 50, click = { 392, 464 } },
    { wait = { window_open = 3, transition_idle = 1 }, timeout = 300 },
    { after = 40, click = { 905, 300 } },
    { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
    { after = 5, click = { 512, 576 } },
    { wait = { window_closed = 35 }, timeout = 100 },
    { wait = "level_play_started", timeout = 200 },
}
for _ = 1, 60 do steps[#steps + 1] = { wait = "field_play_task_chain", timeout = 600 } end
local rest = {
    { check = "level_win_requested" },
    { wait = { window_open = 7 }, timeout = 1500 },
    { wait = { summary_values_shown = 2 }, timeout = 200 },
    { click = { 300, 700 } },
    { after = 2, click = { 512, 576 } },
    -- The win paid the city's income: its window shows it before the men.
    { wait = { window_open = 33, transition_idle = 1 }, timeout = 400 },
    { check = { window_closed = { 3, 39 } } },
    { move = { 512, 720 } },
    { after = 2, click = { 512, 720 } },
    { after = 40, screenshot = "income", golden = true },
    { click = { 512, 720 } },
    { wait = { window_closed = 33 }, timeout = 40 },
    { wait = { window_open = 39 }, timeout = 100 },
    { move = { 512, 600 } },
    { after = 30, screenshot = "new_men", golden = true },
    { click = { 512, 600 } },
    { wait = { window_closed = 39 }, timeout = 100 },
    { after = 60, screenshot = "houses_come_up", golden = true },
    { after = 200, screenshot = "people_walk", golden = true },
    -- The guard keeps watch at the castle gate when he comes to the city.
    { move = { 771, 270 } },
    { after = 50, screenshot = "guard_named", golden = true },
    { click = { 771, 270 } },
    { wait = { window_open = 30 }, timeout = 10 },
    { after = 30, screenshot = "guard_card", golden = true },
    { click = { 300, 300 } },
    { wait = { window_closed = 30 }, timeout = 100 },
    { after = 10, check = { window_open = { 3, 29 } } },
    { close = true },
    { after = 5, close = true },
}
for _, s in ipairs(rest) do steps[#steps + 1] = s end

scenario = {
    frame_seconds = 0.02,
    max_frames = 12000,
    seed = 3,
    storage = "returning_player",
    profile = { is_play = 1, level_common = 1 },
    steps = steps,
}
