-- A new player's city: over a returning player's grown city a second player
-- is added from the main menu; the city under the menu starts again from
-- the new player's game (no buildings, no castle parts), and the first
-- player's city comes back when that player is chosen again.
local function padded(items, n, fill)
    local t = {}
    for i = 1, n do t[i] = items[i] or fill end
    return t
end

scenario = {
    frame_seconds = 0.02,
    max_frames = 3000,
    seed = 19,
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
    expect_files = { "options.lua", "profile_list.lua", "profile_0.lua", "profile_1.lua", "config.lua" },
    after_run = { players = 2, active_slot = 0 },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 900 },
        { after = 40, click = { 150, 346 } },
        { wait = { window_open = 9 }, timeout = 10 },
        { after = 30, click = { 712, 209 } },
        { wait = { window_open = 16 }, timeout = 10 },
        { after = 20, call = "type_char", arg = "B" },
        { after = 2, call = "type_char", arg = "e" },
        { after = 2, call = "type_char", arg = "a" },
        { after = 5, key = "enter" },
        { wait = { window_closed = 16 }, timeout = 60 },
        { wait = { window_closed = 9 }, timeout = 60 },
        { check = { players = 2, active_slot = 1 } },
        { check = { lua = "profile.castle_upgrade == 0 and not profile.is_map_build[17]" } },
        { move = { 600, 740 } },
        { after = 40, screenshot = "new_player_city", golden = true },
        -- Back to the first player: the grown city again.
        { click = { 512, 40 } },
        { wait = { window_open = 9 }, timeout = 10 },
        { after = 30, click = { 392, 209 } },
        { after = 5, check = { active_slot = 0 } },
        { click = { 392, 604 } },
        { wait = { window_closed = 9 }, timeout = 60 },
        { check = { lua = "profile.castle_upgrade == 3 and profile.is_map_build[17]" } },
        { move = { 600, 740 } },
        { after = 40, screenshot = "first_player_city", golden = true },
        { close = true },
        { wait = { window_open = 22 }, timeout = 5 },
        { after = 30, click = { 622, 364 } },
    },
}
