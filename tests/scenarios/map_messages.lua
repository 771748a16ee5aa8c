-- A returning player with two messages waiting in the city (saved with the
-- profile: the mill's letter, posted first, and the oracle's dream) goes
-- from the main menu to the map: neither building stands yet, so both
-- signs stand planted in their buildings' sites. A click on the oracle's
-- sign opens its message, which flies out of the
-- oracle to the middle of the screen; OK brings the map back without that
-- sign. Play then shows the mill's letter before the level, and its Play
-- button leads into the level.
local function padded(items, n, fill)
    local t = {}
    for i = 1, n do t[i] = items[i] or fill end
    return t
end
local no_tips = padded({}, 114, false)

scenario = {
    frame_seconds = 0.02,
    max_frames = 3000,
    seed = 29,
    storage = "returning_player",
    profile = {
        is_tip = no_tips, is_play = 1, level_common = 1, level_basic = 1,
        is_msg = padded({ true, true }, 10, false),
        msg_place_name = padded({ "build", "build" }, 10, ""),
        msg_place_num = padded({ 0, 26 }, 10, 0),
        msg_name = padded({ "first_harvest", "oracle_dream" }, 10, ""),
        msg_guin = padded({ 0, 1 }, 10, 0),
        msg_last_guin = 2,
    },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { click = { 150, 252 } },
        { wait = { window_open = 15 }, timeout = 20 },
        { after = 50, click = { 392, 464 } },
        { wait = { window_open = 3, transition_idle = 1 }, timeout = 300 },
        { move = { 500, 420 } },
        { after = 60, screenshot = "signs", golden = true },
        -- The oracle's sign, read from the map.
        { move = { 140, 545 } },
        { after = 10, click = { 140, 545 } },
        { wait = { window_open = 40 }, timeout = 10 },
        { check = { lua = "profile.is_msg[1] and not profile.is_msg[2]" } },
        { after = 60, screenshot = "oracle_message", golden = true },
        { click = { 512, 504 } },
        { wait = { window_closed = 40 }, timeout = 60 },
        { after = 40, screenshot = "one_sign_left", golden = true },
        -- Play: the mill's letter comes first; its Play starts the level.
        { click = { 905, 300 } },
        { wait = { window_open = 40 }, timeout = 10 },
        { after = 60, screenshot = "letter_before_play", golden = true },
        { check = { window_closed = 35 } },
        { click = { 512, 504 } },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
        { check = { window_closed = { 3, 29, 40 } } },
        { close = true },
        { after = 5, close = true },
    },
}
