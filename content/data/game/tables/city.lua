-- The city map: production without buildings, ambient sounds, the river's
-- surf, the trees, the 28 buildings, the resource levels of each chapter
-- and the castle's upgrades and parts. Added to `m_common` and `m_castle`.

local common = m_common

-- What the city makes before any building: the tutorial's first needs.
common.init_food_inc = 4
common.init_defence_inc = 10
common.init_culture_inc = 8

-- Random ambient sounds and the pauses between their plays (ms, {low, high}).
common.num_ambient_sounds = 3
common.ambient_sound_name = { "city_ambient_birds_1", "city_ambient_birds_2", "city_ambient_surf" }
common.ambient_sound_time = { { 9000, 20000 }, { 14000, 30000 }, { 12000, 26000 } }
-- The river plays and rests, the wind rests and blows.
common.ambient_sound_river_play_time = { 40000, 70000 }
common.ambient_sound_river_stop_time = { 5000, 12000 }
common.ambient_sound_wind_play_time = { 8000, 16000 }
common.ambient_sound_wind_stop_time = { 20000, 45000 }

-- Surf on the river: light ripples and darker eddies on its upper and lower course.
local function surf(min, max, start, finish)
    return {
        node = "m_river_surf", num_nodes = 1, fx = "m_surf", num_fx = 1,
        min_surfs = min, max_surfs = max, min_surfs_time = 3000, max_surfs_time = 7000,
        min_surfs_ver = 1, max_surfs_ver = 3, min_surfs_ver_time = 1500, max_surfs_ver_time = 4000,
        num_every_time = 1, common_time = 0,
        intersect_rect = { start = start, endd = finish },
    }
end
common.effect_river_surflight_1 = surf(1, 3, { 540, 130, 570, 160 }, { 500, 280, 520, 300 })
common.effect_river_surfdark_1 = surf(0, 2, { 520, 200, 550, 230 }, { 470, 340, 490, 370 })
common.effect_river_surflight_2 = surf(1, 3, { 420, 440, 450, 470 }, { 320, 570, 340, 600 })
common.effect_river_surfdark_2 = surf(0, 2, { 380, 500, 400, 520 }, { 250, 660, 270, 690 })

common.num_trees = 100

-- Buildings: their parts ({node id, draw mode}: 1 sorts by the node's y),
-- the effect of their purchase, where their centre and idle sign are, the
-- men they employ, what they produce and what they cost.
local spots = BUILD_SPOTS
-- workers, food, defence, culture, gold of each building. Each town status
-- opens its buildings (status.lua) about a third into its chapter; what
-- they produce covers the needs the levels add (m_common res_*_dec_k, about
-- one of each a level) until the next status a chapter later, so a player
-- who builds what the status opens keeps two stars or more. An upgrade
-- (_2) adds its first level's figures again.
local values = {
    mill_1 = { 3, 4, 0, 0, 120 },       mill_2 = { 2, 2, 1, 1, 300 },
    barn_1 = { 2, 3, 0, 1, 100 },       barn_2 = { 2, 10, 0, 0, 260 },
    port_1 = { 4, 8, 10, 0, 200 },      port_2 = { 3, 4, 2, 10, 450 },
    garden_1 = { 2, 2, 0, 8, 150 },     garden_2 = { 2, 24, 0, 2, 350 },
    wall_1 = { 3, 0, 11, 0, 180 },      wall_2 = { 3, 0, 6, 0, 400 },
    academy_1 = { 3, 0, 2, 10, 250 },   academy_2 = { 3, 0, 3, 5, 520 },
    forge_1 = { 4, 0, 9, 2, 220 },      forge_2 = { 3, 0, 9, 2, 480 },
    stable_1 = { 3, 9, 6, 0, 200 },     stable_2 = { 3, 26, 4, 0, 440 },
    theatre_1 = { 3, 0, 0, 10, 300 },   theatre_2 = { 3, 0, 0, 4, 600 },
    stadium_1 = { 4, 0, 6, 6, 350 },    stadium_2 = { 4, 10, 3, 2, 700 },
    aqueduct_1 = { 3, 26, 0, 2, 320 },  aqueduct_2 = { 3, 10, 0, 0, 650 },
    area_1 = { 2, 4, 4, 6, 260 },       area_2 = { 2, 4, 8, 10, 550 },
    zeus_1 = { 5, 0, 13, 6, 1200 },      nika_1 = { 4, 0, 6, 8, 1000 },
    -- The last status's oracle is the campaign's great work: the player
    -- saves the final chapter's gold for it, and its medal part, the last,
    -- comes once it stands.
    oracle_1 = { 4, 4, 0, 6, 30000 },    lighthouse_1 = { 4, 12, 16, 0, 900 },
}
local heights = { [1] = 84, [2] = 104 }
-- The buy sign of each building (150 x 74): a building and its upgrade side
-- by side or one above the other, no two signs overlapping, all on the
-- screen and clear of the castle (its parts and banner too), the gold plate
-- and the back button. Round the castle that leaves the sea above it (the
-- port, Nike's statue) and the slope below it (the mill's upgrade).
local sign_spots = {
    lighthouse_1 = { 400, 105 }, nika_1 = { 947, 41 }, zeus_1 = { 235, 455 }, oracle_1 = { 140, 540 },
    port_1 = { 718, 41 },      port_2 = { 613, 120 },     mill_1 = { 578, 205 },     mill_2 = { 702, 302 },
    area_1 = { 548, 285 },     area_2 = { 536, 364 },     aqueduct_1 = { 365, 345 }, aqueduct_2 = { 365, 267 },
    theatre_1 = { 842, 395 },  theatre_2 = { 688, 395 },  wall_1 = { 427, 181 },     wall_2 = { 273, 181 },
    garden_1 = { 642, 475 },   garden_2 = { 488, 475 },   academy_1 = { 643, 565 },  academy_2 = { 797, 565 },
    barn_1 = { 90, 636 },      barn_2 = { 244, 636 },     forge_1 = { 485, 625 },    forge_2 = { 485, 703 },
    stable_1 = { 660, 645 },   stable_2 = { 660, 723 },   stadium_1 = { 860, 650 },  stadium_2 = { 860, 728 },
}
for id, v in pairs(values) do
    local kind, level = id:match("^(.-)_(%d)$")
    local spot = spots[kind]
    local h = heights[tonumber(level)]
    common[id] = {
        nodes = { { "m_" .. id, 1 } },
        nodes_work = { { "m_" .. id .. "_work", 1 } },
        nodes_free = { { "m_" .. id .. "_free", 1 } },
        app_node = "m_build_app",
        pos_center = { spot[1], spot[2] - h / 2 },
        empty_sign_pos = sign_spots[id],
        workers = v[1], res_food = v[2], res_defence = v[3], res_joy = v[4],
        needres = { gold = v[5], phoenix = 0 },
    }
end

-- Resource levels per chapter: the bounds T0 to T4 of each balance.
for c = 1, 8 do
    local s = c - 1
    common["chapter_" .. c .. "_power"] = {
        food_power = { -100 - 20 * s, -6 - 2 * s, 0, 16 + 8 * s, 200 + 40 * s },
        defence_power = { -100 - 20 * s, -6 - 2 * s, 0, 16 + 8 * s, 200 + 40 * s },
        culture_power = { -100 - 20 * s, -6 - 2 * s, 0, 16 + 8 * s, 200 + 40 * s },
    }
end

-- The castle: men needed for each upgrade and the small nodes each part
-- adds to the castle on the map.
m_castle.mantotal_need = { 20, 40, 60, 90, 120, 160, 200, 250, 300, 360, 420, 480 }
local part_nodes = {
    west_tower = 1, east_tower = 1, keep = 1, north_wall = 2, banners = 2, chapel = 1, gatehouse = 1,
    south_wall = 2, great_tower = 1, west_keep = 1, east_keep = 1, high_banner = 1,
}
for name, n in pairs(part_nodes) do
    local list = {}
    for k = 1, n do list[k] = { "m_castle_" .. name .. "_" .. k, 1 } end
    m_castle[name] = { nodes_small = list }
end
