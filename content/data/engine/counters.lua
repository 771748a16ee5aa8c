-- COUNTER: frame clocks by id. Elements: mode (0 wrap, 1 ping-pong),
-- direction (0 forward, 1 backward), first frame, last frame, start frame,
-- stop frame (-10000 none), stop count, steps, ranges?, default time
-- [, default max time], then per-frame times closed by 1000, then the
-- backward time percentage.

-- The spinner turns at 12.5 frames a second.
COUNTER.demo_spinner = { 0, 0, 0, 7, 0, -10000, 0, 1, false, 80 }

-- Digits count 0..9 once a second and wrap.
COUNTER.digits_count = { 0, 0, 0, 9, 0, -10000, 0, 1, false, 1000 }

-- Chips swing red to purple and back, each colour shown 150..250 ms,
-- resting longer on red; the way back runs at half the time.
COUNTER.demo_chips_swing = { 1, 0, 0, 4, 0, -10000, 0, 1, true, 150, 250, 0, 600, 700, 1000, 50 }

-- The spinner stutters: frames 2..3 repeat one to three extra times, and the
-- clock ends after frame 7 has been shown twice.
COUNTER.demo_spinner_once = {
    0, 0, 0, 7, 0, 7, 2, 1, false, 90,
    subcycles = { { frame1 = 2, frame2 = 3, repeat_min = 1, repeat_max = 3 } },
}
