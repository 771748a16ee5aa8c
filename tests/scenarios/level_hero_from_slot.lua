-- A player who has read every tip plays the second level of chapter 0 by
-- mouse, chain after chain, until Zeus's slot is charged by the blue chips
-- that fly into it; a click on the slot calls him: the clock stops while
-- his strike swaps chips about the board, and once it has ended the board
-- takes chains again.
local steps = {
    { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
    { call = "all_tips_seen" },
    { call = "profile_level_basic", arg = 1 },
    { call = "start_transition", arg = 13 },
    { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
    { click = { 512, 576 } },
    { wait = "level_play_started", timeout = 300 },
    { wait = "field_shown", timeout = 300 },
    { wait = { "field_play_until_hero_charged", 1 }, timeout = 6000 },
    { after = 30, screenshot = "level_hero_charged", golden = true },
    { check = { "hero_slot_charged", 1 } },
    { move = { 36, 150 } },
    { after = 2, click = { 36, 150 } },
    { wait = "hero_power_active", timeout = 20 },
    { check = { lua = "level.timer_paused" } },
    { after = 40, screenshot = "level_hero_strike", golden = true },
    -- The strike is over: the clock runs and the board waits for a chain.
    { wait = { "hero_power_over", "field_waits_for_input", lua = "not level.timer_paused" }, timeout = 600 },
    { call = "remember_field" },
    { wait = "field_play_chain", timeout = 300 },
    { wait = "field_score_grew", timeout = 100 },
    { close = true },
    { check = { window_open = 22 } },
    { after = 5, close = true },
}

scenario = {
    frame_seconds = 0.02,
    max_frames = 9000,
    seed = 7,
    storage = "returning_player",
    steps = steps,
}
