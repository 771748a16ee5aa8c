-- A player who has read every tip goes from the main menu to the city
-- (Play, then Continue) and plays chapter 0's medal level from the map.
-- The level is won by the debug chord (the configuration's cheats switch
-- on, as a player sets it); the medal show is clicked on, and the summary's
-- continue leads to the hero wall, where the chapter's medal, Prometheus',
-- opens his slot, the wall's first: the medal grows and turns, rests, and
-- the picture area clears onto the hero's hidden-object game, whose Search
-- starts it; it is played by mouse to its win.
local no_tips = {}
for i = 1, 114 do no_tips[i] = false end

-- Where prometheus' parts lie, object by object, and its four places.
local parts = {
    { { 560, 364 }, { 400, 524 }, { 400, 364 } },
    { { 320, 364 }, { 720, 444 }, { 400, 604 } },
    { { 80, 284 }, { 160, 364 } },
    { { 720, 284 }, { 80, 604 } },
}
local places = { { 170, 230 }, { 620, 200 }, { 230, 560 }, { 600, 540 } }

local steps = {
    { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
    { click = { 150, 252 } },
    { wait = { window_open = 15 }, timeout = 20 },
    { after = 50, click = { 392, 464 } },
    { wait = { window_open = 3, transition_idle = 1 }, timeout = 300 },
    { after = 40, click = { 905, 300 } },
    { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
    { check = { lua = "level.id == 'level_0_med_01'" } },
    { after = 5, click = { 512, 576 } },
    { wait = "level_play_started", timeout = 300 },
    { check = { lua = "level.medal == 'prometheus'" } },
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
    { check = { lua = "level.medal_title == 'The Medal of Prometheus'" } },
    { click = { 512, 400 } },
    { wait = { window_open = 7 }, timeout = 300 },
    { wait = { summary_values_shown = 2 }, timeout = 300 },
    { click = { 300, 700 } },
    { after = 2, click = { 512, 576 } },
    { wait = { window_open = 21 }, timeout = 400 },
    { wait = { lua = "wall.medal_running" }, timeout = 200 },
    { check = { lua = "wall.medal_hero == 0" } },
    -- Prometheus' game is a hidden-object game (state 2).
    { check = { lua = "profile.heroinfo_state[1] == 2" } },
    { move = { 600, 120 } },
    { wait = { lua = "wall.medal_step == 2" }, timeout = 400 },
    { after = 20, screenshot = "wall_medal_opening_medal", golden = true },
    { wait = { lua = "not wall.medal_running" }, timeout = 400 },
    { after = 30, screenshot = "wall_medal_opening_game", golden = true },
    { click = { 400, 430 } },
    { after = 120, screenshot = "wall_medal_opening_search", golden = true },
    -- The hint spent, its bar fills; the wait's caption, under the pointer
    -- at either end of the bar, stays on the side panel.
    { click = { 916, 594 } },
    { after = 5, move = { 850, 594 } },
    { after = 40, screenshot = "wall_medal_opening_hint_wait_left", golden = true },
    { move = { 982, 594 } },
    { after = 40, screenshot = "wall_medal_opening_hint_wait_right", golden = true },
    { move = { 600, 120 } },
}
for n = 1, 4 do
    for _, p in ipairs(parts[n]) do
        steps[#steps + 1] = { click = p }
        steps[#steps + 1] = { after = 5, move = { 600, 120 } }
    end
    steps[#steps + 1] = { after = 100, click = { 916, 134 + (n - 1) * 120 } }
    steps[#steps + 1] = { after = 5, move = places[n] }
    steps[#steps + 1] = { after = 5, click = places[n] }
    steps[#steps + 1] = { after = 40, move = { 600, 120 } }
end
steps[#steps + 1] = { after = 300, check = { lua = "profile.heroinfo_state[1] == 3" } }
steps[#steps + 1] = { after = 40, screenshot = "wall_medal_opening_won", golden = true }
steps[#steps + 1] = { close = true }
steps[#steps + 1] = { check = { window_open = 22 } }
steps[#steps + 1] = { after = 5, close = true }

scenario = {
    frame_seconds = 0.02,
    max_frames = 9000,
    seed = 11,
    storage = "returning_player",
    -- Every tip read, the medal level of chapter 0 next.
    profile = { is_tip = no_tips, is_play = 1, level_common = 3, level_basic = 3, chapter_med = { 1, 0, 0, 0, 0 } },
    steps = steps,
}
