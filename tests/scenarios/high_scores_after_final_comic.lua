-- A player whose game has ended presses Play: the final comic starts with
-- rockets over its second text, the player skips it, and the high-score table opens over the main menu with
-- the player's result marked; OK closes it.
scenario = {
    frame_seconds = 0.02,
    max_frames = 3000,
    seed = 6,
    storage = "returning_player",
    profile = { is_game_ending = 1, score = 48250, chapter = 7, max_level = 160 },
    expect_files = { "high_scores.lua" },
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 1200 },
        { click = { 150, 252 } },
        { wait = { window_open = 23, transition_idle = 1 }, timeout = 300 },
        { after = 320, screenshot = "final_comic", golden = true },
        { move = { 900, 40 } },
        { after = 80, click = { 900, 40 } },
        { wait = { window_open = 6, transition_idle = 1 }, timeout = 400 },
        { move = { 900, 100 } },
        { after = 150, screenshot = "high_scores", golden = true },
        { check = { window_open = 2 } },
        { click = { 620, 630 } },
        { wait = { window_closed = 6 }, timeout = 100 },
        { close = true },
        { after = 5, close = true },
    },
}
