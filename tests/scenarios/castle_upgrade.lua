-- A returning player whose city has grown enough for the castle's second
-- upgrade goes from the main menu to the map and clicks the castle: the
-- castle screen opens with the upgrade choice over it. The second choice
-- (a grove of trees) is picked and confirmed; the screen raises dust, the
-- grove appears with its flowers, and Back leads to the map, where the
-- view mode shows the castle. Its panel slides away while the mouse rests;
-- a click without a move brings it back, and its Back button the map's
-- panels.
local function padded(items, n, fill)
    local t = {}
    for i = 1, n do t[i] = items[i] or fill end
    return t
end

scenario = {
    frame_seconds = 0.02,
    max_frames = 3000,
    seed = 31,
    storage = "returning_player",
    profile = {
        is_tip = padded({}, 114, false), is_play = 1, level_common = 1, level_basic = 1,
        men = 45, town_status = 1, castle_upgrade = 1, castle_name = padded({ "keep" }, 50, ""),
    },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { click = { 150, 252 } },
        { wait = { window_open = 15 }, timeout = 20 },
        { after = 50, click = { 392, 464 } },
        { wait = { window_open = 3, transition_idle = 1 }, timeout = 300 },
        { after = 20, click = { 830, 240 } },
        { wait = { window_open = { 26, 27 }, transition_idle = 1 }, timeout = 300 },
        { move = { 642, 364 } },
        { after = 50, screenshot = "choice", golden = true },
        { click = { 642, 364 } },
        { after = 5, click = { 512, 554 } },
        { wait = { window_closed = 27 }, timeout = 60 },
        { check = { lua = "profile.castle_upgrade == 2 and profile.castle_name[2] == 'trees_1'" } },
        { after = 40, screenshot = "building", golden = true },
        { after = 150, screenshot = "built", golden = true },
        { click = { 880, 722 } },
        { wait = { window_open = { 3, 29, 31 }, transition_idle = 1 }, timeout = 300 },
        { check = { window_closed = 26 } },
        { after = 30, screenshot = "back_on_map", golden = true },
        { wait = { lua = "not view.panel_shown" }, timeout = 300 },
        -- On the same spot, as a touchpad's tap.
        { click = { 880, 722 } },
        { after = 5, check = { window_open = 31, lua = "view.panel_shown" } },
        { after = 30, click = { 112, 718 } },
        { wait = { window_closed = 31 }, timeout = 60 },
        { check = { window_open = { 3, 29 } } },
        { close = true },
        { after = 5, close = true },
    },
}
