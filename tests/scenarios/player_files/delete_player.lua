-- Two players: Ann (file 0, score 1111) active, Bob (file 1, score 4242).
-- Player select opened from the main menu, Ann deleted and the deletion
-- confirmed: Bob is the only player and active, the record in memory is
-- still Ann's. The test ends the run from here (quit signal, or close and
-- Leave) and reads the saved files back.
scenario = {
    frame_seconds = 0.02,
    max_frames = 3000,
    seed = 19,
    storage = "two_players",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 900 },
        { after = 40, click = { 150, 346 } },
        { wait = { window_open = 9 }, timeout = 10 },
        { after = 30, click = { 712, 329 } },
        { wait = { window_open = 17 }, timeout = 10 },
        { after = 30, click = { 402, 454 } },
        { wait = { window_closed = 17 }, timeout = 60 },
        { check = { players = 1, active_slot = 0, profile_score = 1111 } },
    },
}
