-- A player who has read every tip plays chapter 0's medal level. The
-- medal piece is brought to the panel by the debug chord (cheats on) rather
-- than played down the board: the medal task is done, the level is won,
-- and the won sequence hands over to the medal show: the frame slides in, the piece lands in its place, the
-- texts are read and a click goes on; the show leaves and the level
-- summary opens.
-- The profile keeps one flag per tip: false once read.
local no_tips = {}
for i = 1, 114 do no_tips[i] = false end

scenario = {
    frame_seconds = 0.02,
    max_frames = 4000,
    seed = 11,
    storage = "returning_player",
    -- Every tip read, the medal level of chapter 0 next.
    profile = { is_tip = no_tips, level_basic = 3, chapter_med = { 1, 0, 0, 0, 0 } },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { call = "start_transition", arg = 13 },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
        { click = { 512, 576 } },
        { wait = "level_play_started", timeout = 300 },
        { wait = "field_shown", timeout = 300 },
        { wait = "field_waits_for_input", timeout = 300 },
        { call = "cheats_on" },
        { press = "shift" },
        { press = "a" },
        { key = "right" },
        { release = "a" },
        { release = "shift" },
        { wait = "level_win_requested", timeout = 300 },
        { wait = { "medal_show_step", 2 }, timeout = 600 },
        { after = 10, screenshot = "level_medal_show", golden = true },
        -- The reading pause is cut short by a click.
        { click = { 512, 400 } },
        { wait = { "medal_show_step", 3 }, timeout = 10 },
        { wait = { window_open = 7 }, timeout = 200 },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
