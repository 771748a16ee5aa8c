-- A returning player with twice the gold the gold trophy asks for, who has
-- bought two buildings since the last level, goes from the main menu to the
-- map (Play, then Continue) and waits. The notice's second on the map
-- passes, the clouds lead to the treasures hall, window 37 shows the new
-- trophy, its OK lets the trophy take its place, and the hall's Back leads
-- back onto the map. There Build and the mill's buy button buy a third
-- building: once the panels are back the builder's trophy waits its five
-- seconds on the map, then the hall shows it in window 37; Back, clicked
-- while the trophy still takes its place, leads back to the map.
local no_tips = {}
for i = 1, 114 do no_tips[i] = false end

scenario = {
    frame_seconds = 0.02,
    max_frames = 4000,
    seed = 29,
    storage = "returning_player",
    profile = { is_tip = no_tips, is_play = 1, level_common = 4, level_basic = 4, max_level = 4, gold = 20000,
                stat_build_contract = 2 },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 900 },
        { click = { 150, 252 } },
        { wait = { window_open = 15 }, timeout = 20 },
        { after = 30, click = { 392, 464 } },
        { wait = { window_open = 3, transition_idle = 1 }, timeout = 300 },
        { check = { lua = "profile.is_trophy[27] == false" } },
        { wait = { window_open = 25, transition_idle = 1 }, timeout = 300 },
        { check = { window_closed = { 3, 29 } } },
        { wait = { window_open = 37 }, timeout = 300 },
        { after = 40, screenshot = "gold_trophy_card", golden = true },
        { click = { 512, 514 } },
        { wait = { window_closed = 37 }, timeout = 100 },
        { wait = "hall_appearance_ended", timeout = 600 },
        { check = { lua = "profile.is_trophy[27] == true" } },
        { move = { 634, 735 } },
        { after = 10, click = { 634, 735 } },
        { wait = { window_open = { 3, 29 }, transition_idle = 1 }, timeout = 300 },
        { check = { window_closed = 25 } },
        { move = { 512, 300 } },
        { after = 40, screenshot = "back_on_the_map", golden = true },
        -- The third building.
        { click = { 905, 360 } },
        { after = 60, check = { lua = "map.mode == 1" } },
        { move = { 578, 196 } },
        { after = 30, click = { 578, 227 } },
        { after = 5, check = { lua = "profile.stat_build_contract == 3 and profile.is_map_build[1]" } },
        { check = { lua = "profile.is_trophy[26] == false" } },
        { wait = { window_open = 25, transition_idle = 1 }, timeout = 900 },
        { wait = { window_open = 37 }, timeout = 300 },
        { after = 40, screenshot = "builder_trophy_card", golden = true },
        { click = { 512, 514 } },
        { wait = { window_closed = 37 }, timeout = 100 },
        -- Back, while the trophy still takes its place, leads to the map.
        { move = { 634, 735 } },
        { after = 150, click = { 634, 735 } },
        { wait = { window_open = { 3, 29 }, transition_idle = 1 }, timeout = 300 },
        { check = { window_closed = 25, lua = "profile.is_trophy[26] == true" } },
        { close = true },
        { after = 5, close = true },
    },
}
