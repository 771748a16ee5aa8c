-- Chapter 0's fifth level, which has bombs of its own. A bolt pattern put
-- in a column between chips of one colour is dragged into a chain: its
-- bolts are seen in flight. Then the level's own bomb at (4, 5) is
-- chained the same way and seen mid-blast.
local function cell(x, y)
    return { 107 + 54 * x, 58 + 62 * y + (x % 2 == 1 and 31 or 0) }
end

scenario = {
    frame_seconds = 0.02,
    max_frames = 4000,
    seed = 5,
    storage = "returning_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        -- A player who has read every tip.
        { call = "all_tips_seen" },
        { call = "profile_level_basic", arg = 4 },
        { call = "start_transition", arg = 13 },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
        { check = { lua = "level.id == 'level_0_basic_05'" } },
        { click = { 512, 576 } },
        { wait = "level_play_started", timeout = 300 },
        { wait = "field_shown", timeout = 300 },
        { wait = "field_waits_for_input", timeout = 300 },
        -- Red, the cross of bolts, red, red down column 6.
        { call = "field_put", arg = "6 2 R" },
        { call = "field_put", arg = "6 3 e29" },
        { call = "field_put", arg = "6 4 R" },
        { call = "field_put", arg = "6 5 R" },
        { wait = "field_waits_for_input", timeout = 300 },
        { drag = { from = cell(6, 2), to = cell(6, 5), frames = 12 } },
        -- Four bolts leave the cross along its diagonals.
        { after = 4, screenshot = "bolt_in_flight", golden = true },
        { wait = "field_waits_for_input", timeout = 600 },
        -- Red above and below the bomb in column 4.
        { call = "field_put", arg = "4 3 R" },
        { call = "field_put", arg = "4 4 R" },
        { call = "field_put", arg = "4 6 R" },
        { wait = "field_waits_for_input", timeout = 300 },
        { drag = { from = cell(4, 3), to = cell(4, 6), frames = 12 } },
        { after = 12, screenshot = "bomb_blast", golden = true },
        { wait = "field_waits_for_input", timeout = 600 },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
