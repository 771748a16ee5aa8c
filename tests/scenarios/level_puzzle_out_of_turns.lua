-- A returning player whose next level is the puzzle of chapter 0 (given six
-- turns: in its own twelve even chains of three finish its tasks) plays its
-- turns with chains its tasks do not count, else as few of a task's colour
-- as a chain takes: once the last turn's chips have settled the level asks
-- to be lost and window 36 opens. Restart starts the puzzle anew (its
-- own twelve turns), and chains aimed at its tasks win it.
local steps = {
    { wait = { window_open = 2, transition_idle = 1 }, timeout = 200 },
    -- A player who has read every tip.
    { call = "all_tips_seen" },
    { call = "profile_level_basic", arg = 5 },
    { call = "game_config_lua", arg = "levels_timer.level_0_basic_06 = { ttime = 6 }" },
    { call = "start_transition", arg = 13 },
    { wait = { window_open = 35, transition_idle = 1 }, timeout = 100 },
    { check = "level_mode_puzzle" },
    { after = 2, click = { 512, 576 } },
    { wait = { window_closed = 35 }, timeout = 40 },
    { wait = "level_play_started", timeout = 100 },
}
for _ = 1, 6 do steps[#steps + 1] = { wait = "field_play_other_chain", timeout = 300 } end
local rest = {
    { check = { level_turns_left = 0 } },
    { wait = "level_fail_requested", timeout = 100 },
    { wait = { window_open = 36, transition_idle = 1 }, timeout = 150 },
    { after = 5, screenshot = "puzzle_lost_by_play", golden = true },
    -- Restart, with the puzzle's own twelve turns.
    { call = "game_config_lua", arg = "levels_timer.level_0_basic_06 = { ttime = 12 }" },
    { click = { 512, 484 } },
    { wait = { transition_code = 56, transition_uncovering = 1 }, timeout = 60 },
    { check = { window_closed = 36, window_open = 35 } },
    { wait = "transition_idle", timeout = 60 },
    { after = 2, click = { 512, 576 } },
    { wait = { window_closed = 35 }, timeout = 40 },
    { call = "all_tips_seen" },
    { wait = "level_play_started", timeout = 100 },
}
for _, s in ipairs(rest) do steps[#steps + 1] = s end
for _ = 1, 12 do steps[#steps + 1] = { wait = "field_play_task_chain", timeout = 300 } end
local won = {
    { check = "level_win_requested" },
    { wait = { window_open = 7 }, timeout = 300 },
    { wait = "transition_idle", timeout = 100 },
    { after = 5, check = { window_open = 7, window_closed = 36 } },
    { close = true },
    { after = 5, close = true },
}
for _, s in ipairs(won) do steps[#steps + 1] = s end

scenario = {
    frame_seconds = 0.1,
    max_frames = 3000,
    seed = 8,
    storage = "returning_player",
    steps = steps,
}
