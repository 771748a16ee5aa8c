-- The game help in a new game's first level: the level's help button opens
-- it over the board with the pages the first level has unlocked (the
-- normal mode's one page with its arrows out of use; the elements of the
-- first level, turning both ways round), OK closes it and the level goes
-- on; from the pause menu the help opens over the menu and Escape leads
-- back to it.
scenario = {
    frame_seconds = 0.02,
    max_frames = 3000,
    seed = 37,
    storage = "returning_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 900 },
        { click = { 150, 252 } },
        { wait = { window_open = 20 }, timeout = 20 },
        { after = 30, click = { 512, 404 } },
        { wait = { window_open = 1, transition_idle = 1 }, timeout = 300 },
        { check = { window_open = 35 } },
        -- A player who has read every tip.
        { call = "all_tips_seen" },
        { after = 5, click = { 512, 576 } },
        { wait = { window_closed = 35 }, timeout = 100 },
        { wait = "level_play_started", timeout = 200 },
        -- The level's help button, once its panel has slid in.
        { after = 20, click = { 124, 742 } },
        { wait = { window_open = 44 }, timeout = 5 },
        { check = { lua = "level.popup" } },
        { move = { 512, 700 } },
        { after = 40, screenshot = "modes", golden = true },
        { check = { lua = "help.page == 1 and help.count == 1 and not help.previous and not help.next" } },
        { click = { 512, 164 } },
        { move = { 512, 700 } },
        { after = 20, screenshot = "elements", golden = true },
        { check = { lua = "help.page == 1 and help.count == 3 and help.previous and help.next" } },
        { click = { 732, 629 } },
        { after = 10, screenshot = "elements_next", golden = true },
        { check = { lua = "help.page == 2" } },
        -- Previous on the first page shows the last, Next on the last the first.
        { click = { 292, 629 } },
        { after = 5, click = { 292, 629 } },
        { after = 5, check = { lua = "help.page == 3" } },
        { click = { 732, 629 } },
        { after = 5, check = { lua = "help.page == 1" } },
        { click = { 512, 629 } },
        { wait = { window_closed = 44 }, timeout = 40 },
        { check = { lua = "not level.popup" } },
        -- From the pause menu.
        { key = "escape" },
        { wait = { window_open = 4 }, timeout = 5 },
        { after = 30, click = { 512, 472 } },
        { wait = { window_open = 44 }, timeout = 5 },
        { move = { 512, 700 } },
        { after = 40, screenshot = "over_pause", golden = true },
        { key = "escape" },
        { wait = { window_closed = 44 }, timeout = 40 },
        { check = { window_open = 4 } },
        { after = 20, key = "escape" },
        { wait = { window_closed = 4 }, timeout = 40 },
        { check = { lua = "not level.popup" } },
        { close = true },
        { after = 5, close = true },
    },
}
