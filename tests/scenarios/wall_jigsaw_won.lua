-- Poseidon's jigsaw played by mouse from the main menu: the wall opens on
-- it (the only hero to play), the play button starts it (the hero tube
-- slides out, the puzzle tube in), and each swap clicks the first cell not
-- yet home and then the cell holding its piece, as read from the board;
-- the last piece home plays the win sequence and the wall shows the opened
-- hero.
local no_tips = {}
for i = 1, 114 do no_tips[i] = false end

scenario = {
    frame_seconds = 0.02,
    max_frames = 8000,
    seed = 36,
    storage = "returning_player",
    profile = { is_tip = no_tips, heroinfo_state = { 3, 3, 1, 0, 0, 0, 0, 0 } },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { click = { 150, 544 } },
        { wait = { window_open = 21, transition_idle = 1 }, timeout = 300 },
        { check = { lua = "jigsaw.shown and jigsaw.hero == 2 and not jigsaw.started" } },
        -- Centred in the picture area as the opened picture is, clear of its frame.
        { check = { lua = "jigsaw.x + jigsaw.width / 2 == 400 and jigsaw.y + jigsaw.height / 2 == 384" } },
        { move = { 600, 120 } },
        { after = 30, screenshot = "wall_jigsaw_won_closed", golden = true },
        { click = { 400, 620 } },
        { wait = { lua = "jigsaw.started" }, timeout = 200 },
        { after = 30, screenshot = "wall_jigsaw_won_started", golden = true },
        { wait = { jigsaw_play_swaps = 3 }, timeout = 600 },
        { after = 6, screenshot = "wall_jigsaw_won_flying", golden = true },
        { wait = "jigsaw_solve", timeout = 4000 },
        { after = 30, screenshot = "wall_jigsaw_won_finishing", golden = true },
        { wait = { lua = "jigsaw.won" }, timeout = 300 },
        { check = { lua = "profile.heroinfo_state[3] == 3" } },
        { move = { 600, 120 } },
        { after = 60, screenshot = "wall_jigsaw_won_opened", golden = true },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
