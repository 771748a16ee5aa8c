-- Game configuration: switches, starting values, chapters, levels and the
-- settings of the screens. Run once at start into the game's own Lua state;
-- every part of the game reads its tables from there.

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
    num_houses = 12,
    init_houses = { true, true, false, false, false, false, false, false, false, false, false, false },

    -- Demand added per man won in a level.
    res_food_dec_k = 0.5,
    res_defence_dec_k = 0.3,
    res_culture_dec_k = 0.2,
}

m_castle = {
    max_upgrades = 12,
}

-- Chapters: medal parts, basic and reserve levels, and the men total at the
-- start and at the end of the town status of the same number.
g_interface = {
    max_extra_bonus_levels_chapter_0 = 2,
    max_extra_bonus_levels = 3,

    chapter_0 = { med_parts = 1, basic_levels = 6, reserve_levels = 3, town_status_man = { 10, 40 },
                  build_open = { 0, 1, 2 } },
    chapter_1 = { med_parts = 2, basic_levels = 8, reserve_levels = 4, town_status_man = { 40, 90 } },
    chapter_2 = { med_parts = 3, basic_levels = 9, reserve_levels = 4, town_status_man = { 90, 150 } },
    chapter_3 = { med_parts = 3, basic_levels = 10, reserve_levels = 5, town_status_man = { 150, 220 } },
    chapter_4 = { med_parts = 4, basic_levels = 10, reserve_levels = 5, town_status_man = { 220, 300 } },
    chapter_5 = { med_parts = 4, basic_levels = 11, reserve_levels = 6, town_status_man = { 300, 390 } },
    chapter_6 = { med_parts = 5, basic_levels = 12, reserve_levels = 6, town_status_man = { 390, 490 } },
    chapter_7 = { med_parts = 5, basic_levels = 12, reserve_levels = 6, town_status_man = { 490, 600 } },
}

-- Hero wall: the mini-game each hero's medal unlocks (1 jigsaw, 2 hidden
-- objects), by hero id + 1.
a21_wall = {
    heroes_minigames = { 1, 2, 1, 2, 1, 2, 1, 2 },
}

-- Trophy thresholds.
a25_treasures = {
    trophy_long_chain = 15,
    trophy_bombs_1 = 50,
    trophy_bombs_2 = 200,
    trophy_puzzle_completed_1 = 5,
    trophy_puzzle_completed_2 = 15,
    trophy_chest_bonus_1 = 10,
    trophy_chest_bonus_2 = 30,
    trophy_chest_bonus_3 = 60,
    trophy_rank_hero_contract_1 = 5,
    trophy_rank_hero_contract_2 = 15,
    trophy_coins_1 = 100,
    trophy_coins_2 = 500,
    trophy_chips_1 = 5000,
    trophy_chips_2 = 20000,
    trophy_no_zeus_contract_1 = 5,
    trophy_no_zeus_contract_2 = 15,
    trophy_total_man_1 = 100,
    trophy_total_man_2 = 300,
    trophy_total_man_3 = 600,
    trophy_zeus_used = 50,
    trophy_score_1 = 1000000,
    trophy_gold = 10000,
}

-- Help pages open from the first game.
a44_gamehelp = {
    open_pages = { "mode_normal", "el_bunch" },
}

-- Tips: shown even when tips are off, never switched off by the player,
-- delay in ms before showing.
a8_tips = {
    TIP_G_CHAIN = { is_show_always = false, is_not_off = true, show_pause = 700 },
    TIP_G_GOLD_TILES = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_ZEUS_INFO = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_ZEUS_RANK_1 = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TILES_LITTLE1 = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TILES_LITTLE2 = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_COIN = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TIMER = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_MED_1 = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_GEM_1 = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_LIGHTNING = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_RANK = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_MONOLITH = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_BONUSLEVEL = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_BONUSLEVEL_MECH = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_BONUSLEVEL_CHEST = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_2TASK = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_LOCK = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TRIGGER_COMMON_2 = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TRIGGER_APP_ACTION = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_PUZZLE_INFO = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_PUZZLE_TURNS = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TASKS_REMINDER = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_MONOLITH_GEM = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_VIEW = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_STONE = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_STONE_DOWN = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_BONUS_TIME = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_BONUS_BUNCH = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_BONUS_BOMB = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_BONUS_COMBO = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_MEGAMONOLITH = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_BLACKCHIP = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_DOOR = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_KEY = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TRIGGER_REMINDER = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TRIGGER_DESTROY_ACTION = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TRIGGER_ADD_ACTION = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_PHOENIX = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TASK_PHOENIX = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TASK_MONOLITH = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TASK_CHEST = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TASK_COIN = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TASK_CHIP = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TASK_STONE = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TASK_HERO = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TASK_BOMB = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TASK_COMBO = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TASK_SCORE = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_TASK_GOLD = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_PROMETHEUS_INFO = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_PROMETHEUS_RANK1 = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_ATHENA_INFO = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_ATHENA_RANK1 = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_POSEIDON_INFO = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_POSEIDON_RANK1 = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_CYCLOP_INFO = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_CYCLOP_RANK1 = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_CYCLOP_LOCK = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_HERACLES_INFO = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_HERACLES_RANK1 = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_ODYSSEUS_INFO = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_ODYSSEUS_RANK1 = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_APHRODITE_INFO = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_G_APHRODITE_RANK1 = { is_show_always = false, is_not_off = false, show_pause = 700 },
    TIP_M_INTRO = { is_show_always = false, is_not_off = true, show_pause = 500 },
    TIP_M_MAN_INFO = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_RES_INFO_1 = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_RES_INFO_2 = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_FOOD_LITTLE = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_GO_BUILD_1 = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_BUILDS_INFO = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_BUILD_MILL = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_MILL_COMPLETE = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_MILL_MSG = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_MED_PART = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_CUSTOM_MSG = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_CONTINUE = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_DEFENCE_LITTLE = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_GO_BUILD_2 = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_BUILD_ACADEMY = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_ACADEMY_COMPLETE = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_ACADEMY_MSG = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_MED_COMPLETE = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_UP_INFO = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_COVER_INFO = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_CLICK_MAN = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_CLICK_MUSEUM = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_UP_VIEW = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_UP_FINAL = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_BUILD_REMINDER = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_M_STATUS = { is_show_always = false, is_not_off = false, show_pause = 500 },
    TIP_W_PROMETHEUS_1 = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_PROMETHEUS_2 = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_ATHENA = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_POSEIDON = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_CYCLOP = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_HERACLES = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_ODYSSEUS = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_APHRODITE = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_PLAYER = { is_show_always = false, is_not_off = true, show_pause = 400 },
    TIP_W_PUZZLE_1 = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_PUZZLE_2 = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_ISPY_START = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_WALLPAPER_OPEN = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_ISPY_COMMON = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_ISPY_PART_1 = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_ISPY_PART_2 = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_ISPY_OBJECT = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_ISPY_USE = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_ISPY_NEWPART = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_ISPY_GO = { is_show_always = false, is_not_off = false, show_pause = 400 },
    TIP_W_ISPY_TIP = { is_show_always = false, is_not_off = false, show_pause = 400 },
}

-- Levels, keyed by level id: mode, background and its scenario, music, and
-- the men a won level brings. The first set: chapter 0 and the extra bonus
-- levels.
levels_mode = {
    level_0_med_01 = { name = "med" },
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
    level_0_basic_01 = { name = "g_back_meadow", scenario = 0 },
    level_0_basic_02 = { name = "g_back_meadow", scenario = 1 },
    level_0_basic_03 = { name = "g_back_coast", scenario = 0 },
    level_0_basic_04 = { name = "g_back_bonus", scenario = 0 },
    level_0_basic_05 = { name = "g_back_coast", scenario = 1 },
    level_0_basic_06 = { name = "g_back_cave", scenario = 0 },
    level_0_reserve_01 = { name = "g_back_meadow", scenario = 2 },
    level_0_reserve_02 = { name = "g_back_coast", scenario = 2 },
    level_0_reserve_03 = { name = "g_back_bonus", scenario = 1 },
    level_extra_bonus_chapter0_01 = { name = "g_back_bonus", scenario = 0 },
    level_extra_bonus_chapter0_02 = { name = "g_back_bonus", scenario = 1 },
    level_extra_bonus_01 = { name = "g_back_bonus", scenario = 0 },
    level_extra_bonus_02 = { name = "g_back_bonus", scenario = 1 },
    level_extra_bonus_03 = { name = "g_back_bonus", scenario = 2 },
}

levels_music = {
    level_0_med_01 = { name = "music_level_3" },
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
    "levels_field",
    "heroes",
}
-- Found beside this file, whatever the working folder (`debug` above is
-- the switches, so the library is reached through package.loaded).
local here = package.loaded.debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
for _, name in ipairs(parts) do
    dofile(here .. "data/game/tables/" .. name .. ".lua")
end
