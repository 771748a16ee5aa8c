-- The two other jigsaw grids, played by mouse from the main menu: the
-- founder (the player's own slot, 7 x 6 pieces of 104 x 103) is the wall's
-- first hero; his board is solved by clicking pairs read from the board.
-- Back on the hero tube, Heracles' slot shows his board (6 x 6 pieces of
-- 121 x 103), solved the same way. Each board lies between the frame's
-- columns (Heracles' centred across the picture area; the founder's, 2 px
-- wider, from the same corner).
local no_tips = {}
for i = 1, 114 do no_tips[i] = false end

local centred = "jigsaw.x + jigsaw.width / 2 == 400"
local between_columns = "jigsaw.x >= 34 and jigsaw.x + jigsaw.width <= 766"

scenario = {
    frame_seconds = 0.02,
    max_frames = 16000,
    seed = 37,
    storage = "returning_player",
    profile = { is_tip = no_tips, heroinfo_state = { 3, 3, 3, 3, 1, 0, 0, 1 } },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { click = { 150, 544 } },
        { wait = { window_open = 21, transition_idle = 1 }, timeout = 300 },
        { check = { lua = "jigsaw.shown and jigsaw.hero == 7 and jigsaw.cells == 42 and not jigsaw.started" } },
        { check = { lua = "jigsaw.width == 728 and jigsaw.height == 618" } },
        { check = { lua = between_columns } },
        { after = 10, click = { 400, 620 } },
        { wait = { lua = "jigsaw.started" }, timeout = 200 },
        { move = { 600, 120 } },
        { after = 30, screenshot = "wall_jigsaw_grids_player", golden = true },
        { wait = "jigsaw_solve", timeout = 5000 },
        { wait = { lua = "jigsaw.won" }, timeout = 300 },
        { check = { lua = "profile.heroinfo_state[8] == 3" } },
        -- Heracles' slot on the hero tube, come back after the win.
        { after = 60, move = { 916, 338 } },
        { after = 10, click = { 916, 338 } },
        { wait = { lua = "jigsaw.shown and jigsaw.hero == 4" }, timeout = 200 },
        { check = { lua = "jigsaw.cells == 36 and jigsaw.width == 726 and jigsaw.height == 618" } },
        { check = { lua = centred .. " and " .. between_columns } },
        { after = 30, click = { 400, 620 } },
        { wait = { lua = "jigsaw.started" }, timeout = 200 },
        { move = { 600, 120 } },
        { after = 30, screenshot = "wall_jigsaw_grids_heracles", golden = true },
        { wait = "jigsaw_solve", timeout = 5000 },
        { wait = { lua = "jigsaw.won" }, timeout = 300 },
        { check = { lua = "profile.heroinfo_state[5] == 3" } },
        { move = { 600, 120 } },
        { after = 60, screenshot = "wall_jigsaw_grids_heracles_opened", golden = true },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
