-- The prize level played by mouse from the main menu: a chain through the
-- red trigger brings the right wing back, the green one breaks the top
-- left, the blue one turns the top right row into bombs; the key played
-- out at the bottom opens both doors, the chest flies off and pays, and the
-- medallion part leaves at the bottom.
scenario = {
    frame_seconds = 0.02,
    max_frames = 20000,
    seed = 5,
    storage = "returning_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { click = { 150, 252 } },
        { wait = { window_open = 20 }, timeout = 20 },
        { after = 30, click = { 512, 334 } },
        { call = "choose_level", arg = "level_0_prizes_01" },
        -- A player who has read every tip.
        { call = "all_tips_seen" },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
        { check = { lua = "level.id == 'level_0_prizes_01'" } },
        { after = 5, click = { 512, 576 } },
        { wait = "level_play_started", timeout = 300 },
        { wait = "field_shown", timeout = 300 },
        { wait = "field_waits_for_input", timeout = 300 },

        { wait = { field_fire_trigger = 1 }, timeout = 200 },
        { wait = { field_trigger_acts = 1 }, timeout = 50 },
        { wait = { field_trigger_acts = 0 }, timeout = 400 },
        { wait = "field_waits_for_input", timeout = 300 },

        { wait = { field_fire_trigger = 2 }, timeout = 200 },
        { wait = { field_trigger_acts = 1 }, timeout = 50 },
        { wait = { field_trigger_acts = 0 }, timeout = 400 },
        { wait = "field_waits_for_input", timeout = 300 },
        { wait = { field_fire_trigger = 3 }, timeout = 200 },
        { wait = { field_trigger_acts = 1 }, timeout = 50 },
        { wait = { field_trigger_acts = 0 }, timeout = 400 },
        { wait = "field_waits_for_input", timeout = 300 },
        -- The wing is back, the top left broken, the top right row bombs.
        { after = 20, screenshot = "field_prizes_triggers_done", golden = true },

        { wait = { field_play_out = 43 }, timeout = 3000 },
        { wait = { field_doors_open = 1 }, timeout = 200 },
        { after = 10, screenshot = "field_prizes_doors_open", golden = true },
        { wait = { field_doors_open = 0 }, timeout = 300 },

        { wait = { field_play_out = 40 }, timeout = 3000 },
        { check = { field_chest_flies = 1 } },
        { after = 15, screenshot = "field_prizes_chest_flies", golden = true },
        { wait = { field_chest_flies = 0 }, timeout = 300 },

        { wait = { field_play_out = 9 }, timeout = 4000 },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
