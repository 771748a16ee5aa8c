-- Poseidon needs stones: on chapter 0's first reserve level (stones at the
-- top) he is fired through the debug chord (cheats on), seen mid-power,
-- and ends; the field then takes a chain again.
local function cell(x, y)
    return { 107 + 54 * x, 58 + 62 * y + (x % 2 == 1 and 31 or 0) }
end

scenario = {
    frame_seconds = 0.04,
    max_frames = 3000,
    seed = 5,
    storage = "returning_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 600 },
        -- A player who has read every tip.
        { call = "all_tips_seen" },
        { call = "profile_level_reserve", arg = 0 },
        { call = "start_transition", arg = 13 },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 200 },
        { check = { lua = "level.id == 'level_0_reserve_01'" } },
        { click = { 512, 576 } },
        { wait = "level_play_started", timeout = 200 },
        { wait = "field_shown", timeout = 200 },
        { wait = "field_waits_for_input", timeout = 200 },
        { call = "cheats_on" },
        { press = "shift" },
        { press = "o" },
        { key = "down" },
        { release = "o" },
        { release = "shift" },
        { check = { field_hero_power_active = 1 } },
        { after = 12, screenshot = "hero_poseidon", golden = true },
        { wait = { field_hero_power_active = 0 }, timeout = 400 },
        { wait = "field_waits_for_input", timeout = 400 },
        { check = "field_blinks_on" },
        { call = "remember_field" },
        { wait = "field_drag_hint", timeout = 100 },
        { wait = "field_score_grew", timeout = 100 },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
