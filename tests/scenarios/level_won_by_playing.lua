-- A returning player plays chapter 0's first level from the main menu by
-- mouse: chains of the colour the task asks for until every task is done
-- (the first tip closed with Escape on the way). The level then shows its
-- win text and counts the time left into gold; the summary follows, and
-- Continue leads on to the city.
local steps = {
    { wait = { window_open = 2, transition_idle = 1 }, timeout = 900 },
    { click = { 150, 252 } },
    { wait = { window_open = 20 }, timeout = 20 },
    { after = 30, click = { 512, 404 } },
    { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
    { after = 5, click = { 512, 576 } },
    { wait = "level_play_started", timeout = 300 },
}
-- One chain a step; once the level asks to end, the rest pass at once.
for i = 1, 90 do
    steps[#steps + 1] = { wait = "field_play_task_chain", timeout = 400 }
    if i == 10 then
        -- The panels mid-level: the clock running, the task bars grown.
        steps[#steps + 1] = { wait = "field_waits_for_input", timeout = 300 }
        steps[#steps + 1] = { after = 20, screenshot = "level_played_mid", golden = true }
    end
end
local rest = {
    { wait = "level_win_requested", timeout = 10 },
    { check = { tip_shown = 0 } },
    { wait = { lua = "level.play_started == false" }, timeout = 300 },
    { after = 25, screenshot = "level_won_text", golden = true },
    { wait = { window_open = 7 }, timeout = 600 },
    { check = { level_popup = 1 } },
    { after = 150, click = { 300, 700 } },
    { after = 40, screenshot = "level_won_summary", golden = true },
    { click = { 512, 576 } },
    { wait = { transition_code = 51, transition_uncovering = 1 }, timeout = 200 },
    { check = { window_closed = 1, window_open = 29 } },
    { wait = "transition_idle", timeout = 200 },
    { close = true },
    { after = 5, close = true },
}
for _, s in ipairs(rest) do steps[#steps + 1] = s end

scenario = {
    frame_seconds = 0.02,
    max_frames = 20000,
    seed = 3,
    storage = "returning_player",
    steps = steps,
}
