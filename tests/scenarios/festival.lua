-- A returning player two men short of the castle's second upgrade goes
-- from the main menu to the map (Play, then Continue) and plays the second
-- level of chapter 0; the clock runs out after one chain and the skip counts
-- the level as won. Back over the city the income rows come and go, the new
-- men come with a click and make the upgrade due, and the festival window opens with the city's
-- celebration starting behind it: rockets, kites and ribbons. Its button
-- leads to the castle, where the upgrade is chosen; Back brings the map,
-- where the celebration goes on and the castle's volley goes up.
local function padded(items, n, fill)
    local t = {}
    for i = 1, n do t[i] = items[i] or fill end
    return t
end

scenario = {
    frame_seconds = 0.1,
    max_frames = 6000,
    seed = 38,
    storage = "returning_player",
    profile = {
        is_tip = padded({}, 114, false), is_play = 1, level_common = 1, level_basic = 1, skips = 2,
        men = 38, town_status = 1, castle_upgrade = 1, castle_name = padded({ "keep" }, 50, ""),
    },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 500 },
        { click = { 150, 252 } },
        { wait = { window_open = 15 }, timeout = 20 },
        { after = 20, click = { 392, 464 } },
        { wait = { window_open = 3, transition_idle = 1 }, timeout = 150 },
        { check = { lua = "not celebration.active" } },
        { after = 10, click = { 905, 300 } },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 100 },
        { after = 2, click = { 512, 576 } },
        { wait = { window_closed = 35 }, timeout = 40 },
        { wait = "level_play_started", timeout = 100 },
        { wait = "field_play_chain", timeout = 200 },
        { wait = { window_open = 36, transition_idle = 1 }, timeout = 2500 },
        -- Skip: the level counts as won.
        { after = 5, click = { 677, 484 } },
        { wait = { window_open = 33, transition_idle = 1 }, timeout = 100 },
        { move = { 512, 720 } },
        { after = 2, click = { 512, 720 } },
        { after = 4, click = { 512, 720 } },
        { wait = { window_closed = 33 }, timeout = 40 },
        -- The new men arrive with a click.
        { wait = { window_open = 39 }, timeout = 100 },
        { after = 10, click = { 512, 720 } },
        { wait = { window_open = 38 }, timeout = 400 },
        { check = { lua = "celebration.active and modal and profile.men >= 40" } },
        { move = { 512, 534 } },
        { wait = { lua = "celebration.kites > 0 and celebration.rockets > 0" }, timeout = 200 },
        { after = 40, screenshot = "festival", golden = true },
        -- To the castle: the upgrade waits there.
        { click = { 512, 534 } },
        { wait = { window_open = { 26, 27 }, transition_idle = 1 }, timeout = 200 },
        { check = { window_closed = 38, lua = "celebration.active" } },
        { move = { 642, 364 } },
        { after = 10, click = { 642, 364 } },
        { after = 2, click = { 512, 554 } },
        { wait = { window_closed = 27 }, timeout = 30 },
        { check = { lua = "profile.castle_upgrade == 2" } },
        { after = 30, click = { 880, 722 } },
        { wait = { window_open = { 3, 29 }, transition_idle = 1 }, timeout = 200 },
        { check = { lua = "celebration.active and celebration.volley" } },
        { wait = { lua = "celebration.kites > 0" }, timeout = 200 },
        { after = 25, screenshot = "celebration_and_volley", golden = true },
        { close = true },
        { after = 2, close = true },
    },
}
