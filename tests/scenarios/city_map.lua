-- A returning player's city under the main menu: working and idle
-- buildings, a second level in place of its first, castle parts, the
-- game's name clear of the castle. The mouse rests on a building: it
-- lights up, but no caption shows under the menu (its panels would cut
-- it). A click on it opens the building window (picture, name,
-- description, what it yields) and its OK leads back to the menu; a click
-- on the museum leads to the treasures hall and its back button to the
-- menu over the city again. In view mode, with the menu's panels gone, the
-- building's caption shows.
local function padded(items, n, fill)
    local t = {}
    for i = 1, n do t[i] = items[i] or fill end
    return t
end

scenario = {
    frame_seconds = 0.02,
    max_frames = 3000,
    seed = 17,
    storage = "returning_player",
    -- A grown city: buildings (some idle), three castle parts, level 4 done.
    profile = {
        castle_upgrade = 3,
        castle_name = padded({ "west_tower", "keep", "banners" }, 50, ""),
        is_map_build = { true, true, true, false, true, false, true, false, true, false, true, false, false, false,
                         true, false, true, false, false, false, false, false, true, true, true, false, false, true },
        is_map_build_work = { true, true, false, false, true, false, true, false, true, false, true, false, false, false,
                              true, false, false, false, false, false, false, false, true, true, true, false, false, true },
        is_play = 1, max_level = 4, level_common = 4, level_basic = 4, gold = 800, men = 60,
    },
    expect_files = { "options.lua", "profile_list.lua", "profile_0.lua", "config.lua" },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 900 },
        { check = { window_open = 29 } },
        { move = { 600, 740 } },
        { after = 40, screenshot = "city", golden = true },
        -- Resting on the academy lights it up; no caption under the menu.
        { move = { 720, 495 } },
        { after = 60, screenshot = "building_hovered", golden = true },
        { check = { lua = "not captions" } },
        { click = { 720, 495 } },
        { wait = { window_open = 32 }, timeout = 5 },
        { check = { lua = "window[2].open and modal" } },
        { after = 30, screenshot = "building_window", golden = true },
        { click = { 512, 524 } },
        { wait = { window_closed = 32 }, timeout = 30 },
        { check = { window_open = { 2, 29 } } },
        -- The museum leads to the treasures hall and back.
        { after = 30, click = { 470, 700 } },
        { wait = { window_open = 25, transition_idle = 1 }, timeout = 300 },
        { check = { window_closed = { 2, 29 } } },
        { after = 10, screenshot = "hall", golden = true },
        -- The hall's Back button.
        { click = { 634, 735 } },
        { wait = { window_open = { 2, 29 }, transition_idle = 1 }, timeout = 300 },
        { move = { 600, 740 } },
        { after = 40, screenshot = "back_from_hall", golden = true },
        -- View mode: the academy's caption.
        { click = { 112, 718 } },
        { wait = { window_open = 31 }, timeout = 5 },
        { move = { 720, 495 } },
        { after = 60, check = { lua = "captions" } },
        { key = "escape" },
        { wait = { window_closed = 31 }, timeout = 60 },
        { after = 5, check = { lua = "not captions" } },
        { close = true },
        { wait = { window_open = 22 }, timeout = 5 },
        { after = 30, click = { 622, 364 } },
    },
}
