-- A player on the second level of chapter 0 who has read every tip
-- continues from the main menu: Play, then Continue, leads to the map, and
-- the map's Play starts the level. After one chain the clock
-- runs out and window 36 offers menu, restart and skip (two skips left).
-- Restart starts the level anew; lost again, the skip counts it as won,
-- spends a skip and leads to the city.
local steps = {
    { wait = { window_open = 2, transition_idle = 1 }, timeout = 300 },
    { click = { 150, 252 } },
    { wait = { window_open = 15 }, timeout = 20 },
    { after = 10, click = { 392, 464 } },
    { wait = { window_open = 3, transition_idle = 1 }, timeout = 100 },
    { after = 20, click = { 905, 300 } },
}

-- From the level-start window to window 36: Play, then one chain starts
-- the clock, which runs out while the field waits for the player.
local function lose(shot)
    steps[#steps + 1] = { wait = { window_open = 35, transition_idle = 1 }, timeout = 100 }
    steps[#steps + 1] = { after = 2, click = { 512, 576 } }
    steps[#steps + 1] = { wait = { window_closed = 35 }, timeout = 40 }
    steps[#steps + 1] = { call = "all_tips_seen" }
    steps[#steps + 1] = { wait = "level_play_started", timeout = 100 }
    steps[#steps + 1] = { wait = "field_play_chain", timeout = 200 }
    steps[#steps + 1] = { check = "level_play_started" }
    steps[#steps + 1] = { wait = { window_open = 36, transition_idle = 1 }, timeout = 2500 }
    steps[#steps + 1] = { check = { level_popup = 1, level_time_left_below = 1 } }
    if shot then steps[#steps + 1] = { after = 5, screenshot = "flow_level_failed", golden = true } end
end

lose(true)
-- Restart.
steps[#steps + 1] = { click = { 512, 484 } }
steps[#steps + 1] = { wait = { transition_code = 56, transition_uncovering = 1 }, timeout = 60 }
steps[#steps + 1] = { check = { window_closed = 36, window_open = 35 } }
lose(false)
steps[#steps + 1] = { after = 5, check = { profile_skips = 2 } }
-- Skip.
steps[#steps + 1] = { click = { 677, 484 } }
steps[#steps + 1] = { wait = { transition_code = 55, transition_uncovering = 1 }, timeout = 60 }
steps[#steps + 1] = { check = { window_closed = 36, profile_skips = 1, level_popup = 0 } }
steps[#steps + 1] = { check = { window_closed = 1 } }
steps[#steps + 1] = { wait = "transition_idle", timeout = 60 }
steps[#steps + 1] = { close = true }
steps[#steps + 1] = { after = 2, close = true }

local no_tips = {}
for i = 1, 114 do no_tips[i] = false end

scenario = {
    frame_seconds = 0.1,
    max_frames = 7000,
    seed = 5,
    storage = "returning_player",
    -- Playing the second level, with two skips left.
    profile = { is_play = 1, level_common = 1, level_basic = 1, skips = 2, is_tip = no_tips },
    steps = steps,
}
