-- A returning player whose town has grown past its status (60 men, the
-- chapter-0 status ends at 55) and who has saved gold goes from the main
-- menu to the map by Play and Continue: the town-status window opens over
-- the map, raises the status, lists the buildings it opens and prices them
-- against the saved gold. Escape while the scroll unrolls does nothing; its
-- OK brings the map back with the new status, and the map's Menu button
-- leads back to the main menu.
local no_tips = {}
for i = 1, 114 do no_tips[i] = false end

scenario = {
    frame_seconds = 0.02,
    max_frames = 2500,
    seed = 5,
    storage = "returning_player",
    -- A town of 60 men with 2800 gold (400 expected at the next status).
    profile = { men = 60, gold = 2800, is_play = 1, level_common = 1, level_basic = 1, is_tip = no_tips },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { click = { 150, 252 } },
        { wait = { window_open = 15 }, timeout = 20 },
        { after = 50, click = { 392, 464 } },
        { wait = { transition_code = 18, transition_uncovering = 1 }, timeout = 200 },
        { check = { window_open = { 3, 45 }, window_closed = 2 } },
        { check = { lua = "profile.town_status == 1 and profile.is_build_open[5] and profile.build_need_res_gold[5] == 1200" } },
        { key = "escape" },
        { wait = "transition_idle", timeout = 200 },
        { check = { window_open = 45 } },
        { move = { 512, 420 } },
        { after = 40, screenshot = "town_status", golden = true },
        { click = { 512, 544 } },
        { wait = { window_closed = 45 }, timeout = 60 },
        { check = { window_open = 3 } },
        { after = 40, screenshot = "map_after_status", golden = true },
        { click = { 912, 718 } },
        { wait = { transition_code = 50 }, timeout = 20 },
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 300 },
        { check = { window_closed = 3 } },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
