-- Prometheus' hidden-object game played by mouse from the main menu: the
-- wall opens on it, Search starts it, each object's parts are clicked in
-- the picture and fly to their slot, the whole object is picked up from its
-- slot and dropped on its place (each place opens the next parts); the
-- fourth place wins: gold is paid and the opened picture shows.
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
    { click = { 150, 544 } },
    { wait = { window_open = 21, transition_idle = 1 }, timeout = 300 },
    { after = 10, click = { 400, 430 } },
    { after = 120, check = { lua = "profile.heroinfo_state[1] == 2" } },
}
for n = 1, 4 do
    for _, p in ipairs(parts[n]) do
        steps[#steps + 1] = { click = p }
        steps[#steps + 1] = { after = 5, move = { 600, 120 } }
    end
    if n == 2 then steps[#steps + 1] = { after = 5, screenshot = "wall_ispy_won_playing", golden = true } end
    -- The parts arrive, the object is whole; it goes to its place.
    steps[#steps + 1] = { after = 100, click = { 916, 134 + (n - 1) * 120 } }
    steps[#steps + 1] = { after = 5, move = places[n] }
    steps[#steps + 1] = { after = 5, click = places[n] }
    steps[#steps + 1] = { after = 40, move = { 600, 120 } }
end
steps[#steps + 1] = { after = 300, check = { lua = "profile.heroinfo_state[1] == 3 and profile.gold == 1600" } }
steps[#steps + 1] = { after = 40, screenshot = "wall_ispy_won_opened", golden = true }
steps[#steps + 1] = { close = true }
steps[#steps + 1] = { check = { window_open = 22 } }
steps[#steps + 1] = { after = 5, close = true }

scenario = {
    frame_seconds = 0.02,
    max_frames = 6000,
    seed = 35,
    storage = "returning_player",
    profile = { is_tip = no_tips, gold = 1000, heroinfo_state = { 2, 0, 0, 0, 0, 0, 0, 0 } },
    steps = steps,
}
