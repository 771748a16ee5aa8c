-- Game configuration: switches, starting values, chapters, levels and the
-- settings of the screens. Run once at start into the game's own Lua state;
-- every part of the game reads its tables from there.

-- The folder of this file, so that its parts are found whatever the working
-- folder (read before `debug` below takes the library's name; a state that
-- ran this file before has lost the library, and reads from the working
-- folder).
local here = ""
if type(debug) == "table" and type(debug.getinfo) == "function" then
    here = debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
end

-- Development switches.
debug = {
    is_gamelog = false,              -- append game events to gameplay.log
    is_bonus_level_collapse = true,  -- bonus levels collapse chains their own way
    is_collapse_coins = true,        -- long chains in collapsing bonus levels give extra items
    is_mapresult = true,             -- after a won level show the chapter income window
    is_newman_window = false,        -- show new men every time, not only early in chapter 0
    is_cheats = false,               -- Shift key combinations of the level screen and mini-games
}

-- The city and a new game's starting values.
m_common = {
    init_score = 0,
    init_lives = 3,
    init_gold = 150,
    init_phoenix = 0,
    init_man_total = 10,
    init_man_work = 4,
    init_food_dec = 2,
    init_defence_dec = 1,
    init_culture_dec = 1,
    init_skips = 3,

    -- Houses of the city; a new game builds those marked true.
    num_houses = 20,
    init_houses = { true, true, false, false, false, false, false, false, false, false,
                    false, false, false, false, false, false, false, false, false, false },

    -- Demand added per man won in a level (at least 1 of each a level
    -- that wins men): about one of each a level, food a little more.
    res_food_dec_k = 0.2,
    res_defence_dec_k = 0.15,
    res_culture_dec_k = 0.1,
}

m_castle = {
    max_upgrades = 12,
}

-- Chapters: basic and reserve levels, and the men total at the start and at
-- the end of the town status of the same number (each status comes a few
-- levels into its chapter, whose medal parts come with its buildings); their medal parts follow
-- below. Each medal part comes with a building of the chapter's build_open
-- (status.lua), so a chapter has no more parts than it opens buildings.
g_interface = {
    max_extra_bonus_levels_chapter_0 = 2,
    max_extra_bonus_levels = 3,

    chapter_0 = { basic_levels = 6, reserve_levels = 3, town_status_man = { 10, 55 },
                  build_open = { 0, 1, 2 } },
    chapter_1 = { basic_levels = 8, reserve_levels = 4, town_status_man = { 55, 125 } },
    chapter_2 = { basic_levels = 9, reserve_levels = 4, town_status_man = { 125, 215 } },
    chapter_3 = { basic_levels = 10, reserve_levels = 5, town_status_man = { 215, 315 } },
    chapter_4 = { basic_levels = 10, reserve_levels = 5, town_status_man = { 315, 435 } },
    chapter_5 = { basic_levels = 11, reserve_levels = 6, town_status_man = { 435, 570 } },
    chapter_6 = { basic_levels = 12, reserve_levels = 6, town_status_man = { 570, 720 } },
    chapter_7 = { basic_levels = 12, reserve_levels = 6, town_status_man = { 720, 800 } },
}
-- Levels no chapter starts: the prize level shows falling chests and a
-- medal part its file places, for the field's own showcase.
levels_outside_chapters = { "level_0_prizes_01" }

-- Each chapter's medal parts come from the medals shared with the engine's
-- nodes and the art (entry c + 1 is chapter c); data/game/tables/ read them too.
MEDALS = dofile(here .. "data/shared/medals.lua")
for i, medal in ipairs(MEDALS) do
    local row = assert(g_interface["chapter_" .. (i - 1)], "data/shared/medals.lua: no chapter " .. (i - 1))
    row.med_parts = medal.parts
end

-- Hero wall: the mini-game each chapter's medal unlocks (1 jigsaw, 2 hidden
-- objects), by chapter + 1; chapter c's slot holds the hero of id c + 1
-- (prometheus, athena, poseidon, cyclop, heracles, odysseus, aphrodite,
-- the player), whose hidden-object scene or jigsaw picture must exist. The rest of the wall's table is in
-- data/game/tables/wall.lua.
a21_wall = {
    heroes_minigames = { 2, 2, 1, 2, 1, 2, 2, 1 },
}

-- Trophy thresholds (each within one campaign's reach), the trophy of each
-- number with the place its appearance lights up, the hall's fireworks and
-- the dust drifting down its rays.
a25_treasures = {
    trophy_long_chain = 12,
    trophy_bombs_1 = 3,
    trophy_bombs_2 = 6,
    trophy_puzzle_completed_1 = 3,
    trophy_puzzle_completed_2 = 6,
    trophy_chest_bonus_1 = 5,
    trophy_chest_bonus_2 = 10,
    trophy_chest_bonus_3 = 20,
    trophy_rank_hero_contract_1 = 3,
    trophy_rank_hero_contract_2 = 8,
    trophy_coins_1 = 100,
    trophy_coins_2 = 500,
    trophy_chips_1 = 5000,
    trophy_chips_2 = 20000,
    trophy_no_zeus_contract_1 = 3,
    trophy_no_zeus_contract_2 = 8,
    trophy_total_man_1 = 100,
    trophy_total_man_2 = 300,
    trophy_total_man_3 = 480,
    trophy_zeus_used = 50,
    trophy_score_1 = 3,
    trophy_gold = 10000,

    fw_time = { 250, 700 },
    fw_start_rect_left = { 120, 700, 260, 760 },
    fw_start_rect_right = { 764, 700, 904, 760 },
    fw_end_rect = { 180, 70, 844, 300 },
    fw_num_expl_nodes = 4,
}
do
    local order = { "picture", "medallion", "helmet", "hydra", "redvase", "vase", "smalljug", "juggold", "grape",
                    "womanjug", "fleece", "swordman", "spearman", "fish", "emerald", "lyre", "fatlyre", "horse",
                    "horseman", "woman", "sphinx", "leo", "minotaur", "gorgon", "ship", "apples", "horn" }
    local places = dofile(here .. "data/shared/hall_places.lua")
    a25_treasures.trophy_param = {}
    for i, name in ipairs(order) do
        a25_treasures.trophy_param[i] = { name = name, add_pos = { places[name][1], places[name][2] - 10 } }
    end
    local rays = { left_1 = { 60, 300 }, left_2 = { 200, 420 }, mid_1 = { 380, 520 }, mid_2 = { 500, 640 },
                   right_1 = { 640, 800 }, right_2 = { 780, 960 } }
    for key, span in pairs(rays) do
        a25_treasures["effect_surf_ray_" .. key] = {
            node = "a25_mote", num_nodes = 2,
            fx = "a25_mote", num_fx = 1,
            min_surfs = 2, max_surfs = 5,
            min_surfs_time = 3000, max_surfs_time = 6000,
            min_surfs_ver = 1, max_surfs_ver = 3,
            min_surfs_ver_time = 1500, max_surfs_ver_time = 4000,
            num_every_time = 1,
            common_time = 0,
            intersect_rect = { start = { span[1], 80, span[2], 200 }, endd = { span[1], 420, span[2], 620 } },
        }
    end
end

-- Credits: the pause between the starts of two lines (ms).
a12_credits = { string_pause = 1400 }

-- High scores: where the columns stand in the window, and the row height.
a6_high = { num_x = -180, num_y = -130, name_x = -150, name_y = -130, score_x = 210, score_y = -130,
            new_x = 0, new_y = -130, dy = 34 }

-- Help pages open from the first game.
a44_gamehelp = {
    open_pages = { "mode_normal", "el_bunch" },
}

-- Levels, keyed by level id: mode, background and its scenario, music, and
-- the men a won level brings. The first set: chapter 0 and the extra bonus
-- levels.
levels_mode = {
    level_0_med_01 = { name = "med" },
    level_0_prizes_01 = { name = "med" },
    level_0_basic_01 = { name = "normal" },
    level_0_basic_02 = { name = "normal" },
    level_0_basic_03 = { name = "normal" },
    level_0_basic_04 = { name = "bonus" },
    level_0_basic_05 = { name = "normal" },
    level_0_basic_06 = { name = "puzzle" },
    level_0_reserve_01 = { name = "normal" },
    level_0_reserve_02 = { name = "normal" },
    level_0_reserve_03 = { name = "bonus" },
    level_extra_bonus_chapter0_01 = { name = "bonus" },
    level_extra_bonus_chapter0_02 = { name = "bonus" },
    level_extra_bonus_01 = { name = "bonus" },
    level_extra_bonus_02 = { name = "bonus" },
    level_extra_bonus_03 = { name = "bonus" },
}

levels_back = {
    level_0_med_01 = { name = "g_back_zeus_day", scenario = 0 },
    level_0_prizes_01 = { name = "g_back_meadow", scenario = 0 },
    level_0_basic_01 = { name = "g_back_meadow", scenario = 0 },
    level_0_basic_02 = { name = "g_back_meadow", scenario = 1 },
    level_0_basic_03 = { name = "g_back_coast", scenario = 0 },
    level_0_basic_04 = { name = "g_back_zeus_night", scenario = 0 },
    level_0_basic_05 = { name = "g_back_coast", scenario = 1 },
    level_0_basic_06 = { name = "g_back_zeus_day", scenario = 1 },
    level_0_reserve_01 = { name = "g_back_meadow", scenario = 2 },
    level_0_reserve_02 = { name = "g_back_coast", scenario = 2 },
    level_0_reserve_03 = { name = "g_back_zeus_night", scenario = 0 },
    level_extra_bonus_chapter0_01 = { name = "g_back_zeus_night", scenario = 0 },
    level_extra_bonus_chapter0_02 = { name = "g_back_coast", scenario = 0 },
    level_extra_bonus_01 = { name = "g_back_meadow", scenario = 2 },
    level_extra_bonus_02 = { name = "g_back_zeus_night", scenario = 0 },
    level_extra_bonus_03 = { name = "g_back_coast", scenario = 1 },
}

levels_music = {
    level_0_med_01 = { name = "music_level_3" },
    level_0_prizes_01 = { name = "music_level_2" },
    level_0_basic_01 = { name = "music_level_1" },
    level_0_basic_02 = { name = "music_level_1" },
    level_0_basic_03 = { name = "music_level_2" },
    level_0_basic_04 = { name = "music_bonus" },
    level_0_basic_05 = { name = "music_level_2" },
    level_0_basic_06 = { name = "music_level_1" },
    level_0_reserve_01 = { name = "music_level_1" },
    level_0_reserve_02 = { name = "music_level_2" },
    level_0_reserve_03 = { name = "music_bonus" },
    level_extra_bonus_chapter0_01 = { name = "music_bonus" },
    level_extra_bonus_chapter0_02 = { name = "music_bonus" },
    level_extra_bonus_01 = { name = "music_bonus" },
    level_extra_bonus_02 = { name = "music_bonus" },
    level_extra_bonus_03 = { name = "music_bonus" },
}

levels_man = {
    level_0_med_01 = 8,
    level_0_prizes_01 = 4,
    level_0_basic_01 = 3,
    level_0_basic_02 = 3,
    level_0_basic_03 = 4,
    level_0_basic_04 = 2,
    level_0_basic_05 = 4,
    level_0_basic_06 = 2,
    level_0_reserve_01 = 3,
    level_0_reserve_02 = 3,
    level_0_reserve_03 = 2,
    level_extra_bonus_chapter0_01 = 2,
    level_extra_bonus_chapter0_02 = 2,
    level_extra_bonus_01 = 3,
    level_extra_bonus_02 = 3,
    level_extra_bonus_03 = 3,
}

-- Tables of the screens and levels that have a file of their own under
-- data/game/tables/; each developer's part adds its file to this list.
local parts = {
    "front",
    "level_screen",
    "level_flow",
    "levels_field",
    "heroes",
    "hero_slots",
    "field_visuals",
    "city",
    "map_interface",
    "people",
    "messages",
    "status",
    "castle",
    "city_windows",
    "wall",
    "puzzle",
    "levels_campaign",
}
-- The houses' and the buildings' spots and the hidden-object scenes, shared
-- with the engine's nodes (and MEDALS, read above).
HOUSE_SPOTS = dofile(here .. "data/shared/house_spots.lua")
BUILD_SPOTS = dofile(here .. "data/shared/build_spots.lua")
ISPY_SCENES = dofile(here .. "data/shared/ispy_scenes.lua")
for _, name in ipairs(parts) do
    dofile(here .. "data/game/tables/" .. name .. ".lua")
end
HOUSE_SPOTS = nil
BUILD_SPOTS = nil
ISPY_SCENES = nil
MEDALS = nil
