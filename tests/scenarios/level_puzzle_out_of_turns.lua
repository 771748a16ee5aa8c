-- A returning player whose next level is the puzzle of chapter 0 uses
-- its twelve turns without finishing the tasks: each chain takes a turn off the
-- column, and 200 ms after the last one the level asks to be lost. The
-- board itself is not played; the field's reports are made by name.
local steps = {
    { wait = { window_open = 2, transition_idle = 1 }, timeout = 200 },
    -- A player who has read every tip.
    { call = "all_tips_seen" },
    { call = "profile_level_basic", arg = 5 },
    { call = "start_transition", arg = 13 },
    { wait = { window_open = 35, transition_idle = 1 }, timeout = 100 },
    { check = "level_mode_puzzle" },
    { call = "level_begin_play" },
    { wait = "level_play_started", timeout = 40 },
    { call = "field_waits_for_the_player" },
}
for _ = 1, 11 do
    steps[#steps + 1] = { after = 5, call = "field_chain" }
end
steps[#steps + 1] = { check = { level_turns_left = 1 } }
steps[#steps + 1] = { after = 10, screenshot = "puzzle_last_turn", golden = true }
steps[#steps + 1] = { check = { level_play_started = 1 } }
steps[#steps + 1] = { call = "field_chain" }
steps[#steps + 1] = { check = { level_turns_left = 0 } }
steps[#steps + 1] = { wait = "level_fail_requested", timeout = 10 }
steps[#steps + 1] = { after = 5, screenshot = "puzzle_out_of_turns", golden = true }
steps[#steps + 1] = { close = true }
steps[#steps + 1] = { check = { window_open = 22 } }
steps[#steps + 1] = { after = 5, close = true }

scenario = {
    frame_seconds = 0.1,
    max_frames = 1000,
    seed = 7,
    storage = "returning_player",
    steps = steps,
}
