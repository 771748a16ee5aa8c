-- An opened hero's picture set as the wallpaper from the hero wall: the
-- Wallpaper button asks, Yes writes the picture and asks the desktop, and
-- the notice says it was set; on a desktop that refuses, the notice says
-- plainly that it was not and where the picture is kept (the storage
-- folder at a fixed path, so the notice reads the same in every run). The
-- picture is written at the desktop's size.
scenario = {
    frame_seconds = 0.02,
    max_frames = 3000,
    seed = 35,
    storage = "returning_player",
    fixed_storage = true,
    profile = { heroinfo_state = { 3, 0, 0, 0, 0, 0, 0, 0 } },
    steps = {
        { call = "fake_desktop", arg = "ok" },
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { click = { 150, 544 } },
        { wait = { window_open = 21, transition_idle = 1 }, timeout = 300 },
        { after = 10, click = { 916, 620 } },
        { wait = { window_open = 42 }, timeout = 5 },
        { after = 30, screenshot = "wall_wallpaper_ask", golden = true },
        { click = { 422, 454 } },
        { after = 60, check = { window_open = 42 } },
        -- Written at the (headless) desktop's size, 1920 x 1080.
        { check = { lua = "wallpaper_bmp.w == 1920 and wallpaper_bmp.h == 1080" } },
        { move = { 600, 300 } },
        { after = 10, screenshot = "wall_wallpaper_set", golden = true },
        { click = { 512, 454 } },
        { after = 40, check = { window_closed = 42 } },
        { call = "fake_desktop", arg = "fail" },
        { click = { 916, 620 } },
        { wait = { window_open = 42 }, timeout = 5 },
        { after = 30, click = { 422, 454 } },
        { after = 60, check = { window_open = 42 } },
        { after = 10, screenshot = "wall_wallpaper_not_set", golden = true },
        { key = "escape" },
        { after = 40, check = { window_closed = 42 } },
        { click = { 916, 724 } },
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 300 },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
