-- The hero wall from the main menu's Heroes: it opens on the lowest hero
-- with a game to play (here one still to be built: a plain panel, the tube
-- in use), a click on an opened hero's slot shows its picture with the
-- wallpaper controls lit, and Back returns to the main menu.
scenario = {
    frame_seconds = 0.02,
    max_frames = 3000,
    seed = 35,
    storage = "returning_player",
    profile = { heroinfo_state = { 3, 2, 1, 0, 0, 0, 0, 0 } },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { click = { 150, 544 } },
        { wait = { window_open = 21, transition_idle = 1 }, timeout = 300 },
        { check = { window_closed = 2 } },
        { move = { 916, 260 } },
        { after = 30, screenshot = "wall_from_menu_first", golden = true },
        { click = { 916, 74 } },
        { move = { 600, 300 } },
        { after = 30, screenshot = "wall_from_menu_opened", golden = true },
        { click = { 916, 724 } },
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 300 },
        { check = { window_closed = 21 } },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
