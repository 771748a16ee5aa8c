-- A player on chapter 0's fifth level continues from the main menu (the map
-- is a stand-in: its level button's transition starts the level). A chain
-- through a cross of bolts is let go; two frames later, while the bolts
-- fly, Escape opens the pause window, and Escape closes it again. The
-- removal runs to its end, and the field takes the next chain.
-- The profile keeps one flag per tip: false once read.
local no_tips = {}
for i = 1, 114 do no_tips[i] = false end

local function cell(x, y)
    return { 107 + 54 * x, 58 + 62 * y + (x % 2 == 1 and 31 or 0) }
end

scenario = {
    frame_seconds = 0.02,
    max_frames = 4000,
    seed = 5,
    storage = "returning_player",
    -- Every tip read, chapter 0's fifth level next.
    profile = { is_tip = no_tips, is_play = 1, level_common = 4, level_basic = 4 },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { click = { 150, 252 } },
        { wait = { window_open = 15 }, timeout = 100 },
        { after = 30, click = { 392, 464 } },
        { wait = { window_open = 3, transition_idle = 1 }, timeout = 300 },
        { call = "start_transition", arg = 14 },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
        { check = { lua = "level.id == 'level_0_basic_05'" } },
        { after = 2, click = { 512, 576 } },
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
        { after = 2, key = "escape" },
        { wait = { window_open = 4 }, timeout = 5 },
        { after = 30, key = "escape" },
        { wait = { window_closed = 4 }, timeout = 60 },
        { wait = "field_waits_for_input", timeout = 600 },
        { after = 5, screenshot = "board_after_pause", golden = true },
        { wait = "field_play_chain", timeout = 300 },
        { wait = "field_waits_for_input", timeout = 600 },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
