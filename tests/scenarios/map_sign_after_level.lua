-- A player after the first level goes from the main menu to the city (Play,
-- then Continue), plays the next level from the map and wins it. Back in
-- the city the income window and then the new inhabitants' card are
-- clicked away; once the map's after-level wait is over, the level's
-- message (the first harvest, at the mill) is posted: the mill is not built
-- yet, so its sign appears in the mill's staked-out site after the map's
-- pause. A click on the sign opens the message, flying out of it to the
-- middle of the screen; OK closes it and the sign is gone.
local steps = {
    { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
    { call = "all_tips_seen" },
    { click = { 150, 252 } },
    { wait = { window_open = 15 }, timeout = 20 },
    { after = 50, click = { 392, 464 } },
    { wait = { window_open = 3, transition_idle = 1 }, timeout = 300 },
    { check = { lua = "not profile.is_msg[1]" } },
    { after = 40, click = { 905, 300 } },
    { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
    { check = { lua = "level.id == 'level_0_basic_02'" } },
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
    { after = 4, click = { 512, 720 } },
    { wait = { window_closed = 33 }, timeout = 40 },
    { wait = { window_open = 39 }, timeout = 100 },
    { move = { 512, 600 } },
    { after = 30, click = { 512, 600 } },
    { wait = { window_closed = 39 }, timeout = 100 },
    { wait = { lua = "profile.is_msg[1] and profile.msg_name[1] == 'first_harvest'" }, timeout = 600 },
    { check = { lua = "profile.msg_place_name[1] == 'build' and profile.msg_place_num[1] == 0" } },
    { move = { 500, 420 } },
    { after = 150, screenshot = "sign_posted", golden = true },
    { move = { 655, 195 } },
    { after = 10, click = { 655, 195 } },
    { wait = { window_open = 40 }, timeout = 10 },
    { check = { lua = "not profile.is_msg[1]" } },
    { after = 60, screenshot = "sign_message", golden = true },
    { click = { 512, 504 } },
    { wait = { window_closed = 40 }, timeout = 60 },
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
    profile = { is_play = 1, level_common = 1, level_basic = 1 },
    steps = steps,
}
