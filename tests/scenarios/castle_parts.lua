-- A returning player whose castle has had all its upgrades (every part but
-- the two a larger one replaced, and the groves) clicks the castle on the
-- main menu's city: the castle screen says the castle is complete, and
-- shows it whole once that is read. Back leads to the main menu, Play and
-- Continue to the map, where the castle and its parts stand clear of the
-- map interface's panels.
local function padded(items, n, fill)
    local t = {}
    for i = 1, n do t[i] = items[i] or fill end
    return t
end

scenario = {
    frame_seconds = 0.02,
    max_frames = 3000,
    seed = 37,
    storage = "returning_player",
    profile = {
        is_tip = padded({}, 114, false), is_play = 1, level_common = 1, level_basic = 1,
        men = 45, town_status = 1, castle_upgrade = 12,
        castle_name = padded({ "", "", "east_tower", "gatehouse", "chapel", "north_wall", "great_tower",
                               "east_keep", "banners", "west_keep", "high_banner", "south_wall" }, 50, ""),
    },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { after = 20, click = { 830, 200 } },
        { wait = { window_open = { 26, 11 }, transition_idle = 1 }, timeout = 300 },
        { after = 40, click = { 512, 494 } },
        { wait = { window_closed = 11 }, timeout = 100 },
        { move = { 980, 560 } },
        { after = 30, screenshot = "complete", golden = true },
        { click = { 880, 722 } },
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 300 },
        { check = { window_closed = 26 } },
        { click = { 150, 252 } },
        { wait = { window_open = 15 }, timeout = 20 },
        { after = 50, click = { 392, 464 } },
        { wait = { window_open = 3, transition_idle = 1 }, timeout = 300 },
        { move = { 512, 400 } },
        { after = 40, screenshot = "map", golden = true },
        { close = true },
        { after = 5, close = true },
    },
}
