-- A returning player who has bought two buildings since the last level
-- goes from the main menu to the map (Play, then Continue), switches to the
-- buy mode and buys the mill: the third building wins the builder's trophy.
-- Once the panels are back its notice waits its five seconds on the map,
-- then the hall shows it in window 37.
local no_tips = {}
for i = 1, 114 do no_tips[i] = false end

scenario = {
    frame_seconds = 0.02,
    max_frames = 3000,
    seed = 31,
    storage = "returning_player",
    profile = { is_tip = no_tips, is_play = 1, level_common = 4, level_basic = 4, max_level = 4, gold = 1000,
                stat_build_contract = 2 },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 900 },
        { click = { 150, 252 } },
        { wait = { window_open = 15 }, timeout = 20 },
        { after = 30, click = { 392, 464 } },
        { wait = { window_open = 3, transition_idle = 1 }, timeout = 300 },
        { after = 60, click = { 905, 360 } },
        { after = 60, check = { lua = "map.mode == 1" } },
        { move = { 578, 196 } },
        { after = 30, click = { 578, 227 } },
        { after = 5, check = { lua = "profile.stat_build_contract == 3 and profile.is_map_build[1]" } },
        { wait = { window_open = 25, transition_idle = 1 }, timeout = 900 },
        { wait = { window_open = 37 }, timeout = 300 },
        { after = 40, screenshot = "builder_trophy_card", golden = true },
        { click = { 512, 514 } },
        { wait = { window_closed = 37 }, timeout = 100 },
        { wait = "hall_appearance_ended", timeout = 600 },
        { check = { lua = "profile.is_trophy[26] == true" } },
        { close = true },
        { after = 5, close = true },
    },
}
