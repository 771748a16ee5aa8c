-- Effects of the engine's FX table. Times in milliseconds, angles in degrees,
-- colours 0..255. Parameter tables: type 1 value curve, type 2 rate curve;
-- data lists key, low, high per point (param 0: key is time, 1: progress in %).
-- stopflags: 1 ends at the lifetime, 2 when the motion arrives.

-- Does nothing and is over at once; a placeholder that reports finished.
-- It stands at (0, 0): a surf set adds its own position to every surf.
FX["nofx"] = {
    stopflags = 1,
    lifetime = 0,
    pos = { 0, 0, 0, 0 },
}

FX["fx_fade_in"] = {
    stopflags = 1,
    lifetime = 400,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 400, 255, 255 } },
}

FX["fx_fade_out"] = {
    stopflags = 1,
    lifetime = 400,
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 400, 0, 0 } },
}

-- Slides from the start point to the end point, easing in at the end.
FX["fx_move"] = {
    stopflags = 2,
    motion = { type = 1 },
    velocity = { type = 1, param = 1, data = { 0, 900, 900, 70, 900, 900, 100, 300, 300 } },
}

-- Fades in while travelling to the end point along a gentle bend.
FX["fx_fly_in"] = {
    stopflags = 2,
    motion = { type = 4, data = { rmin = 0.1, rmax = 0.25, angle_dir = 150, angle_spread = 60 } },
    velocity = { type = 1, param = 0, data = { 0, 700, 700 } },
    color_a = { type = 1, param = 1, data = { 0, 0, 0, 30, 255, 255 } },
}

-- One beat of growing and shrinking back, for a highlighted button.
FX["fx_pulse"] = {
    stopflags = 1,
    lifetime = 500,
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 200, 1.15, 1.15, 500, 1, 1 } },
}

-- The pulse three times over.
FX["fx_pulse_3"] = {
    stopflags = 1,
    lifetime = 500,
    restarts = 2,
    hscale = { type = 1, param = 0, data = { 0, 1, 1, 200, 1.15, 1.15, 500, 1, 1 } },
}
