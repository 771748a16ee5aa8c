-- Two players: Ann (file 0, score 1111) active, Bob (file 1, score 4242).
-- Player select opened from the main menu and Bob's slot clicked, without
-- OK: the list has Bob active, the record in memory is still Ann's. The
-- test ends the run from here (quit signal, or close and Leave) and reads
-- the saved files back.
scenario = {
    frame_seconds = 0.02,
    max_frames = 3000,
    seed = 17,
    storage = "two_players",
    steps = {
        { wait = { window_open = 2, transition_idle = 1 }, timeout = 900 },
        { after = 40, click = { 150, 346 } },
        { wait = { window_open = 9 }, timeout = 10 },
        { after = 30, click = { 392, 267 } },
        { after = 5, check = { active_slot = 1, profile_score = 1111 } },
    },
}
