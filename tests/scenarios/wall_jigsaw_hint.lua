-- Poseidon's jigsaw finished by the hint: after one swap the player waits
-- until the tube's bar is full, the hint button shows, and its click
-- finishes the jigsaw ("*** puzzle skipped ***" after the WIN line) with
-- the win sequence and the opened hero. The gameplay log is switched on
-- (as a player switches it in the configuration) to read those lines.
local no_tips = {}
for i = 1, 114 do no_tips[i] = false end

scenario = {
    frame_seconds = 0.05,
    max_frames = 5000,
    seed = 36,
    storage = "returning_player",
    profile = { is_tip = no_tips, heroinfo_state = { 3, 3, 1, 0, 0, 0, 0, 0 } },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { call = "gamelog_on" },
        { click = { 150, 544 } },
        { wait = { window_open = 21, transition_idle = 1 }, timeout = 300 },
        { after = 10, click = { 400, 620 } },
        { wait = { lua = "jigsaw.started and jigsaw.tube_in" }, timeout = 200 },
        { wait = { jigsaw_play_swaps = 1 }, timeout = 200 },
        { move = { 600, 120 } },
        { after = 200, check = { lua = "not jigsaw.hint_ready" } },
        { wait = { lua = "jigsaw.hint_ready" }, timeout = 4000 },
        { move = { 916, 564 } },
        { after = 10, screenshot = "wall_jigsaw_hint_ready", golden = true },
        { click = { 916, 564 } },
        { after = 2, check = { lua = "jigsaw.finishing" } },
        { wait = { lua = "jigsaw.won" }, timeout = 300 },
        { check = { lua = "profile.heroinfo_state[3] == 3" } },
        { check = { lua = "gamelog:find('*** puzzle skipped ***', 1, true) ~= nil" } },
        { check = { lua = "gamelog:find('WIN - poseidon', 1, true) < gamelog:find('*** puzzle skipped ***', 1, true)" } },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
