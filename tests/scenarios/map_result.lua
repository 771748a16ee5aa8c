-- A player on the second level of chapter 0 who has read every tip goes
-- from the main menu to the map (Play, then Continue) and plays; the clock
-- runs out after one chain and the skip counts the level as won. Back over
-- the city the income comes up row by row (title, food, defence, culture,
-- OK); a click brings the rest at once, the next click lets the rows
-- vanish and the map interface returns.
local no_tips = {}
for i = 1, 114 do no_tips[i] = false end

scenario = {
    frame_seconds = 0.1,
    max_frames = 4000,
    seed = 33,
    storage = "returning_player",
    profile = { is_play = 1, level_common = 1, level_basic = 1, skips = 2, is_tip = no_tips },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 300 },
        { click = { 150, 252 } },
        { wait = { window_open = 15 }, timeout = 20 },
        { after = 10, click = { 392, 464 } },
        { wait = { window_open = 3, transition_idle = 1 }, timeout = 100 },
        { after = 20, click = { 905, 300 } },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 100 },
        { after = 2, click = { 512, 576 } },
        { wait = { window_closed = 35 }, timeout = 40 },
        { wait = "level_play_started", timeout = 100 },
        { wait = "field_play_chain", timeout = 200 },
        { wait = { window_open = 36, transition_idle = 1 }, timeout = 2500 },
        -- Skip.
        { after = 5, click = { 677, 484 } },
        { wait = { window_open = 33, transition_idle = 1 }, timeout = 100 },
        { check = { window_closed = 3 } },
        { move = { 512, 720 } },
        { after = 5, screenshot = "first_rows", golden = true },
        { click = { 512, 720 } },
        { after = 8, screenshot = "all_rows", golden = true },
        { click = { 512, 720 } },
        { wait = { window_closed = 33 }, timeout = 20 },
        { check = { window_open = 3 } },
        { after = 10, close = true },
        { after = 2, close = true },
    },
}
