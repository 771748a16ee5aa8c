-- The city's inhabitants: the list of who lives in the city (one entry per
-- inhabitant) and one table per kind with its modes of steps, the weights
-- of the modes, where it enters the city, its face, its man group and the
-- conditions under which it lives there at all.

simul_icons_max = 4
simul_per_icons_max = 25
icon_time = { 6000, 14000 }
covertext_time = 500

different_man = {
    "man_farmer", "man_woman", "man_farmer", "man_woman", "man_farmer", "man_woman",
    "man_gate_guard", "man_farmer", "man_woman", "man_fisher", "man_farmer", "man_woman",
    "man_guard", "man_fisher", "man_sage", "man_farmer", "man_woman", "man_guard",
    "man_fisher", "man_sage", "man_stable_horse_1",
    "man_spectator_1", "man_spectator_1", "man_spectator_1", "man_spectator_1",
}

local function walk(look, rect, fx)
    return { type = "step_goto", dest_rect = rect, fx = fx or "m_man_walk", node = { look .. "_l", look .. "_r" } }
end
local function pause(min, max) return { type = "step_pause", pause = { min, max } } end
local function stand(look, min, max, dirx)
    return { type = "step_stayanim_time", node = { look .. "_l", look .. "_r" }, ttime = { min, max }, dirx = dirx }
end

-- The west meadows between the houses, and the market by the square.
local meadow = { 40, 200, 330, 470 }
local market = { 560, 360, 700, 440 }

man_farmer = {
    ver_modes = { 6, 3 },
    start_pos_rect = { 60, 230, 300, 420 },
    face_node = "m_face_farmer",
    man_type = "farmer",
    -- Out of the house first, then about the fields.
    mode_0 = { step_1 = { type = "step_nodraw", pause = { 200, 2500 } }, step_2 = walk("m_man_farmer", meadow) },
    mode_1 = { step_1 = walk("m_man_farmer", meadow), step_2 = pause(1500, 4000) },
    mode_2 = { step_1 = stand("m_man_farmer", 3000, 6000, 512), step_2 = walk("m_man_farmer", meadow, "m_man_walk_slow") },
}

man_woman = {
    ver_modes = { 5, 3, 2 },
    start_pos_rect = { 600, 460, 800, 560 },
    face_node = "m_face_woman",
    man_type = "woman",
    mode_1 = { step_1 = walk("m_man_woman", market), step_2 = pause(2000, 5000),
               step_3 = walk("m_man_woman", { 600, 460, 800, 560 }) },
    mode_2 = { step_1 = stand("m_man_woman", 2500, 5000, 640) },
    -- Home to the third house, when it stands as she comes to the city.
    mode_3 = { term = { { "house", 3 } }, step_1 = walk("m_man_woman", { 50, 300, 80, 310 }),
               step_2 = { type = "step_nodraw", pause = { 3000, 8000 } } },
}

-- Guards come when the city has ten men.
man_guard = {
    ver_modes = { 3, 1 },
    start_pos_rect = { 700, 267, 790, 282 },
    face_node = "m_face_guard",
    man_type = "guard",
    add_term = { { { "mantotal", 10 } } },
    mode_1 = { step_1 = stand("m_man_guard", 4000, 8000, 830), step_2 = walk("m_man_guard", { 700, 267, 790, 282 }, "m_man_walk_slow") },
    mode_2 = { step_1 = walk("m_man_guard", { 820, 262, 880, 277 }), step_2 = stand("m_man_guard", 3000, 5000, 700) },
}

-- The gate guard keeps watch at the castle gate a good while when he comes.
man_gate_guard = {}
for k, v in pairs(man_guard) do man_gate_guard[k] = v end
man_gate_guard.start_pos_rect = { 770, 276, 772, 278 }
man_gate_guard.mode_0 = { step_1 = stand("m_man_guard", 90000, 90001, 900) }

man_sage = {
    ver_modes = { 1 },
    start_pos_rect = { 680, 530, 760, 560 },
    face_node = "m_face_sage",
    man_type = "sage",
    add_term = { { { "build", "academy_1" }, { "build", "academy_2" } } },
    mode_1 = { step_1 = walk("m_man_sage", { 640, 530, 800, 580 }, "m_man_walk_slow"), step_2 = pause(3000, 6000) },
}

man_fisher = {
    ver_modes = { 4, 2 },
    start_pos_rect = { 600, 175, 660, 200 },
    face_node = "m_face_fisher",
    man_type = "fisher",
    add_term = { { { "build", "port_1" }, { "build", "port_2" } } },
    mode_1 = { step_1 = walk("m_man_fisher", { 585, 170, 640, 200 }), step_2 = stand("m_man_fisher", 4000, 9000, 540) },
    mode_2 = { step_1 = stand("m_man_fisher", 3000, 6000, 700), step_2 = pause(1000, 2000) },
}

-- The stable's horse runs its track out and back.
man_stable_horse_1 = {
    ver_modes = { 1 },
    start_pos_rect = { 600, 650, 601, 651 },
    face_node = "m_face_horse",
    man_type = "npc",
    add_term = { { { "buildwork", "stable_1" } } },
    mode_1 = {
        step_1 = { type = "step_move", fx = "m_man_horse_out", node = { "m_man_horse_l", "m_man_horse_r" } },
        step_2 = pause(1000, 3000),
        step_3 = { type = "step_move", fx = "m_man_horse_back", node = { "m_man_horse_l", "m_man_horse_r" } },
        step_4 = pause(2000, 5000),
    },
}

-- Spectators sit on the stadium's bench, drawn in front of its wall.
man_spectator_1 = {
    ver_modes = { 1 },
    start_pos_rect = { 825, 655, 895, 665 },
    face_node = "m_face_spectator",
    man_type = "specstadium",
    custom_z = 40,
    add_term = { { { "build", "stadium_1" }, { "build", "stadium_2" } } },
    mode_1 = { step_1 = { type = "step_stayfx_time", node = { "m_man_spectator_l", "m_man_spectator_r" },
                          fx = "m_man_cheer", ttime = { 4000, 9000 }, dirx = 860 } },
}
