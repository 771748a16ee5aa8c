-- Poseidon's jigsaw left half-way: after two swaps the puzzle tube's abort
-- asks (window 42), Yes brings back the hero tube and the board the hero
-- started from, every piece closed; another hero chosen and poseidon chosen
-- again shows that same board (its arrangement read from the board).
local no_tips = {}
for i = 1, 114 do no_tips[i] = false end

scenario = {
    frame_seconds = 0.02,
    max_frames = 3000,
    seed = 36,
    storage = "returning_player",
    profile = { is_tip = no_tips, heroinfo_state = { 3, 3, 1, 0, 0, 0, 0, 0 } },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { click = { 150, 544 } },
        { wait = { window_open = 21, transition_idle = 1 }, timeout = 300 },
        { check = { lua = "jigsaw.shown and jigsaw.hero == 2 and not jigsaw.started" } },
        { call = "jigsaw_remember" },
        { move = { 600, 120 } },
        { after = 30, screenshot = "wall_jigsaw_abort_closed", golden = true },
        { click = { 400, 620 } },
        { wait = { lua = "jigsaw.started" }, timeout = 200 },
        { wait = { jigsaw_play_swaps = 2 }, timeout = 300 },
        { wait = { lua = "not jigsaw.flying" }, timeout = 300 },
        { check = { lua = "jigsaw.placed >= 2" } },
        { move = { 916, 674 } },
        { after = 10, click = { 916, 674 } },
        { wait = { window_open = 42 }, timeout = 5 },
        { after = 30, screenshot = "wall_jigsaw_abort_ask", golden = true },
        { click = { 422, 454 } },
        { wait = { window_closed = 42 }, timeout = 60 },
        { check = { lua = "jigsaw.shown and not jigsaw.started and jigsaw.placed == 0" } },
        { check = "jigsaw_board_remembered" },
        -- Prometheus (opened), then poseidon again.
        { after = 60, click = { 916, 74 } },
        { after = 30, check = { lua = "not jigsaw.shown" } },
        { click = { 916, 206 } },
        { after = 10, check = "jigsaw_board_remembered" },
        { check = { lua = "jigsaw.shown and jigsaw.placed == 0" } },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
