-- Hit areas, one global table per group. A shape names its reference point
-- (sx, sy) and nr rectangles {x, y, w, h} of `rect`, nc circles {cx, cy, r}
-- of `circ` and np polygons {n, x1, y1, ..., xn, yn} of `polygon` (at most
-- 100 vertices); all in screen pixels.

-- This file's folder, where the shared tables it reads lie.
local here = ""
if type(debug) == "table" and type(debug.getinfo) == "function" then
    here = (debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""):gsub("\\", "/")
end

-- The ambient demo background.
ambient_demo = {
    evening_star = { sx = 520, sy = 70, nc = 1, circ = { { 520, 70, 56 } } },
    ground = { nr = 1, rect = { { 0, 600, 1024, 168 } } },
    hill = { sx = 180, sy = 600, np = 1, polygon = { { 5, 0, 600, 180, 560, 360, 548, 560, 582, 700, 600 } } },
}

-- The main menu: its player line, and everything its panels cover.
a2_mainmenu = {
    player = { nr = 1, rect = { { 212, 8, 600, 64 } } },
    all_interface = { nr = 4, rect = { { 0, 150, 300, 520 }, { 212, 8, 600, 64 }, { 0, 678, 224, 90 },
                                         { 800, 678, 224, 90 } } },
}

-- The level screen's interface: the task slots closed at the side bar and
-- opened over the board.
g_int = {}
for i = 1, 4 do
    local y = 480 + (i - 1) * 68
    g_int["task_slot_" .. i] = { nr = 1, rect = { { 868, y, 148, 62 } } }
    g_int["task_full_" .. i] = { nr = 1, rect = { { 720, y, 300, 62 } } }
end
-- The hero slots beside the board's left edge: the face and the inner
-- tracks answer, ending left of the board's first column, so a click on the
-- board never also uses a hero.
for i, y in ipairs({ 150, 265, 380 }) do
    g_int["hero_slot_" .. i] = { nc = 1, circ = { { 42, y, 27 } } }
end

-- The treasures hall: the arch to the hero wall, and each trophy place.
do
    a25_treasures = { wall = { nr = 1, rect = { { 60, 40, 170, 110 } } } }
    for name, p in pairs(dofile(here .. "hall_places.lua")) do
        a25_treasures["trophy_" .. name] = { nr = 1, rect = { { p[1] - 40, p[2] - 44, 80, 88 } } }
    end
end

-- The city map: each building by its id, the castle, the museum, and the
-- five quiet spots of view mode's hidden sequence. A building's rectangle
-- is its picture, from its spot (bottom centre) up.
map = {
    museum = { nr = 1, rect = { { 395, 645, 150, 100 } } },
    -- A message sign, around the point it stands on.
    msg = { sx = 0, sy = 0, nr = 1, rect = { { -22, -100, 44, 60 } } },
    s_step_1 = { nc = 1, circ = { { 170, 112, 18 } } },
    s_step_2 = { nc = 1, circ = { { 780, 50, 18 } } },
    s_step_3 = { nc = 1, circ = { { 455, 420, 18 } } },
    s_step_4 = { nc = 1, circ = { { 300, 720, 18 } } },
    s_step_5 = { nc = 1, circ = { { 1000, 745, 18 } } },
}
-- The castle: its picture but for a rim of its margins.
do
    local site = dofile(here .. "castle_site.lua")
    local x, y = site.at[1] - site.size[1] / 2, site.at[2] - site.size[2]
    for _, id in ipairs({ "castle", "castle_place" }) do
        map[id] = { nr = 1, rect = { { x + 10, y + 10, site.size[1] - 20, site.size[2] - 10 } } }
    end
end
do
    local spots = dofile(here .. "build_spots.lua")
    for kind, s in pairs(spots) do
        for level = 1, 2 do
            local w, h = level == 2 and 120 or 96, level == 2 and 104 or 84
            map[kind .. "_" .. level] = { nr = 1, rect = { { s[1] - w / 2 + 6, s[2] - h + 8, w - 12, h - 8 } } }
        end
    end
end

-- The map interface: what its panels cover in each mode, the play button
-- (the reminder to build first), a buy-place sign and an upgrade mark (both
-- around their own place), the resources' rows and the men number.
a3_map = {
    all_interface_info = { nr = 5, rect = { { 212, 5, 600, 70 }, { 790, 255, 230, 330 }, { 12, 694, 200, 48 },
                                             { 600, 694, 200, 48 }, { 812, 694, 200, 48 } } },
    all_interface_shop = { nr = 2, rect = { { 387, 6, 250, 56 }, { 12, 694, 200, 48 } } },
    build_reminder_area = { nr = 1, rect = { { 805, 276, 200, 48 } } },
    buy = { sx = 0, sy = 0, nr = 1, rect = { { -75, -37, 150, 74 } } },
    up_castle = { sx = 0, sy = 0, nr = 1, rect = { { -6, -12, 12, 24 } } },
    info_food = { nr = 1, rect = { { 800, 420, 200, 40 } } },
    info_defence = { nr = 1, rect = { { 800, 470, 200, 40 } } },
    info_culture = { nr = 1, rect = { { 800, 520, 200, 40 } } },
    up_man = { nr = 1, rect = { { 230, 15, 170, 50 } } },
}

-- The view mode's panel.
a31_view = {
    main = { nr = 1, rect = { { 12, 678, 200, 90 } } },
}

-- The city's people and houses: an inhabitant's figure around its feet
-- (placed at the inhabitant), each house's picture.
map.man = { sx = 0, sy = 0, nr = 1, rect = { { -10, -34, 20, 36 } } }
-- The hero wall: a hero slot of the tube (placed at the slot), and the
-- wallpaper button where the tube rests.
a21_wall = {
    hero_slot = { sx = 0, sy = 0, nr = 1, rect = { { -75, -29, 150, 58 } } },
    set_button = { nr = 1, rect = { { 826, 598, 180, 44 } } },
    help_button = { nr = 1, rect = { { 846, 574, 140, 40 } } },
}
-- The ispy tube's slots where the tube rests, and each hidden-object
-- scene's parts and places.
for s = 1, 4 do
    a21_wall["tube_ispy_slot_" .. s] = { nr = 1, rect = { { 836, 84 + (s - 1) * 120, 160, 100 } } }
end
do
    for n, s in ipairs(dofile(here .. "house_spots.lua").spots) do
        map["house_" .. n] = { nr = 1, rect = { { s[1] - 22, s[2] - 46, 44, 44 } } }
    end
    for hero, scene in pairs(dofile(here .. "ispy_scenes.lua")) do
        for n, p in ipairs(scene.places) do
            a21_wall["w_hidden_" .. hero .. "_" .. n] = { nr = 1, rect = { { p[1] - 55, p[2] - 55, 110, 110 } } }
            for m, q in ipairs(scene.parts[n]) do
                a21_wall["w_part_" .. hero .. "_" .. n .. "_" .. m] = { nc = 1, circ = { { q[1], q[2], 22 } } }
            end
        end
    end
end
-- The hero wall: the jigsaw tube's hint bar and hint button (tube in).
a21_wall.help_puzzle_loading = { nr = 1, rect = { { 810, 552, 160, 24 } } }
a21_wall.help_puzzle_ready = { nr = 1, rect = { { 810, 542, 160, 44 } } }
