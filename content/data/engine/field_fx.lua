-- Effects of the game field. Times in milliseconds, angles in degrees,
-- velocities in pixels a second, colours 0..255. Every effect ends: by its
-- lifetime, or when its motion arrives with a lifetime as a backstop. The
-- shakes and the hint pulse repeat for about a minute, usually to be cut
-- short by "nofx" when the field puts the node back at rest; they end at
-- rest either way.

-- A curve through (key, value) pairs; param 1 keys are progress in %.
local function curve(param, ...)
    local p = { ... }
    local d = {}
    for i = 1, #p, 2 do
        d[#d + 1] = p[i]
        d[#d + 1] = p[i + 1]
        d[#d + 1] = p[i + 1]
    end
    return { type = 1, param = param, data = d }
end
local function over_time(...) return curve(0, ...) end
local function over_path(...) return curve(1, ...) end
-- A curve whose values are drawn between lo and hi: key, lo, hi, ...
local function random_curve(...) return { type = 1, param = 0, data = { ... } } end
-- A spin: degrees a second from the start angle 0.
local function spin(lo, hi) return { type = 2, param = 0, start_value = 0, data = { 0, lo, hi } } end

local function fx(id, def) FX[id] = def end

local LIFETIME, ARRIVAL = 1, 2

-- Appearance, level end and view mode: every node of a cell.
fx("Poyavlenie", { stopflags = LIFETIME, lifetime = 450,
    hscale = over_time(0, 0.2, 320, 1.08, 450, 1), color_a = over_time(0, 0, 250, 255) })
fx("Poyavl_LevelFailed", { stopflags = LIFETIME, lifetime = 500,
    hscale = over_time(0, 1, 150, 1.1, 500, 0.3), color_a = over_time(0, 255, 500, 0) })
fx("Poyavl_Hide", { stopflags = LIFETIME, lifetime = 300, color_a = over_time(0, 255, 300, 0) })
fx("Poyavl_Show", { stopflags = LIFETIME, lifetime = 300, color_a = over_time(0, 0, 300, 255) })
fx("ugasanie_bordyura", { stopflags = LIFETIME, lifetime = 700, color_a = over_time(0, 255, 700, 0) })

-- Falls: into the cell, the landing bounce, the medallion piece.
fx("padenie_el_na_pole", { stopflags = LIFETIME + ARRIVAL, lifetime = 5000, motion = { type = 1 },
    velocity = over_path(0, 250, 100, 1100) })
fx("padenie_el_na_pole_podskok", { stopflags = LIFETIME, lifetime = 220,
    hscale = over_time(0, 1.1, 110, 0.96, 220, 1), vscale = over_time(0, 0.86, 110, 1.05, 220, 1) })
fx("medalyon_padenie", { stopflags = LIFETIME + ARRIVAL, lifetime = 6000, motion = { type = 1 },
    velocity = over_path(0, 150, 100, 900) })
fx("medalyon_padenie_podskok", { stopflags = LIFETIME, lifetime = 300,
    hscale = over_time(0, 1.15, 150, 0.95, 300, 1), vscale = over_time(0, 0.8, 150, 1.05, 300, 1) })

-- Glints and hints.
fx("mig_el", { stopflags = LIFETIME, lifetime = 500,
    hscale = over_time(0, 0.6, 250, 1.15, 500, 0.9), color_a = over_time(0, 0, 150, 255, 500, 0) })
fx("mig_tile", { stopflags = LIFETIME, lifetime = 700, color_a = over_time(0, 0, 250, 255, 700, 0) })
fx("mig_tile_flash", { stopflags = LIFETIME, lifetime = 900,
    color_a = over_time(0, 0, 150, 255, 300, 60, 450, 255, 900, 0) })
-- The hint pulses a few times (about 3.5 s); the next one waits for the
-- level's quiet time again.
fx("g_tip", { stopflags = LIFETIME, lifetime = 700, restarts = 4,
    hscale = over_time(0, 1, 350, 1.12, 700, 1) })
for _, id in ipairs({ "pokaz_monolit", "pokaz_sunduk", "pokaz_kamen" }) do
    fx(id, { stopflags = LIFETIME, lifetime = 1400, hscale = over_time(0, 0.6, 1400, 1.4),
        color_a = over_time(0, 0, 300, 255, 1400, 0) })
end

-- Shakes: a selected link, an aimed element (both until put back at rest,
-- a minute at most) and the short shake above a blast.
fx("droj_videlen_el", { stopflags = LIFETIME, lifetime = 240, restarts = 250,
    angle = over_time(0, 0, 60, 7, 180, -7, 240, 0) })
fx("Droj_ot_Geroya", { stopflags = LIFETIME, lifetime = 160, restarts = 375,
    angle = over_time(0, 0, 40, 10, 120, -10, 160, 0) })
fx("droj_ot_vzriva", { stopflags = LIFETIME, lifetime = 450,
    angle = over_time(0, 0, 60, 9, 150, -8, 250, 5, 350, -3, 450, 0) })

-- Black coats.
fx("ch_f_poyavlenie", { stopflags = LIFETIME, lifetime = 400,
    hscale = over_time(0, 1.4, 400, 1), color_a = over_time(0, 0, 250, 255) })
fx("ch_f_poyavlenie_rom", { stopflags = LIFETIME, lifetime = 600,
    hscale = over_time(0, 0.5, 600, 1.6), color_a = over_time(0, 255, 600, 0) })

-- Debris: ten flights out from the cell's centre, curving down as they fall.
for m = 1, 10 do
    local a = -90 + (m - 1) * 36
    fx("g_debris_lock_" .. m, { stopflags = LIFETIME, lifetime = 900,
        motion = { type = 2, data = random_curve(0, a - 15, a + 15, 900, 80, 100) },
        velocity = random_curve(0, 160, 260, 900, 60, 90),
        angle = spin(-360, 360),
        hscale = over_time(0, 1, 900, 0.6),
        color_a = over_time(0, 255, 550, 255, 900, 0) })
end

-- Elements leaving the field: chips falling off (eight ways), chips blown
-- away by a bomb (one way a direction), a stone sinking out at the bottom.
for k = 0, 7 do
    local a = -150 + k * 17
    fx("padenie_free_el_" .. k, { stopflags = LIFETIME, lifetime = 1000,
        motion = { type = 2, data = over_time(0, a, 1000, 90) },
        velocity = over_time(0, 260, 1000, 380),
        angle = spin(-200, 200),
        color_a = over_time(0, 255, 650, 255, 1000, 0) })
end
local DIRECTION_ANGLES = { u = -90, u_r = -30, d_r = 30, d = 90, d_l = 150, u_l = 210 }
for side, a in pairs(DIRECTION_ANGLES) do
    fx("razlet_el_ot_bombi_" .. side, { stopflags = LIFETIME, lifetime = 700,
        motion = { type = 2, data = random_curve(0, a - 8, a + 8) },
        velocity = over_time(0, 650, 700, 200),
        angle = spin(-540, 540),
        hscale = over_time(0, 1, 700, 0.5),
        color_a = over_time(0, 255, 400, 255, 700, 0) })
end
fx("kamen_vniz", { stopflags = LIFETIME, lifetime = 700, motion = { type = 2, data = over_time(0, 90) },
    velocity = over_time(0, 80, 700, 500), color_a = over_time(0, 255, 700, 0) })

-- Lightning.
fx("molniya_move", { stopflags = LIFETIME + ARRIVAL, lifetime = 3000, motion = { type = 1 },
    velocity = over_time(0, 1300) })
fx("molniya_popala", { stopflags = LIFETIME, lifetime = 350,
    hscale = over_time(0, 0.4, 350, 1.3), color_a = over_time(0, 255, 350, 0) })

-- Bombs.
fx("vzriv_bomba", { stopflags = LIFETIME, lifetime = 600,
    hscale = over_time(0, 0.3, 250, 1.1, 600, 1.3), color_a = over_time(0, 255, 300, 255, 600, 0) })
fx("vzriv_megabomba", { stopflags = LIFETIME, lifetime = 900,
    hscale = over_time(0, 0.3, 350, 1.1, 900, 1.4), color_a = over_time(0, 255, 450, 255, 900, 0) })

-- Chests and keys fly to the middle of the screen, slowing to a stop (the
-- field waits for their speed to fall below 4), and vanish there.
local function show_flight(bend)
    return { stopflags = LIFETIME + ARRIVAL, lifetime = 4000,
        motion = { type = 4, data = { rmin = 0.1, rmax = 0.2, angle_dir = bend, angle_spread = 20 } },
        velocity = over_path(0, 900, 60, 700, 100, 2), hscale = over_path(0, 1, 100, 1.6) }
end
fx("sunduk_show_right", show_flight(210))
fx("sunduk_show_left", show_flight(330))
fx("key_show_right", show_flight(210))
fx("key_show_left", show_flight(330))
for _, id in ipairs({ "sunduk_dis", "key_dis" }) do
    fx(id, { stopflags = LIFETIME, lifetime = 500, hscale = over_time(0, 1.6, 500, 2.4),
        color_a = over_time(0, 255, 500, 0) })
end
fx("rom_otkriv_dver", { stopflags = LIFETIME, lifetime = 800,
    hscale = over_time(0, 1, 800, 0.2), vscale = over_time(0, 1, 800, 1.1), color_a = over_time(0, 255, 800, 0) })

-- Coins.
fx("moneta_fly", { stopflags = LIFETIME + ARRIVAL, lifetime = 5000, motion = { type = 1 },
    velocity = over_path(0, 300, 100, 900), angle = spin(360, 360) })
fx("rom_poyavl_moneta", { stopflags = LIFETIME, lifetime = 600,
    hscale = over_time(0, 0.5, 600, 1.4), color_a = over_time(0, 255, 600, 0) })

-- Zeus swaps two chips.
fx("zeus_padenie", { stopflags = LIFETIME + ARRIVAL, lifetime = 4000, motion = { type = 1 },
    velocity = over_time(0, 450) })

-- Triggers.
fx("rom_triger_load", { stopflags = LIFETIME, lifetime = 2300,
    hscale = over_time(0, 1.6, 2300, 0.6), color_a = over_time(0, 0, 500, 255, 2300, 255),
    angle = spin(180, 180) })
fx("rom_triger_expl", { stopflags = LIFETIME, lifetime = 600,
    hscale = over_time(0, 0.4, 600, 1.8), color_a = over_time(0, 255, 600, 0) })
fx("rom_ugasan_trigera", { stopflags = LIFETIME, lifetime = 600,
    hscale = over_time(0, 1, 600, 0.4), color_a = over_time(0, 255, 600, 0) })
fx("ojivanie_yacheyki", { stopflags = LIFETIME, lifetime = 700, color_a = over_time(0, 0, 250, 255, 700, 0) })
fx("poyavlenie_el_trigera", { stopflags = LIFETIME, lifetime = 400,
    hscale = over_time(0, 0.2, 400, 1), color_a = over_time(0, 0, 250, 255) })
for _, id in ipairs({ "unichtojen_triger", "zamena_triger", "sbitiy_kombo", "spr_pri_sbit_kombo" }) do
    fx(id, { stopflags = LIFETIME, lifetime = 600, hscale = over_time(0, 0.5, 600, 1.5),
        color_a = over_time(0, 255, 600, 0) })
end

-- Feathers.
fx("pero_poyavlenie", { stopflags = LIFETIME, lifetime = 500,
    hscale = over_time(0, 2, 500, 1), color_a = over_time(0, 0, 300, 255) })
fx("pero_poyavlenie_rom", { stopflags = LIFETIME, lifetime = 700,
    hscale = over_time(0, 0.4, 700, 1.8), color_a = over_time(0, 255, 700, 0) })

-- Hero powers: flights to their cells and the blasts there.
local function flight(speed)
    return { stopflags = LIFETIME + ARRIVAL, lifetime = 4000, motion = { type = 1 }, velocity = over_time(0, speed) }
end
fx("g_hero_athena_fire", flight(1100))
fx("g_hero_poseidon_fire_blob", flight(700))
fx("g_hero_cyclop_fire_fly", flight(800))
fx("g_hero_heracles_fire_fly", flight(900))
fx("g_hero_prometheus_fire_fireball", flight(650))
for _, id in ipairs({ "g_hero_cyclop_fire_expl", "g_hero_heracles_fire_expl", "g_hero_prometheus_fire_fireball_expl" }) do
    fx(id, { stopflags = LIFETIME, lifetime = 700, hscale = over_time(0, 0.4, 700, 1.5),
        color_a = over_time(0, 255, 400, 255, 700, 0) })
end

-- Effects of nodes that go by themselves (see data/engine/field_nodes.lua).
fx("gf_puff_die", { stopflags = LIFETIME, lifetime = 700, hscale = over_time(0, 0.6, 700, 1.5),
    color_a = over_time(0, 220, 700, 0) })
fx("gf_spark_die", { stopflags = LIFETIME, lifetime = 500, hscale = over_time(0, 0.3, 500, 1.2),
    color_a = over_time(0, 255, 500, 0), angle = spin(180, 180) })
fx("gf_burst_die", { stopflags = LIFETIME, lifetime = 600, hscale = over_time(0, 0.4, 600, 1.4),
    color_a = over_time(0, 255, 350, 255, 600, 0) })
fx("gf_flash_die", { stopflags = LIFETIME, lifetime = 900, color_a = over_time(0, 0, 120, 255, 900, 0) })
fx("gf_cloud_die", { stopflags = LIFETIME, lifetime = 3500, color_a = over_time(0, 0, 500, 255, 3000, 255, 3500, 0) })
fx("gf_text_die", { stopflags = LIFETIME, lifetime = 2500,
    hscale = over_time(0, 0.6, 300, 1.05, 450, 1), color_a = over_time(0, 0, 300, 255, 2100, 255, 2500, 0) })
