-- A returning player goes from the main menu into chapter 0's first level
-- by clicks and drags the longest chain on the board, long enough for the
-- long-chain trophy. Once the board rests, the treasures hall opens with
-- the trophy's appearance: window 37 first, then the trophy in its place.
-- Back returns to the level.
scenario = {
    frame_seconds = 0.02,
    max_frames = 4000,
    seed = 10,
    storage = "returning_player",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 900 },
        { click = { 150, 252 } },
        { wait = { window_open = 20 }, timeout = 20 },
        { after = 30, click = { 512, 404 } },
        { wait = { window_open = 35, transition_idle = 1 }, timeout = 300 },
        { after = 5, click = { 512, 576 } },
        { wait = "level_play_started", timeout = 300 },
        { wait = "field_play_longest_chain", timeout = 400 },
        { check = { lua = "profile.stat_max_chain >= 12 and profile.is_trophy[4] == false" } },
        { wait = { window_open = 25, transition_idle = 1 }, timeout = 600 },
        { wait = { window_open = 37 }, timeout = 300 },
        { after = 40, screenshot = "long_chain_trophy_card", golden = true },
        { click = { 512, 514 } },
        { wait = { window_closed = 37 }, timeout = 100 },
        { wait = "hall_appearance_ended", timeout = 600 },
        { after = 10, screenshot = "long_chain_trophy_placed", golden = true },
        { check = { lua = "profile.is_trophy[4] == true" } },
        { move = { 634, 735 } },
        { after = 10, click = { 634, 735 } },
        { wait = { window_open = 1, transition_idle = 1 }, timeout = 300 },
        { check = { window_closed = 25 } },
        { after = 20, screenshot = "back_in_the_level", golden = true },
        { close = true },
        { check = { window_open = 22 } },
        { after = 5, close = true },
    },
}
