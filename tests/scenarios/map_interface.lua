-- A player after the first level goes from the main menu to the map (Play,
-- then Continue): the map interface's panels slide in over the city; resting
-- on the men number shows the men, the town status and the next one. Build
-- switches to the buy mode with a sign over each building open for
-- purchase and the tip asking for the mill; resting on the mill's sign
-- opens its pop-up, its buy button buys it: the panels go, the mill rises,
-- the main panels return and count the new values. The first level's
-- letter, waiting on the mill's site, brings the tips about messages and
-- the medal. View hides the interface, its back button brings it back;
-- Play shows the letter first, and its Play button starts the next level.
local function padded(items, n, fill)
    local t = {}
    for i = 1, n do t[i] = items[i] or fill end
    return t
end

scenario = {
    frame_seconds = 0.02,
    max_frames = 4000,
    seed = 23,
    storage = "returning_player",
    profile = {
        is_play = 1, level_common = 1, level_basic = 1,
        is_msg = padded({ true }, 10, false),
        msg_place_name = padded({ "build" }, 10, ""),
        msg_place_num = padded({ 0 }, 10, 0),
        msg_name = padded({ "bread_wanted" }, 10, ""),
        msg_guin = padded({ 0 }, 10, 0),
        msg_last_guin = 1,
    },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { click = { 150, 252 } },
        { wait = { window_open = 15 }, timeout = 20 },
        { after = 50, click = { 392, 464 } },
        { wait = { window_open = 3, transition_idle = 1 }, timeout = 300 },
        { move = { 512, 300 } },
        { after = 40, screenshot = "map", golden = true },
        -- The tips of the map (resources, little food, go build), read and
        -- closed as a player does.
        { wait = { window_open = 8 }, timeout = 200 },
        { after = 20, click = { 651, 676 } },
        { wait = { window_closed = 8 }, timeout = 100 },
        { wait = { window_open = 8 }, timeout = 200 },
        { after = 20, click = { 651, 676 } },
        { wait = { window_closed = 8 }, timeout = 100 },
        { wait = { window_open = 8 }, timeout = 200 },
        { after = 20, check = { window_open = 29 } },
        { after = 20, click = { 651, 676 } },
        { wait = { window_closed = 8 }, timeout = 100 },
        { after = 30, check = { window_open = 29 } },
        -- Resting on the men number opens its hover text, inside its box.
        { move = { 300, 40 } },
        { after = 50, screenshot = "men_hover", golden = true },
        -- Build: in the buy mode the tip asks for the mill; resting on its
        -- sign opens its pop-up under the tip, its buy button buys it and
        -- closes the tip.
        { click = { 905, 360 } },
        { wait = { tip_showing = 72 }, timeout = 200 },
        { check = { lua = "map.mode == 1 and window[29].open" } },
        { move = { 578, 196 } },
        { after = 30, screenshot = "mill_popup", golden = true },
        { click = { 578, 227 } },
        { wait = { window_closed = 8 }, timeout = 100 },
        { check = { lua = "profile.is_map_build[1]" } },
        { after = 20, screenshot = "mill_rises", golden = true },
        -- The letter brings the tip about messages, then the one about the
        -- medal; each is read and closed.
        { wait = { tip_showing = 74 }, timeout = 600 },
        { after = 40, screenshot = "message_tip", golden = true },
        { click = { 651, 676 } },
        { wait = { window_closed = 8 }, timeout = 100 },
        { wait = { tip_showing = 75 }, timeout = 300 },
        { after = 40, screenshot = "medal_part_tip", golden = true },
        { click = { 651, 676 } },
        { wait = { window_closed = 8 }, timeout = 100 },
        -- The purchase's count stood still under the tips; it runs now (the
        -- mill brings no men: no number rises by the men's), and then the
        -- interface and the city take the mouse again.
        { after = 25, screenshot = "counting", golden = true },
        { after = 85, screenshot = "counted", golden = true },
        { check = { window_open = 29 } },
        -- View mode: the interface slides out, the view panel in; resting
        -- the mouse away from it hides it, a move brings it back.
        { click = { 112, 718 } },
        { wait = { window_open = 31 }, timeout = 5 },
        { move = { 600, 400 } },
        { after = 40, screenshot = "view", golden = true },
        { after = 150, screenshot = "view_panel_hidden", golden = true },
        { move = { 120, 700 } },
        { after = 40, click = { 112, 718 } },
        { wait = { window_closed = 31 }, timeout = 100 },
        { after = 40, check = { window_open = 29 } },
        -- Play shows the waiting letter first; its Play starts the next level.
        { click = { 905, 300 } },
        { wait = { window_open = 40 }, timeout = 10 },
        { after = 60, screenshot = "letter", golden = true },
        { click = { 512, 504 } },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
        { check = { window_closed = { 3, 29 } } },
        { close = true },
        { after = 5, close = true },
    },
}
