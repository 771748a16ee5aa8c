-- A player at the puzzle of chapter 0 continues from the main menu (Play,
-- then Continue) to the map; the level starts as the map's play button
-- starts it (the map's tips are not this scenario's subject). The longest
-- chain on the board, turn after turn, wins it within its turns; the summary offers the prize draw: the
-- three reels spin, stop one after another and pay, and only then may the
-- player go on to the city.
local steps = {
    { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
    { click = { 150, 252 } },
    { wait = { window_open = 15 }, timeout = 100 },
    { after = 30, click = { 392, 464 } },
    { wait = { window_open = 3, transition_idle = 1 }, timeout = 300 },
    -- What the map's level button does.
    { call = "start_transition", arg = 14 },
    { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
    { check = "level_mode_puzzle" },
    { after = 10, screenshot = "flow_puzzle_start", golden = true },
    { click = { 512, 576 } },
    { wait = { window_closed = 35 }, timeout = 100 },
    { call = "all_tips_seen" },
    { wait = "level_play_started", timeout = 200 },
}
for _ = 1, 12 do steps[#steps + 1] = { wait = "field_play_longest_chain", timeout = 600 } end
local rest = {
    { check = "level_win_requested" },
    { wait = { window_open = 7 }, timeout = 1500 },
    { wait = "transition_idle", timeout = 100 },
    -- Continue does nothing before the draw.
    { after = 40, click = { 512, 582 } },
    { after = 5, check = { window_open = 7, transition_idle = 1 } },
    { click = { 512, 507 } },
    { wait = "draw_finished", timeout = 700 },
    -- The last reel's payout is still on show.
    { after = 20, screenshot = "flow_draw_done", golden = true },
    { after = 60, click = { 512, 582 } },
    { wait = { transition_code = 55, transition_uncovering = 1 }, timeout = 200 },
    { check = { window_closed = 7, window_open = 29 } },
    { wait = "transition_idle", timeout = 200 },
    { close = true },
    { after = 5, close = true },
}
for _, s in ipairs(rest) do steps[#steps + 1] = s end

scenario = {
    frame_seconds = 0.02,
    max_frames = 6000,
    seed = 11,
    storage = "returning_player",
    -- Playing the sixth level, the puzzle.
    profile = { is_play = 1, level_common = 5, level_basic = 5 },
    steps = steps,
}
