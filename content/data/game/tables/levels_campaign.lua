-- The levels of chapters 1 to 7: one call per level with its rows of the
-- per-level tables, and the field rows of the shared extra bonus levels.
--   mode, back { name, scenario }, music, man     the launcher's and the win's rows
--   time        { ttime, expert %, master %, { rank prizes } }; bonus and
--               puzzle levels only { ttime } (a puzzle's ttime is its turns)
--   chips       the chip skins; heroes  the hero slots 1 to 3
--   hints       the summary's hint range; prizes  the puzzle prize draw
--   hint_wait   ms before a hint; appear  the field's first seed cell
--   med         { hero, part, drop cell } of a medal level
--   chests      chests falling in during play pay like chapter 0's
--   ver         refill schedules; tasks  as in level_screen.lua
-- Files: data/levels/<id>.lua.

local falling_chest = {
    score = { 40, 100, 250 }, gold = { 40, 10, 25 }, spec = { 5, 1, 2 }, time = { 0, 0, 0 }, coins = { 15, 2, 5 },
}

local function field(id, row)
    levels_startxy[id] = { 107, 58 }
    levels_chips[id] = { num = #row.chips, skin = row.chips }
    levels_ver[id] = row.ver
    levels_hints_time[id] = row.hint_wait
    levels_fieldappear[id] = { row.appear }
    if row.chests then levels_chests[id] = falling_chest end
end

local function level(id, row)
    field(id, row)
    levels_mode[id] = { name = row.mode }
    levels_back[id] = { name = row.back[1], scenario = row.back[2] }
    levels_music[id] = { name = row.music }
    levels_man[id] = row.man
    local t = row.time
    levels_timer[id] = { ttime = t[1], rank_expert_per = t[2], rank_master_per = t[3], rank_prize_gold = t[4] }
    levels_task[id] = row.tasks
    levels_hints[id] = row.hints
    levels_puzzleprizes[id] = row.prizes
    local slots = {}
    for i, hero in ipairs(row.heroes) do slots["hero_" .. i] = hero end
    levels_hero[id] = slots
    if row.med then levels_med[id] = { name = row.med[1], num = row.med[2], pos = row.med[3] } end
end

-- Chapter 1: gold tiles, stones, bombs and coins.
level("level_1_basic_01", {
    mode = "normal", back = { "g_back_meadow", 0 }, music = "music_level_2", man = 5,
    time = { 305, 49, 24, { 45, 28, 12 } }, chips = { 0, 2, 4, 7 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 90 }, hint_wait = 5500, appear = { 1, 7, 5 },
    ver = { moneta = { 1, 3, 1, 2, 10 } },
    tasks = { { type = 1, num = 12, prize = { 1, 40 } } },
})
level("level_1_basic_02", {
    mode = "normal", back = { "g_back_coast", 0 }, music = "music_level_3", man = 5,
    time = { 455, 49, 24, { 45, 28, 12 } }, chips = { 0, 2, 3, 7 }, heroes = { "zeus", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 90 }, hint_wait = 5500, appear = { 1, 7, 3 },
    ver = { bomba = { 2, 2, 8, 12, 10, 2, 4, 0 }, kamen = { 2, 2, 6, 10, 12, 2, 4, 0 } },
    tasks = {
        { type = 9, num = 2, prize = { 0, 500 } },
        { type = 13, num = 3500, optional = true, prize = { 5, 2 } },
    },
})
level("level_1_basic_03", {
    mode = "bonus", back = { "g_back_bonus", 0 }, music = "music_bonus", man = 3,
    time = { 60 }, chips = { 1, 3, 4, 7 }, heroes = {},
    hints = { 6, 8 }, prizes = { man = 4, gold = 90 }, hint_wait = 5500, appear = { 1, 7, 6 },
    chests = true,
    ver = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 15 },
        sunduk = { 2, 3, 8, 12, 0, 2, 3, 25 },
    },
    tasks = { { type = 7, num = 9, optional = true, prize = { 1, 45 } } },
})
level("level_1_basic_04", {
    mode = "normal", back = { "g_back_meadow", 0 }, music = "music_level_2", man = 5,
    time = { 315, 49, 24, { 45, 28, 12 } }, chips = { 0, 1, 3, 5, 8 }, heroes = { "prometheus" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 90 }, hint_wait = 5500, appear = { 1, 6, 7 },
    ver = { moneta = { 1, 3, 1, 2, 10 } },
    tasks = { { type = 7, num = 3, prize = { 4, 3 } }, { type = 1, num = 12, prize = { 3, 15000 } } },
})
level("level_1_basic_05", {
    mode = "puzzle", back = { "g_back_coast", 0 }, music = "music_level_3", man = 3,
    time = { 12 }, chips = { 1, 3, 6, 7 }, heroes = {},
    hints = { 10, 11 }, prizes = { man = 4, gold = 90 }, hint_wait = 10000, appear = { 1, 7, 5 },
    ver = {},
    tasks = {
        { type = 8, num = 6, param = 1, prize = { 0, 300 } },
        { type = 8, num = 6, param = 3, prize = { 1, 30 } },
    },
})
level("level_1_basic_06", {
    mode = "normal", back = { "g_back_sea_boats", 0 }, music = "music_level_1", man = 5,
    time = { 465, 49, 24, { 45, 28, 12 } }, chips = { 0, 2, 3, 4, 7 }, heroes = { "zeus", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 90 }, hint_wait = 5500, appear = { 1, 7, 4 },
    ver = { bomba = { 2, 2, 8, 12, 10, 2, 4, 0 }, kamen = { 2, 2, 6, 10, 12, 2, 4, 0 } },
    tasks = { { type = 9, num = 2, prize = { 1, 40 } }, { type = 11, num = 2, prize = { 0, 500 } } },
})
level("level_1_basic_07", {
    mode = "normal", back = { "g_back_meadow", 0 }, music = "music_level_2", man = 5,
    time = { 465, 49, 24, { 45, 28, 12 } }, chips = { 1, 2, 4, 6, 8 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 90 }, hint_wait = 5500, appear = { 1, 6, 7 },
    ver = { bomba = { 2, 2, 8, 12, 10, 2, 4, 0 }, kamen = { 2, 2, 6, 10, 12, 2, 4, 0 } },
    tasks = { { type = 11, num = 2, prize = { 0, 500 } }, { type = 9, num = 2, prize = { 5, 2 } } },
})
level("level_1_basic_08", {
    mode = "normal", back = { "g_back_coast", 0 }, music = "music_level_3", man = 5,
    time = { 315, 49, 24, { 45, 28, 12 } }, chips = { 0, 1, 4, 5, 8 }, heroes = { "prometheus" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 90 }, hint_wait = 5500, appear = { 1, 6, 7 },
    ver = { moneta = { 1, 3, 1, 2, 10 } },
    tasks = {
        { type = 7, num = 3, prize = { 5, 2 } },
        { type = 1, num = 12, prize = { 4, 3 } },
        { type = 13, num = 3500, optional = true, prize = { 5, 2 } },
    },
})
level("level_1_reserve_01", {
    mode = "normal", back = { "g_back_sea_boats", 0 }, music = "music_level_1", man = 5,
    time = { 465, 49, 24, { 45, 28, 12 } }, chips = { 0, 1, 2, 4, 5 }, heroes = { "zeus", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 90 }, hint_wait = 5500, appear = { 1, 6, 5 },
    ver = { moneta = { 1, 3, 1, 2, 10 }, kamen = { 2, 2, 6, 10, 12, 2, 4, 0 } },
    tasks = { { type = 9, num = 2, prize = { 4, 3 } }, { type = 7, num = 3, prize = { 3, 15000 } } },
})
level("level_1_reserve_02", {
    mode = "normal", back = { "g_back_meadow", 0 }, music = "music_level_2", man = 5,
    time = { 305, 49, 24, { 45, 28, 12 } }, chips = { 0, 2, 4, 5, 8 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 90 }, hint_wait = 5500, appear = { 1, 7, 5 },
    ver = { bomba = { 2, 2, 8, 12, 10, 2, 4, 0 } },
    tasks = { { type = 11, num = 2, prize = { 3, 15000 } } },
})
level("level_1_reserve_03", {
    mode = "normal", back = { "g_back_coast", 0 }, music = "music_level_3", man = 5,
    time = { 465, 49, 24, { 45, 28, 12 } }, chips = { 0, 1, 2, 5, 6 }, heroes = { "zeus", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 90 }, hint_wait = 5500, appear = { 1, 7, 5 },
    ver = { moneta = { 1, 3, 1, 2, 10 }, kamen = { 2, 2, 6, 10, 12, 2, 4, 0 } },
    tasks = {
        { type = 7, num = 3, prize = { 1, 40 } },
        { type = 9, num = 2, prize = { 0, 500 } },
        { type = 13, num = 3500, optional = true, prize = { 5, 2 } },
    },
})
level("level_1_reserve_04", {
    mode = "bonus", back = { "g_back_bonus", 0 }, music = "music_bonus", man = 3,
    time = { 60 }, chips = { 2, 4, 6, 8 }, heroes = {},
    hints = { 6, 8 }, prizes = { man = 4, gold = 90 }, hint_wait = 5500, appear = { 1, 7, 5 },
    chests = true,
    ver = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 15 },
        sunduk = { 2, 3, 8, 12, 0, 2, 3, 25 },
    },
    tasks = { { type = 7, num = 9, optional = true, prize = { 1, 45 } } },
})
level("level_1_med_01", {
    mode = "med", back = { "g_back_meadow", 0 }, music = "music_level_3", man = 10,
    time = { 295, 45, 20, { 65, 43, 22 } }, chips = { 0, 2, 3, 4, 8 }, heroes = { "zeus", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 90 }, hint_wait = 5500, appear = { 1, 7, 5 },
    med = { "athena", 0, { 7, 0 } },
    ver = { bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 }, bomba = { 2, 1, 10, 15, 0, 3, 5, 10 } },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})
level("level_1_med_02", {
    mode = "med", back = { "g_back_coast", 0 }, music = "music_level_3", man = 10,
    time = { 295, 45, 20, { 65, 43, 22 } }, chips = { 0, 2, 5, 6, 8 }, heroes = { "zeus", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 90 }, hint_wait = 5500, appear = { 1, 7, 5 },
    med = { "athena", 1, { 8, 0 } },
    ver = { bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 }, bomba = { 2, 1, 10, 15, 0, 3, 5, 10 } },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})

-- Chapter 2: locks, monoliths and phoenix feathers join in.
level("level_2_basic_01", {
    mode = "normal", back = { "g_back_sea_boats_blue", 0 }, music = "music_level_3", man = 5,
    time = { 310, 48, 23, { 50, 31, 14 } }, chips = { 0, 2, 4, 5, 6 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 100 }, hint_wait = 6000, appear = { 1, 7, 5 },
    ver = {
        bomba = { 2, 2, 8, 12, 10, 2, 4, 0 },
        pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = { { type = 11, num = 2, prize = { 1, 50 } }, { type = 6, num = 3, prize = { 5, 2 } } },
})
level("level_2_basic_02", {
    mode = "normal", back = { "g_back_meadow", 0 }, music = "music_level_1", man = 5,
    time = { 310, 48, 23, { 50, 31, 14 } }, chips = { 0, 2, 3, 4, 7 }, heroes = { "zeus", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 100 }, hint_wait = 6000, appear = { 1, 6, 5 },
    ver = { pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 3, num = 0, prize = { 0, 600 } },
        { type = 6, num = 3, prize = { 5, 2 } },
        { type = 13, num = 4000, optional = true, prize = { 5, 2 } },
    },
})
level("level_2_basic_03", {
    mode = "normal", back = { "g_back_atlant", 0 }, music = "music_level_2", man = 5,
    time = { 310, 48, 23, { 50, 31, 14 } }, chips = { 0, 1, 2, 3, 7 }, heroes = { "zeus", "prometheus", "athena" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 100 }, hint_wait = 6000, appear = { 1, 7, 5 },
    ver = { pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 6, num = 3, prize = { 5, 2 } },
        { type = 8, num = 31, param = 7, prize = { 4, 3 } },
    },
})
level("level_2_basic_04", {
    mode = "bonus", back = { "g_back_bonus", 0 }, music = "music_bonus", man = 3,
    time = { 60 }, chips = { 2, 4, 5, 8 }, heroes = {},
    hints = { 6, 8 }, prizes = { man = 4, gold = 100 }, hint_wait = 6000, appear = { 1, 7, 5 },
    chests = true,
    ver = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 15 },
        sunduk = { 2, 3, 8, 12, 0, 2, 3, 25 },
    },
    tasks = { { type = 7, num = 10, optional = true, prize = { 1, 50 } } },
})
level("level_2_basic_05", {
    mode = "normal", back = { "g_back_meadow", 0 }, music = "music_level_1", man = 5,
    time = { 310, 48, 23, { 50, 31, 14 } }, chips = { 0, 1, 2, 3, 4 }, heroes = { "zeus", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 100 }, hint_wait = 6000, appear = { 1, 7, 3 },
    ver = { pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 3, num = 0, prize = { 3, 15000 } },
        { type = 6, num = 3, prize = { 1, 50 } },
        { type = 13, num = 4000, optional = true, prize = { 5, 2 } },
    },
})
level("level_2_basic_06", {
    mode = "puzzle", back = { "g_back_atlant", 0 }, music = "music_level_2", man = 3,
    time = { 12 }, chips = { 1, 2, 3, 8 }, heroes = {},
    hints = { 10, 11 }, prizes = { man = 4, gold = 100 }, hint_wait = 10000, appear = { 1, 7, 5 },
    ver = {},
    tasks = {
        { type = 8, num = 6, param = 1, prize = { 0, 300 } },
        { type = 8, num = 6, param = 2, prize = { 1, 30 } },
    },
})
level("level_2_basic_07", {
    mode = "normal", back = { "g_back_sea_boats_blue", 0 }, music = "music_level_3", man = 5,
    time = { 310, 48, 23, { 50, 31, 14 } }, chips = { 2, 3, 6, 7, 8 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 100 }, hint_wait = 6000, appear = { 1, 5, 5 },
    ver = { pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 1, num = 14, prize = { 0, 600 } }, { type = 6, num = 3, prize = { 4, 3 } } },
})
level("level_2_basic_08", {
    mode = "normal", back = { "g_back_meadow", 0 }, music = "music_level_1", man = 5,
    time = { 310, 48, 23, { 50, 31, 14 } }, chips = { 0, 3, 4, 5, 7 }, heroes = { "prometheus", "athena" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 100 }, hint_wait = 6000, appear = { 1, 7, 5 },
    ver = {
        bomba = { 2, 2, 8, 12, 10, 2, 4, 0 },
        pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = {
        { type = 11, num = 2, prize = { 5, 2 } },
        { type = 6, num = 3, prize = { 4, 3 } },
        { type = 13, num = 4000, optional = true, prize = { 5, 2 } },
    },
})
level("level_2_basic_09", {
    mode = "normal", back = { "g_back_atlant", 0 }, music = "music_level_2", man = 5,
    time = { 310, 48, 23, { 50, 31, 14 } }, chips = { 0, 2, 3, 6, 7 }, heroes = { "zeus", "athena", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 100 }, hint_wait = 6000, appear = { 1, 7, 5 },
    ver = { pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 1, num = 14, prize = { 4, 3 } }, { type = 6, num = 3, prize = { 3, 15000 } } },
})
level("level_2_reserve_01", {
    mode = "normal", back = { "g_back_sea_boats_blue", 0 }, music = "music_level_3", man = 5,
    time = { 310, 48, 23, { 50, 31, 14 } }, chips = { 0, 1, 2, 4, 6 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 100 }, hint_wait = 6000, appear = { 1, 6, 7 },
    ver = { pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 3, num = 0, prize = { 3, 15000 } }, { type = 6, num = 3, prize = { 1, 50 } } },
})
level("level_2_reserve_02", {
    mode = "normal", back = { "g_back_meadow", 0 }, music = "music_level_1", man = 5,
    time = { 310, 48, 23, { 50, 31, 14 } }, chips = { 1, 2, 3, 7, 8 }, heroes = { "zeus", "athena" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 100 }, hint_wait = 6000, appear = { 1, 7, 5 },
    ver = {
        moneta = { 1, 3, 1, 2, 10 },
        pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = {
        { type = 7, num = 3, prize = { 1, 50 } },
        { type = 6, num = 3, prize = { 0, 600 } },
        { type = 13, num = 4000, optional = true, prize = { 5, 2 } },
    },
})
level("level_2_reserve_03", {
    mode = "normal", back = { "g_back_atlant", 0 }, music = "music_level_2", man = 5,
    time = { 460, 48, 23, { 50, 31, 14 } }, chips = { 0, 3, 5, 6, 8 }, heroes = { "prometheus", "athena" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 100 }, hint_wait = 6000, appear = { 1, 6, 5 },
    ver = {
        pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 },
        kamen = { 2, 2, 6, 10, 12, 2, 4, 0 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = { { type = 9, num = 2, prize = { 0, 600 } }, { type = 6, num = 3, prize = { 5, 2 } } },
})
level("level_2_reserve_04", {
    mode = "bonus", back = { "g_back_bonus", 0 }, music = "music_bonus", man = 3,
    time = { 60 }, chips = { 1, 5, 6, 8 }, heroes = {},
    hints = { 6, 8 }, prizes = { man = 4, gold = 100 }, hint_wait = 6000, appear = { 1, 7, 3 },
    chests = true,
    ver = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 15 },
        sunduk = { 2, 3, 8, 12, 0, 2, 3, 25 },
    },
    tasks = { { type = 7, num = 10, optional = true, prize = { 1, 50 } } },
})
level("level_2_med_01", {
    mode = "med", back = { "g_back_meadow", 0 }, music = "music_level_3", man = 11,
    time = { 290, 45, 20, { 70, 46, 24 } }, chips = { 1, 2, 3, 4, 6 }, heroes = { "zeus", "athena" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 100 }, hint_wait = 6000, appear = { 1, 7, 5 },
    med = { "poseidon", 0, { 7, 0 } },
    ver = { bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 }, bomba = { 2, 1, 10, 15, 0, 3, 5, 10 } },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})
level("level_2_med_02", {
    mode = "med", back = { "g_back_atlant", 0 }, music = "music_level_3", man = 11,
    time = { 290, 45, 20, { 70, 46, 24 } }, chips = { 2, 3, 4, 6, 7 }, heroes = { "zeus", "athena" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 100 }, hint_wait = 6000, appear = { 1, 7, 5 },
    med = { "poseidon", 1, { 8, 0 } },
    ver = { bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 }, bomba = { 2, 1, 10, 15, 0, 3, 5, 10 } },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})
level("level_2_med_03", {
    mode = "med", back = { "g_back_sea_boats_blue", 0 }, music = "music_level_3", man = 11,
    time = { 290, 45, 20, { 70, 46, 24 } }, chips = { 0, 2, 3, 7, 8 }, heroes = { "zeus", "athena" },
    hints = { 1, 13 }, prizes = { man = 4, gold = 100 }, hint_wait = 6000, appear = { 1, 7, 5 },
    med = { "poseidon", 2, { 7, 0 } },
    ver = { bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 }, bomba = { 2, 1, 10, 15, 0, 3, 5, 10 } },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})

-- Chapter 3: keys and their doors, and time bonuses.
level("level_3_basic_01", {
    mode = "normal", back = { "g_back_atlant", 0 }, music = "music_level_1", man = 5,
    time = { 305, 47, 22, { 55, 34, 16 } }, chips = { 0, 2, 4, 6, 7 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 110 }, hint_wait = 6500, appear = { 1, 7, 5 },
    ver = { bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 3, num = 0, prize = { 1, 60 } }, { type = 1, num = 16, prize = { 5, 2 } } },
})
level("level_3_basic_02", {
    mode = "normal", back = { "g_back_cave", 0 }, music = "music_level_2", man = 5,
    time = { 305, 47, 22, { 55, 34, 16 } }, chips = { 1, 2, 3, 5, 6 }, heroes = { "zeus", "poseidon" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 110 }, hint_wait = 6500, appear = { 1, 7, 5 },
    ver = { bon_time = { 2, 1, 6, 10, 10, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 1, num = 16, prize = { 0, 700 } },
        { type = 13, num = 4000, prize = { 3, 15000 } },
        { type = 13, num = 4500, optional = true, prize = { 5, 2 } },
    },
})
level("level_3_basic_03", {
    mode = "bonus", back = { "g_back_bonus", 0 }, music = "music_bonus", man = 3,
    time = { 60 }, chips = { 0, 6, 7, 8 }, heroes = {},
    hints = { 6, 8 }, prizes = { man = 5, gold = 110 }, hint_wait = 6500, appear = { 1, 7, 3 },
    chests = true,
    ver = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 15 },
        sunduk = { 2, 3, 8, 12, 0, 2, 3, 25 },
    },
    tasks = { { type = 7, num = 11, optional = true, prize = { 1, 55 } } },
})
level("level_3_basic_04", {
    mode = "normal", back = { "g_back_atlant", 0 }, music = "music_level_1", man = 5,
    time = { 305, 47, 22, { 55, 34, 16 } }, chips = { 0, 1, 2, 3, 5 }, heroes = { "athena" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 110 }, hint_wait = 6500, appear = { 1, 7, 5 },
    ver = {
        bomba = { 2, 2, 8, 12, 10, 2, 4, 0 },
        moneta = { 1, 3, 1, 2, 10 },
        bon_time = { 2, 1, 6, 10, 10, 2, 4, 0 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = { { type = 11, num = 3, prize = { 4, 3 } }, { type = 7, num = 3, prize = { 1, 60 } } },
})
level("level_3_basic_05", {
    mode = "puzzle", back = { "g_back_cave", 0 }, music = "music_level_2", man = 3,
    time = { 12 }, chips = { 1, 2, 6, 7 }, heroes = {},
    hints = { 10, 11 }, prizes = { man = 5, gold = 110 }, hint_wait = 10000, appear = { 1, 7, 5 },
    ver = {},
    tasks = {
        { type = 8, num = 6, param = 1, prize = { 0, 300 } },
        { type = 8, num = 6, param = 2, prize = { 1, 30 } },
    },
})
level("level_3_basic_06", {
    mode = "normal", back = { "g_back_coast", 0 }, music = "music_level_3", man = 5,
    time = { 455, 47, 22, { 55, 34, 16 } }, chips = { 0, 1, 2, 3, 5 }, heroes = { "zeus", "poseidon", "athena" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 110 }, hint_wait = 6500, appear = { 1, 6, 5 },
    ver = {
        kamen = { 2, 2, 6, 10, 12, 2, 4, 0 },
        bon_time = { 2, 1, 6, 10, 10, 2, 4, 0 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = {
        { type = 9, num = 2, prize = { 1, 60 } },
        { type = 8, num = 29, param = 1, prize = { 4, 3 } },
    },
})
level("level_3_basic_07", {
    mode = "normal", back = { "g_back_atlant", 0 }, music = "music_level_1", man = 5,
    time = { 305, 47, 22, { 55, 34, 16 } }, chips = { 0, 2, 3, 4, 7 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 110 }, hint_wait = 6500, appear = { 1, 5, 5 },
    ver = { pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 6, num = 3, prize = { 0, 700 } },
        { type = 8, num = 34, param = 7, prize = { 5, 2 } },
    },
})
level("level_3_basic_08", {
    mode = "normal", back = { "g_back_cave", 0 }, music = "music_level_2", man = 5,
    time = { 305, 47, 22, { 55, 34, 16 } }, chips = { 1, 3, 4, 5, 8 }, heroes = { "poseidon", "athena" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 110 }, hint_wait = 6500, appear = { 1, 7, 3 },
    ver = { bomba = { 2, 2, 8, 12, 10, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 11, num = 3, prize = { 5, 2 } },
        { type = 8, num = 29, param = 5, prize = { 1, 60 } },
        { type = 13, num = 4500, optional = true, prize = { 5, 2 } },
    },
})
level("level_3_basic_09", {
    mode = "normal", back = { "g_back_coast", 0 }, music = "music_level_3", man = 5,
    time = { 305, 47, 22, { 55, 34, 16 } }, chips = { 0, 2, 4, 5, 6 },
    heroes = { "zeus", "poseidon", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 110 }, hint_wait = 6500, appear = { 1, 7, 5 },
    ver = { bomba = { 2, 2, 8, 12, 10, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 3, num = 0, prize = { 4, 3 } }, { type = 11, num = 3, prize = { 1, 60 } } },
})
level("level_3_basic_10", {
    mode = "normal", back = { "g_back_atlant", 0 }, music = "music_level_1", man = 5,
    time = { 305, 47, 22, { 55, 34, 16 } }, chips = { 0, 2, 3, 7, 8 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 110 }, hint_wait = 6500, appear = { 1, 7, 5 },
    ver = { moneta = { 1, 3, 1, 2, 10 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 7, num = 3, prize = { 3, 15000 } }, { type = 1, num = 16, prize = { 1, 60 } } },
})
level("level_3_reserve_01", {
    mode = "normal", back = { "g_back_cave", 0 }, music = "music_level_2", man = 5,
    time = { 455, 47, 22, { 55, 34, 16 } }, chips = { 0, 2, 3, 6, 8 }, heroes = { "zeus", "athena" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 110 }, hint_wait = 6500, appear = { 1, 5, 5 },
    ver = {
        kamen = { 2, 2, 6, 10, 12, 2, 4, 0 },
        bon_time = { 2, 1, 6, 10, 10, 2, 4, 0 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = {
        { type = 9, num = 2, prize = { 1, 60 } },
        { type = 8, num = 34, param = 6, prize = { 4, 3 } },
        { type = 13, num = 4500, optional = true, prize = { 5, 2 } },
    },
})
level("level_3_reserve_02", {
    mode = "normal", back = { "g_back_coast", 0 }, music = "music_level_3", man = 5,
    time = { 305, 47, 22, { 55, 34, 16 } }, chips = { 0, 1, 3, 5, 8 },
    heroes = { "prometheus", "poseidon", "athena" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 110 }, hint_wait = 6500, appear = { 1, 7, 5 },
    ver = { bomba = { 2, 2, 8, 12, 10, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 11, num = 3, prize = { 0, 700 } }, { type = 3, num = 0, prize = { 4, 3 } } },
})
level("level_3_reserve_03", {
    mode = "normal", back = { "g_back_atlant", 0 }, music = "music_level_1", man = 5,
    time = { 305, 47, 22, { 55, 34, 16 } }, chips = { 0, 2, 3, 7, 8 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 110 }, hint_wait = 6500, appear = { 1, 7, 5 },
    ver = { moneta = { 1, 3, 1, 2, 10 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 1, num = 16, prize = { 5, 2 } }, { type = 7, num = 3, prize = { 4, 3 } } },
})
level("level_3_reserve_04", {
    mode = "normal", back = { "g_back_cave", 0 }, music = "music_level_2", man = 5,
    time = { 455, 47, 22, { 55, 34, 16 } }, chips = { 2, 3, 5, 6, 8 }, heroes = { "zeus", "athena" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 110 }, hint_wait = 6500, appear = { 1, 7, 5 },
    ver = { kamen = { 2, 2, 6, 10, 12, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 3, num = 0, prize = { 4, 3 } },
        { type = 9, num = 2, prize = { 3, 15000 } },
        { type = 13, num = 4500, optional = true, prize = { 5, 2 } },
    },
})
level("level_3_reserve_05", {
    mode = "bonus", back = { "g_back_bonus", 0 }, music = "music_bonus", man = 3,
    time = { 60 }, chips = { 1, 5, 7, 8 }, heroes = {},
    hints = { 6, 8 }, prizes = { man = 5, gold = 110 }, hint_wait = 6500, appear = { 1, 7, 5 },
    chests = true,
    ver = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 15 },
        sunduk = { 2, 3, 8, 12, 0, 2, 3, 25 },
    },
    tasks = { { type = 7, num = 11, optional = true, prize = { 1, 55 } } },
})
level("level_3_med_01", {
    mode = "med", back = { "g_back_atlant", 0 }, music = "music_level_3", man = 12,
    time = { 285, 45, 20, { 75, 49, 26 } }, chips = { 0, 1, 2, 4, 5 }, heroes = { "zeus", "poseidon" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 110 }, hint_wait = 6500, appear = { 1, 7, 5 },
    med = { "cyclop", 0, { 7, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})
level("level_3_med_02", {
    mode = "med", back = { "g_back_cave", 0 }, music = "music_level_3", man = 12,
    time = { 285, 45, 20, { 75, 49, 26 } }, chips = { 0, 2, 5, 7, 8 }, heroes = { "zeus", "poseidon" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 110 }, hint_wait = 6500, appear = { 1, 7, 5 },
    med = { "cyclop", 1, { 8, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})
level("level_3_med_03", {
    mode = "med", back = { "g_back_coast", 0 }, music = "music_level_3", man = 12,
    time = { 285, 45, 20, { 75, 49, 26 } }, chips = { 0, 1, 2, 3, 5 }, heroes = { "zeus", "poseidon" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 110 }, hint_wait = 6500, appear = { 1, 7, 5 },
    med = { "cyclop", 2, { 7, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})

-- Chapter 4: black chips, megabombs and combo elements.
level("level_4_basic_01", {
    mode = "normal", back = { "g_back_pompeii", 0 }, music = "music_level_2", man = 6,
    time = { 450, 46, 21, { 60, 37, 18 } }, chips = { 1, 2, 4, 7, 8 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 120 }, hint_wait = 7000, appear = { 1, 7, 3 },
    ver = {
        cernaya_fishka = { 2, 4, 8, 12, 0, 0, 2, 3, 40, 1 },
        kamen = { 2, 2, 6, 10, 12, 2, 4, 0 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = { { type = 1, num = 18, prize = { 1, 70 } }, { type = 9, num = 2, prize = { 5, 2 } } },
})
level("level_4_basic_02", {
    mode = "normal", back = { "g_back_cave", 0 }, music = "music_level_3", man = 6,
    time = { 450, 46, 21, { 60, 37, 18 } }, chips = { 0, 1, 2, 3, 4 }, heroes = { "zeus", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 120 }, hint_wait = 7000, appear = { 1, 7, 5 },
    ver = {
        kamen = { 2, 2, 6, 10, 12, 2, 4, 0 },
        bon_time = { 2, 1, 6, 10, 10, 2, 4, 0 },
        kombo = { 2, 1, 10, 15, 8, 2, 4, 0 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = {
        { type = 9, num = 2, prize = { 0, 800 } },
        { type = 13, num = 4500, prize = { 3, 15000 } },
        { type = 13, num = 5000, optional = true, prize = { 5, 2 } },
    },
})
level("level_4_basic_03", {
    mode = "normal", back = { "g_back_zeus_day", 0 }, music = "music_level_1", man = 6,
    time = { 300, 46, 21, { 60, 37, 18 } }, chips = { 0, 2, 4, 5, 7 }, heroes = { "zeus", "cyclop", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 120 }, hint_wait = 7000, appear = { 1, 7, 5 },
    ver = {
        bomba = { 2, 2, 8, 12, 10, 2, 4, 0 },
        cernaya_fishka = { 2, 4, 8, 12, 0, 0, 2, 3, 40, 1 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = {
        { type = 11, num = 3, prize = { 5, 2 } },
        { type = 8, num = 37, param = 2, prize = { 1, 70 } },
    },
})
level("level_4_basic_04", {
    mode = "bonus", back = { "g_back_bonus", 0 }, music = "music_bonus", man = 4,
    time = { 60 }, chips = { 2, 3, 4, 6 }, heroes = {},
    hints = { 6, 8 }, prizes = { man = 5, gold = 120 }, hint_wait = 7000, appear = { 1, 6, 7 },
    chests = true,
    ver = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 15 },
        sunduk = { 2, 3, 8, 12, 0, 2, 3, 25 },
    },
    tasks = { { type = 7, num = 12, optional = true, prize = { 1, 60 } } },
})
level("level_4_basic_05", {
    mode = "normal", back = { "g_back_cave", 0 }, music = "music_level_3", man = 6,
    time = { 300, 46, 21, { 60, 37, 18 } }, chips = { 0, 1, 2, 3, 7 }, heroes = { "zeus", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 120 }, hint_wait = 7000, appear = { 1, 7, 5 },
    ver = { bomba = { 2, 2, 8, 12, 10, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 11, num = 3, prize = { 3, 15000 } },
        { type = 10, num = 1, param = 1, prize = { 0, 800 } },
        { type = 13, num = 5000, optional = true, prize = { 5, 2 } },
    },
})
level("level_4_basic_06", {
    mode = "puzzle", back = { "g_back_zeus_day", 0 }, music = "music_level_1", man = 4,
    time = { 12 }, chips = { 0, 5, 6, 8 }, heroes = {},
    hints = { 10, 11 }, prizes = { man = 5, gold = 120 }, hint_wait = 10000, appear = { 1, 7, 5 },
    ver = {},
    tasks = {
        { type = 8, num = 6, param = 0, prize = { 0, 300 } },
        { type = 8, num = 6, param = 5, prize = { 1, 30 } },
    },
})
level("level_4_basic_07", {
    mode = "normal", back = { "g_back_pompeii", 0 }, music = "music_level_2", man = 6,
    time = { 450, 46, 21, { 60, 37, 18 } }, chips = { 1, 2, 3, 4, 7 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 120 }, hint_wait = 7000, appear = { 1, 7, 5 },
    ver = {
        kamen = { 2, 2, 6, 10, 12, 2, 4, 0 },
        kombo = { 2, 1, 10, 15, 8, 2, 4, 0 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = {
        { type = 9, num = 2, prize = { 0, 800 } },
        { type = 8, num = 37, param = 1, prize = { 4, 3 } },
    },
})
level("level_4_basic_08", {
    mode = "normal", back = { "g_back_cave", 0 }, music = "music_level_3", man = 6,
    time = { 300, 46, 21, { 60, 37, 18 } }, chips = { 3, 4, 5, 6, 8 }, heroes = { "athena", "poseidon" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 120 }, hint_wait = 7000, appear = { 1, 6, 4 },
    ver = { pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 6, num = 3, prize = { 5, 2 } },
        { type = 8, num = 32, param = 6, prize = { 3, 15000 } },
        { type = 13, num = 5000, optional = true, prize = { 5, 2 } },
    },
})
level("level_4_basic_09", {
    mode = "normal", back = { "g_back_zeus_day", 0 }, music = "music_level_1", man = 6,
    time = { 300, 46, 21, { 60, 37, 18 } }, chips = { 0, 2, 5, 6, 7 },
    heroes = { "zeus", "poseidon", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 120 }, hint_wait = 7000, appear = { 1, 7, 5 },
    ver = { bomba = { 2, 2, 8, 12, 10, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 1, num = 18, prize = { 4, 3 } }, { type = 11, num = 3, prize = { 3, 15000 } } },
})
level("level_4_basic_10", {
    mode = "normal", back = { "g_back_pompeii", 0 }, music = "music_level_2", man = 6,
    time = { 300, 46, 21, { 60, 37, 18 } }, chips = { 1, 2, 5, 6, 8 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 120 }, hint_wait = 7000, appear = { 1, 7, 5 },
    ver = { cernaya_fishka = { 2, 4, 8, 12, 0, 0, 2, 3, 40, 1 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 3, num = 0, prize = { 3, 15000 } },
        { type = 10, num = 1, param = 0, prize = { 0, 800 } },
    },
})
level("level_4_reserve_01", {
    mode = "normal", back = { "g_back_cave", 0 }, music = "music_level_3", man = 6,
    time = { 300, 46, 21, { 60, 37, 18 } }, chips = { 1, 2, 4, 5, 7 }, heroes = { "zeus", "poseidon" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 120 }, hint_wait = 7000, appear = { 1, 7, 3 },
    ver = {
        bomba = { 2, 2, 8, 12, 10, 2, 4, 0 },
        kombo = { 2, 1, 10, 15, 8, 2, 4, 0 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = {
        { type = 11, num = 3, prize = { 1, 70 } },
        { type = 3, num = 0, prize = { 5, 2 } },
        { type = 13, num = 5000, optional = true, prize = { 5, 2 } },
    },
})
level("level_4_reserve_02", {
    mode = "normal", back = { "g_back_zeus_day", 0 }, music = "music_level_1", man = 6,
    time = { 450, 46, 21, { 60, 37, 18 } }, chips = { 0, 3, 5, 6, 7 },
    heroes = { "athena", "prometheus", "poseidon" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 120 }, hint_wait = 7000, appear = { 1, 7, 5 },
    ver = { kamen = { 2, 2, 6, 10, 12, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 3, num = 0, prize = { 0, 800 } }, { type = 9, num = 2, prize = { 4, 3 } } },
})
level("level_4_reserve_03", {
    mode = "normal", back = { "g_back_pompeii", 0 }, music = "music_level_2", man = 6,
    time = { 300, 46, 21, { 60, 37, 18 } }, chips = { 0, 2, 4, 6, 7 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 120 }, hint_wait = 7000, appear = { 1, 7, 5 },
    ver = {
        cernaya_fishka = { 2, 4, 8, 12, 0, 0, 2, 3, 40, 1 },
        bon_time = { 2, 1, 6, 10, 10, 2, 4, 0 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = {
        { type = 1, num = 18, prize = { 5, 2 } },
        { type = 8, num = 32, param = 6, prize = { 0, 800 } },
    },
})
level("level_4_reserve_04", {
    mode = "normal", back = { "g_back_cave", 0 }, music = "music_level_3", man = 6,
    time = { 300, 46, 21, { 60, 37, 18 } }, chips = { 0, 2, 3, 6, 7 }, heroes = { "zeus", "athena" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 120 }, hint_wait = 7000, appear = { 1, 7, 5 },
    ver = { moneta = { 1, 3, 1, 2, 10 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 7, num = 3, prize = { 4, 3 } },
        { type = 8, num = 32, param = 7, prize = { 0, 800 } },
        { type = 13, num = 5000, optional = true, prize = { 5, 2 } },
    },
})
level("level_4_reserve_05", {
    mode = "bonus", back = { "g_back_bonus", 0 }, music = "music_bonus", man = 4,
    time = { 60 }, chips = { 1, 3, 7, 8 }, heroes = {},
    hints = { 6, 8 }, prizes = { man = 5, gold = 120 }, hint_wait = 7000, appear = { 1, 7, 5 },
    chests = true,
    ver = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 15 },
        sunduk = { 2, 3, 8, 12, 0, 2, 3, 25 },
    },
    tasks = { { type = 7, num = 12, optional = true, prize = { 1, 60 } } },
})
level("level_4_med_01", {
    mode = "med", back = { "g_back_pompeii", 0 }, music = "music_level_3", man = 14,
    time = { 280, 45, 20, { 80, 52, 28 } }, chips = { 1, 2, 4, 6, 7 }, heroes = { "zeus", "cyclop" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 120 }, hint_wait = 7000, appear = { 1, 7, 5 },
    med = { "heracles", 0, { 7, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})
level("level_4_med_02", {
    mode = "med", back = { "g_back_cave", 0 }, music = "music_level_3", man = 14,
    time = { 280, 45, 20, { 80, 52, 28 } }, chips = { 0, 2, 4, 6, 7 }, heroes = { "zeus", "cyclop" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 120 }, hint_wait = 7000, appear = { 1, 7, 5 },
    med = { "heracles", 1, { 8, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})
level("level_4_med_03", {
    mode = "med", back = { "g_back_zeus_day", 0 }, music = "music_level_3", man = 14,
    time = { 280, 45, 20, { 80, 52, 28 } }, chips = { 0, 2, 4, 5, 8 }, heroes = { "zeus", "cyclop" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 120 }, hint_wait = 7000, appear = { 1, 7, 5 },
    med = { "heracles", 2, { 7, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})
level("level_4_med_04", {
    mode = "med", back = { "g_back_pompeii", 0 }, music = "music_level_3", man = 14,
    time = { 280, 45, 20, { 80, 52, 28 } }, chips = { 1, 2, 3, 4, 6 }, heroes = { "zeus", "cyclop" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 120 }, hint_wait = 7000, appear = { 1, 7, 5 },
    med = { "heracles", 3, { 8, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})

-- Chapter 5: chests, gems in monoliths and triggers.
level("level_5_basic_01", {
    mode = "normal", back = { "g_back_lab", 0 }, music = "music_level_3", man = 6,
    time = { 445, 45, 20, { 65, 40, 20 } }, chips = { 0, 1, 2, 4, 6, 8 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 5, 3 },
    ver = { kamen = { 2, 2, 6, 10, 12, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 5, num = 2, prize = { 1, 80 } }, { type = 9, num = 2, prize = { 0, 900 } } },
})
level("level_5_basic_02", {
    mode = "normal", back = { "g_back_poseidon", 0 }, music = "music_level_1", man = 6,
    time = { 445, 45, 20, { 65, 40, 20 } }, chips = { 0, 1, 2, 3, 6, 8 }, heroes = { "zeus", "heracles" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 7, 5 },
    ver = { bon_time = { 2, 1, 6, 10, 10, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 2, num = 2, prize = { 0, 900 } },
        { type = 13, num = 5000, prize = { 4, 3 } },
        { type = 13, num = 5500, optional = true, prize = { 5, 2 } },
    },
})
level("level_5_basic_03", {
    mode = "bonus", back = { "g_back_bonus", 0 }, music = "music_bonus", man = 4,
    time = { 60 }, chips = { 1, 4, 6, 8 }, heroes = {},
    hints = { 6, 8 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 7, 5 },
    chests = true,
    ver = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 15 },
        sunduk = { 2, 3, 8, 12, 0, 2, 3, 25 },
    },
    tasks = { { type = 7, num = 13, optional = true, prize = { 1, 65 } } },
})
level("level_5_basic_04", {
    mode = "normal", back = { "g_back_lab", 0 }, music = "music_level_3", man = 6,
    time = { 445, 45, 20, { 65, 40, 20 } }, chips = { 0, 1, 2, 5, 7, 8 }, heroes = { "heracles" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 7, 4 },
    ver = { bon_time = { 2, 1, 6, 10, 10, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 5, num = 2, prize = { 4, 3 } },
        { type = 8, num = 35, param = 7, prize = { 0, 900 } },
    },
})
level("level_5_basic_05", {
    mode = "puzzle", back = { "g_back_poseidon", 0 }, music = "music_level_1", man = 4,
    time = { 16 }, chips = { 2, 3, 6, 7 }, heroes = {},
    hints = { 10, 11 }, prizes = { man = 5, gold = 130 }, hint_wait = 10000, appear = { 1, 7, 5 },
    ver = {},
    tasks = {
        { type = 8, num = 6, param = 2, prize = { 0, 300 } },
        { type = 8, num = 6, param = 3, prize = { 1, 30 } },
        { type = 8, num = 6, param = 6, prize = { 5, 2 } },
    },
})
level("level_5_basic_06", {
    mode = "normal", back = { "g_back_meadow", 0 }, music = "music_level_2", man = 6,
    time = { 295, 45, 20, { 65, 40, 20 } }, chips = { 0, 2, 5, 6, 7, 8 },
    heroes = { "zeus", "prometheus", "poseidon" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 7, 5 },
    ver = {
        bomba = { 2, 2, 8, 12, 10, 2, 4, 0 },
        bon_time = { 2, 1, 6, 10, 10, 2, 4, 0 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = {
        { type = 11, num = 3, prize = { 1, 80 } },
        { type = 8, num = 35, param = 0, prize = { 3, 15000 } },
    },
})
level("level_5_basic_07", {
    mode = "normal", back = { "g_back_lab", 0 }, music = "music_level_3", man = 6,
    time = { 445, 45, 20, { 65, 40, 20 } }, chips = { 0, 1, 2, 6, 7, 8 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 7, 5 },
    ver = { kamen = { 2, 2, 6, 10, 12, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 3, num = 0, prize = { 0, 900 } }, { type = 9, num = 2, prize = { 4, 3 } } },
})
level("level_5_basic_08", {
    mode = "normal", back = { "g_back_poseidon", 0 }, music = "music_level_1", man = 6,
    time = { 445, 45, 20, { 65, 40, 20 } }, chips = { 1, 2, 3, 4, 5, 8 }, heroes = { "athena", "cyclop" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 6, 8 },
    ver = { bon_time = { 2, 1, 6, 10, 10, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 2, num = 2, prize = { 5, 2 } },
        { type = 8, num = 35, param = 3, prize = { 1, 80 } },
        { type = 13, num = 5500, optional = true, prize = { 5, 2 } },
    },
})
level("level_5_basic_09", {
    mode = "normal", back = { "g_back_meadow", 0 }, music = "music_level_2", man = 6,
    time = { 445, 45, 20, { 65, 40, 20 } }, chips = { 0, 1, 2, 3, 4, 8 },
    heroes = { "zeus", "prometheus", "heracles" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 7, 5 },
    ver = {
        moneta = { 1, 3, 1, 2, 10 },
        kamen = { 2, 2, 6, 10, 12, 2, 4, 0 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = { { type = 7, num = 3, prize = { 4, 3 } }, { type = 9, num = 2, prize = { 3, 15000 } } },
})
level("level_5_basic_10", {
    mode = "normal", back = { "g_back_lab", 0 }, music = "music_level_3", man = 6,
    time = { 295, 45, 20, { 65, 40, 20 } }, chips = { 0, 2, 3, 4, 6, 8 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 7, 5 },
    ver = {
        bomba = { 2, 2, 8, 12, 10, 2, 4, 0 },
        bon_time = { 2, 1, 6, 10, 10, 2, 4, 0 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = {
        { type = 11, num = 3, prize = { 3, 15000 } },
        { type = 10, num = 1, param = 0, prize = { 0, 900 } },
    },
})
level("level_5_basic_11", {
    mode = "normal", back = { "g_back_poseidon", 0 }, music = "music_level_1", man = 6,
    time = { 295, 45, 20, { 65, 40, 20 } }, chips = { 0, 1, 2, 5, 6, 8 }, heroes = { "zeus", "heracles" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 6, 5 },
    ver = { bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 3, num = 0, prize = { 1, 80 } },
        { type = 8, num = 40, param = 5, prize = { 5, 2 } },
        { type = 13, num = 5500, optional = true, prize = { 5, 2 } },
    },
})
level("level_5_reserve_01", {
    mode = "normal", back = { "g_back_meadow", 0 }, music = "music_level_2", man = 6,
    time = { 295, 45, 20, { 65, 40, 20 } }, chips = { 0, 1, 2, 3, 5, 7 },
    heroes = { "athena", "heracles", "poseidon" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 7, 5 },
    ver = { bon_time = { 2, 1, 6, 10, 10, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 1, num = 20, prize = { 0, 900 } }, { type = 13, num = 5000, prize = { 3, 15000 } } },
})
level("level_5_reserve_02", {
    mode = "normal", back = { "g_back_lab", 0 }, music = "music_level_3", man = 6,
    time = { 445, 45, 20, { 65, 40, 20 } }, chips = { 0, 1, 2, 4, 6, 7 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 7, 5 },
    ver = {
        cernaya_fishka = { 2, 4, 8, 12, 0, 0, 2, 3, 40, 1 },
        kamen = { 2, 2, 6, 10, 12, 2, 4, 0 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = {
        { type = 9, num = 2, prize = { 5, 2 } },
        { type = 8, num = 35, param = 1, prize = { 1, 80 } },
    },
})
level("level_5_reserve_03", {
    mode = "normal", back = { "g_back_poseidon", 0 }, music = "music_level_1", man = 6,
    time = { 295, 45, 20, { 65, 40, 20 } }, chips = { 0, 1, 2, 3, 6, 7 }, heroes = { "zeus", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 7, 3 },
    ver = { bon_time = { 2, 1, 6, 10, 10, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 1, num = 20, prize = { 4, 3 } },
        { type = 8, num = 35, param = 2, prize = { 0, 900 } },
        { type = 13, num = 5500, optional = true, prize = { 5, 2 } },
    },
})
level("level_5_reserve_04", {
    mode = "normal", back = { "g_back_meadow", 0 }, music = "music_level_2", man = 6,
    time = { 445, 45, 20, { 65, 40, 20 } }, chips = { 1, 2, 4, 5, 6, 8 }, heroes = { "zeus", "heracles", "cyclop" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 7, 5 },
    ver = { kamen = { 2, 2, 6, 10, 12, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 3, num = 0, prize = { 3, 15000 } }, { type = 9, num = 2, prize = { 1, 80 } } },
})
level("level_5_reserve_05", {
    mode = "normal", back = { "g_back_lab", 0 }, music = "music_level_3", man = 6,
    time = { 295, 45, 20, { 65, 40, 20 } }, chips = { 0, 1, 2, 3, 5, 8 }, heroes = { "heracles" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 7, 4 },
    ver = {
        bon_time = { 2, 1, 6, 10, 10, 2, 4, 0 },
        kombo = { 2, 1, 10, 15, 8, 2, 4, 0 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = {
        { type = 1, num = 20, prize = { 1, 80 } },
        { type = 8, num = 35, param = 5, prize = { 3, 15000 } },
    },
})
level("level_5_reserve_06", {
    mode = "bonus", back = { "g_back_bonus", 0 }, music = "music_bonus", man = 4,
    time = { 60 }, chips = { 0, 3, 4, 5 }, heroes = {},
    hints = { 6, 8 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 7, 5 },
    chests = true,
    ver = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 15 },
        sunduk = { 2, 3, 8, 12, 0, 2, 3, 25 },
    },
    tasks = { { type = 7, num = 13, optional = true, prize = { 1, 65 } } },
})
level("level_5_med_01", {
    mode = "med", back = { "g_back_meadow", 0 }, music = "music_level_3", man = 15,
    time = { 275, 45, 20, { 85, 55, 30 } }, chips = { 1, 2, 5, 7, 8 }, heroes = { "zeus", "heracles" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 7, 5 },
    med = { "odysseus", 0, { 7, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})
level("level_5_med_02", {
    mode = "med", back = { "g_back_lab", 0 }, music = "music_level_3", man = 15,
    time = { 275, 45, 20, { 85, 55, 30 } }, chips = { 1, 2, 3, 4, 5 }, heroes = { "zeus", "heracles" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 7, 5 },
    med = { "odysseus", 1, { 8, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})
level("level_5_med_03", {
    mode = "med", back = { "g_back_poseidon", 0 }, music = "music_level_3", man = 15,
    time = { 275, 45, 20, { 85, 55, 30 } }, chips = { 1, 2, 3, 5, 7 }, heroes = { "zeus", "heracles" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 7, 5 },
    med = { "odysseus", 2, { 7, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})
level("level_5_med_04", {
    mode = "med", back = { "g_back_meadow", 0 }, music = "music_level_3", man = 15,
    time = { 275, 45, 20, { 85, 55, 30 } }, chips = { 0, 1, 2, 5, 8 }, heroes = { "zeus", "heracles" },
    hints = { 1, 13 }, prizes = { man = 5, gold = 130 }, hint_wait = 7500, appear = { 1, 7, 5 },
    med = { "odysseus", 3, { 8, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})

-- Chapter 6: megamonoliths, coin bundles and deeper gold tiles.
level("level_6_basic_01", {
    mode = "normal", back = { "g_back_poseidon", 0 }, music = "music_level_1", man = 6,
    time = { 290, 44, 19, { 70, 43, 22 } }, chips = { 2, 3, 4, 5, 6, 7 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = {
        bomba = { 2, 2, 8, 12, 10, 2, 4, 0 },
        moneta = { 1, 3, 1, 2, 10 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = { { type = 11, num = 4, prize = { 1, 90 } }, { type = 7, num = 3, prize = { 5, 2 } } },
})
level("level_6_basic_02", {
    mode = "normal", back = { "g_back_ship", 0 }, music = "music_level_2", man = 6,
    time = { 290, 44, 19, { 70, 43, 22 } }, chips = { 0, 1, 2, 5, 7, 8 }, heroes = { "zeus", "poseidon" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = { kombo = { 2, 1, 10, 15, 8, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 3, num = 5, prize = { 0, 1000 } },
        { type = 13, num = 5500, prize = { 3, 15000 } },
        { type = 13, num = 6000, optional = true, prize = { 5, 2 } },
    },
})
level("level_6_basic_03", {
    mode = "normal", back = { "g_back_sea_boats_blue", 0 }, music = "music_level_3", man = 6,
    time = { 440, 44, 19, { 70, 43, 22 } }, chips = { 0, 1, 2, 3, 5, 7 },
    heroes = { "zeus", "prometheus", "poseidon" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = {
        bomba = { 2, 2, 8, 12, 10, 2, 4, 0 },
        kamen = { 2, 2, 6, 10, 12, 2, 4, 0 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = { { type = 9, num = 2, prize = { 5, 2 } }, { type = 11, num = 4, prize = { 4, 3 } } },
})
level("level_6_basic_04", {
    mode = "bonus", back = { "g_back_bonus", 0 }, music = "music_bonus", man = 4,
    time = { 60 }, chips = { 1, 3, 5, 7 }, heroes = {},
    hints = { 6, 8 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 6 },
    chests = true,
    ver = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 15 },
        sunduk = { 2, 3, 8, 12, 0, 2, 3, 25 },
    },
    tasks = { { type = 7, num = 14, optional = true, prize = { 1, 70 } } },
})
level("level_6_basic_05", {
    mode = "normal", back = { "g_back_ship", 0 }, music = "music_level_2", man = 6,
    time = { 440, 44, 19, { 70, 43, 22 } }, chips = { 0, 1, 2, 3, 4, 5 }, heroes = { "zeus", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = { kamen = { 2, 2, 6, 10, 12, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 5, num = 2, prize = { 3, 15000 } },
        { type = 9, num = 2, prize = { 1, 90 } },
        { type = 13, num = 6000, optional = true, prize = { 5, 2 } },
    },
})
level("level_6_basic_06", {
    mode = "puzzle", back = { "g_back_sea_boats_blue", 0 }, music = "music_level_3", man = 4,
    time = { 16 }, chips = { 1, 2, 6, 7 }, heroes = {},
    hints = { 10, 11 }, prizes = { man = 6, gold = 140 }, hint_wait = 10000, appear = { 1, 7, 5 },
    ver = {},
    tasks = {
        { type = 8, num = 6, param = 1, prize = { 0, 300 } },
        { type = 8, num = 6, param = 2, prize = { 1, 30 } },
        { type = 8, num = 6, param = 6, prize = { 5, 2 } },
    },
})
level("level_6_basic_07", {
    mode = "normal", back = { "g_back_poseidon", 0 }, music = "music_level_1", man = 6,
    time = { 290, 44, 19, { 70, 43, 22 } }, chips = { 0, 1, 2, 3, 5, 8 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 3 },
    ver = { pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 6, num = 3, prize = { 0, 1000 } }, { type = 1, num = 22, prize = { 5, 2 } } },
})
level("level_6_basic_08", {
    mode = "normal", back = { "g_back_ship", 0 }, music = "music_level_2", man = 6,
    time = { 440, 44, 19, { 70, 43, 22 } }, chips = { 0, 1, 2, 3, 4, 7 }, heroes = { "prometheus", "athena" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = { bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 5, num = 2, prize = { 5, 2 } },
        { type = 8, num = 38, param = 2, prize = { 1, 90 } },
        { type = 13, num = 6000, optional = true, prize = { 5, 2 } },
    },
})
level("level_6_basic_09", {
    mode = "normal", back = { "g_back_sea_boats_blue", 0 }, music = "music_level_3", man = 6,
    time = { 440, 44, 19, { 70, 43, 22 } }, chips = { 1, 2, 3, 5, 6, 7 }, heroes = { "zeus", "athena", "odysseus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = { kamen = { 2, 2, 6, 10, 12, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 9, num = 2, prize = { 4, 3 } },
        { type = 8, num = 38, param = 5, prize = { 0, 1000 } },
    },
})
level("level_6_basic_10", {
    mode = "normal", back = { "g_back_poseidon", 0 }, music = "music_level_1", man = 6,
    time = { 290, 44, 19, { 70, 43, 22 } }, chips = { 1, 2, 3, 4, 5, 7 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 7 },
    ver = { pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 6, num = 3, prize = { 3, 15000 } },
        { type = 10, num = 1, param = 0, prize = { 1, 90 } },
    },
})
level("level_6_basic_11", {
    mode = "normal", back = { "g_back_ship", 0 }, music = "music_level_2", man = 6,
    time = { 440, 44, 19, { 70, 43, 22 } }, chips = { 0, 2, 3, 4, 6, 8 }, heroes = { "zeus", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = { bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 5, num = 2, prize = { 1, 90 } },
        { type = 8, num = 43, param = 6, prize = { 5, 2 } },
        { type = 13, num = 6000, optional = true, prize = { 5, 2 } },
    },
})
level("level_6_basic_12", {
    mode = "normal", back = { "g_back_sea_boats_blue", 0 }, music = "music_level_3", man = 6,
    time = { 440, 44, 19, { 70, 43, 22 } }, chips = { 0, 1, 3, 4, 5, 8 },
    heroes = { "cyclop", "heracles", "athena" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = { kamen = { 2, 2, 6, 10, 12, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 9, num = 2, prize = { 0, 1000 } }, { type = 3, num = 5, prize = { 5, 2 } } },
})
level("level_6_reserve_01", {
    mode = "normal", back = { "g_back_poseidon", 0 }, music = "music_level_1", man = 6,
    time = { 440, 44, 19, { 70, 43, 22 } }, chips = { 1, 2, 4, 5, 6, 8 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = { pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 6, num = 3, prize = { 5, 2 } }, { type = 2, num = 2, prize = { 4, 3 } } },
})
level("level_6_reserve_02", {
    mode = "normal", back = { "g_back_ship", 0 }, music = "music_level_2", man = 6,
    time = { 440, 44, 19, { 70, 43, 22 } }, chips = { 0, 1, 2, 5, 6, 7 }, heroes = { "zeus", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 6, 5 },
    ver = { bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 5, num = 2, prize = { 4, 3 } },
        { type = 8, num = 38, param = 2, prize = { 0, 1000 } },
        { type = 13, num = 6000, optional = true, prize = { 5, 2 } },
    },
})
level("level_6_reserve_03", {
    mode = "normal", back = { "g_back_sea_boats_blue", 0 }, music = "music_level_3", man = 6,
    time = { 440, 44, 19, { 70, 43, 22 } }, chips = { 0, 1, 2, 4, 5, 8 }, heroes = { "zeus", "cyclop", "heracles" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = { kamen = { 2, 2, 6, 10, 12, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 9, num = 2, prize = { 3, 15000 } }, { type = 5, num = 2, prize = { 1, 90 } } },
})
level("level_6_reserve_04", {
    mode = "normal", back = { "g_back_poseidon", 0 }, music = "music_level_1", man = 6,
    time = { 290, 44, 19, { 70, 43, 22 } }, chips = { 3, 4, 5, 6, 7, 8 }, heroes = { "athena" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = {
        moneta = { 1, 3, 1, 2, 10 },
        pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = { { type = 6, num = 3, prize = { 1, 90 } }, { type = 7, num = 3, prize = { 0, 1000 } } },
})
level("level_6_reserve_05", {
    mode = "normal", back = { "g_back_ship", 0 }, music = "music_level_2", man = 6,
    time = { 440, 44, 19, { 70, 43, 22 } }, chips = { 1, 2, 4, 5, 7, 8 }, heroes = { "zeus", "odysseus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 3 },
    ver = { kombo = { 2, 1, 10, 15, 8, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 5, num = 2, prize = { 0, 1000 } },
        { type = 13, num = 5500, prize = { 4, 3 } },
        { type = 13, num = 6000, optional = true, prize = { 5, 2 } },
    },
})
level("level_6_reserve_06", {
    mode = "bonus", back = { "g_back_bonus", 0 }, music = "music_bonus", man = 4,
    time = { 60 }, chips = { 0, 1, 2, 8 }, heroes = {},
    hints = { 6, 8 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 5 },
    chests = true,
    ver = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 15 },
        sunduk = { 2, 3, 8, 12, 0, 2, 3, 25 },
    },
    tasks = { { type = 7, num = 14, optional = true, prize = { 1, 70 } } },
})
level("level_6_med_01", {
    mode = "med", back = { "g_back_poseidon", 0 }, music = "music_level_3", man = 16,
    time = { 270, 45, 20, { 90, 58, 32 } }, chips = { 2, 4, 6, 7, 8 }, heroes = { "zeus", "odysseus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 5 },
    med = { "aphrodite", 0, { 7, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})
level("level_6_med_02", {
    mode = "med", back = { "g_back_ship", 0 }, music = "music_level_3", man = 16,
    time = { 270, 45, 20, { 90, 58, 32 } }, chips = { 0, 2, 5, 7, 8 }, heroes = { "zeus", "odysseus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 5 },
    med = { "aphrodite", 1, { 8, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})
level("level_6_med_03", {
    mode = "med", back = { "g_back_sea_boats_blue", 0 }, music = "music_level_3", man = 16,
    time = { 270, 45, 20, { 90, 58, 32 } }, chips = { 1, 2, 3, 5, 7 }, heroes = { "zeus", "odysseus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 5 },
    med = { "aphrodite", 2, { 7, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})
level("level_6_med_04", {
    mode = "med", back = { "g_back_poseidon", 0 }, music = "music_level_3", man = 16,
    time = { 270, 45, 20, { 90, 58, 32 } }, chips = { 2, 3, 4, 6, 7 }, heroes = { "zeus", "odysseus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 5 },
    med = { "aphrodite", 3, { 8, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})
level("level_6_med_05", {
    mode = "med", back = { "g_back_ship", 0 }, music = "music_level_3", man = 16,
    time = { 270, 45, 20, { 90, 58, 32 } }, chips = { 0, 2, 3, 5, 7 }, heroes = { "zeus", "odysseus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 140 }, hint_wait = 8000, appear = { 1, 7, 5 },
    med = { "aphrodite", 4, { 7, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})

-- Chapter 7: the last chapter: every element, six colours.
level("level_7_basic_01", {
    mode = "normal", back = { "g_back_zeus_night", 0 }, music = "music_level_2", man = 7,
    time = { 285, 43, 18, { 75, 46, 24 } }, chips = { 0, 1, 2, 4, 5, 6 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = { pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 1, num = 24, prize = { 1, 100 } }, { type = 6, num = 3, prize = { 0, 1100 } } },
})
level("level_7_basic_02", {
    mode = "normal", back = { "g_back_zeus_day", 0 }, music = "music_level_3", man = 7,
    time = { 285, 43, 18, { 75, 46, 24 } }, chips = { 0, 2, 3, 4, 6, 8 }, heroes = { "zeus", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = { bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 13, num = 6000, prize = { 5, 2 } },
        { type = 8, num = 41, param = 3, prize = { 3, 15000 } },
        { type = 13, num = 6500, optional = true, prize = { 5, 2 } },
    },
})
level("level_7_basic_03", {
    mode = "bonus", back = { "g_back_bonus", 0 }, music = "music_bonus", man = 5,
    time = { 60 }, chips = { 2, 3, 6, 8 }, heroes = {},
    hints = { 6, 8 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 7, 5 },
    chests = true,
    ver = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 15 },
        sunduk = { 2, 3, 8, 12, 0, 2, 3, 25 },
    },
    tasks = { { type = 7, num = 15, optional = true, prize = { 1, 75 } } },
})
level("level_7_basic_04", {
    mode = "normal", back = { "g_back_pompeii", 0 }, music = "music_level_2", man = 7,
    time = { 435, 43, 18, { 75, 46, 24 } }, chips = { 1, 2, 3, 4, 6, 7 }, heroes = { "heracles" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = { moneta = { 1, 3, 1, 2, 10 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 7, num = 3, prize = { 4, 3 } }, { type = 2, num = 2, prize = { 3, 15000 } } },
})
level("level_7_basic_05", {
    mode = "puzzle", back = { "g_back_zeus_night", 0 }, music = "music_level_3", man = 5,
    time = { 16 }, chips = { 1, 5, 6, 7 }, heroes = {},
    hints = { 10, 11 }, prizes = { man = 6, gold = 150 }, hint_wait = 10000, appear = { 1, 7, 5 },
    ver = {},
    tasks = {
        { type = 8, num = 6, param = 1, prize = { 0, 300 } },
        { type = 8, num = 6, param = 5, prize = { 1, 30 } },
        { type = 8, num = 6, param = 6, prize = { 5, 2 } },
    },
})
level("level_7_basic_06", {
    mode = "normal", back = { "g_back_zeus_day", 0 }, music = "music_level_1", man = 7,
    time = { 435, 43, 18, { 75, 46, 24 } }, chips = { 0, 1, 2, 4, 6, 7 },
    heroes = { "zeus", "odysseus", "heracles" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = { bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 3, num = 5, prize = { 1, 100 } }, { type = 5, num = 2, prize = { 0, 1100 } } },
})
level("level_7_basic_07", {
    mode = "normal", back = { "g_back_ship", 0 }, music = "music_level_2", man = 7,
    time = { 285, 43, 18, { 75, 46, 24 } }, chips = { 0, 1, 2, 3, 4, 8 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 6, 5 },
    ver = {
        moneta = { 1, 3, 1, 2, 10 },
        pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = { { type = 6, num = 3, prize = { 0, 1100 } }, { type = 7, num = 3, prize = { 5, 2 } } },
})
level("level_7_basic_08", {
    mode = "normal", back = { "g_back_pompeii", 0 }, music = "music_level_3", man = 7,
    time = { 285, 43, 18, { 75, 46, 24 } }, chips = { 0, 2, 3, 4, 5, 6 }, heroes = { "poseidon", "athena" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = {
        bomba = { 2, 2, 8, 12, 10, 2, 4, 0 },
        kombo = { 2, 1, 10, 15, 8, 2, 4, 0 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = {
        { type = 11, num = 4, prize = { 5, 2 } },
        { type = 8, num = 41, param = 3, prize = { 0, 1100 } },
        { type = 13, num = 6500, optional = true, prize = { 5, 2 } },
    },
})
level("level_7_basic_09", {
    mode = "normal", back = { "g_back_zeus_night", 0 }, music = "music_level_1", man = 7,
    time = { 285, 43, 18, { 75, 46, 24 } }, chips = { 0, 1, 2, 3, 6, 8 },
    heroes = { "zeus", "athena", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = {
        bomba = { 2, 2, 8, 12, 10, 2, 4, 0 },
        bon_time = { 2, 1, 6, 10, 10, 2, 4, 0 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = { { type = 3, num = 5, prize = { 4, 3 } }, { type = 11, num = 4, prize = { 1, 100 } } },
})
level("level_7_basic_10", {
    mode = "normal", back = { "g_back_zeus_day", 0 }, music = "music_level_2", man = 7,
    time = { 285, 43, 18, { 75, 46, 24 } }, chips = { 1, 2, 3, 4, 6, 7 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 5, 3 },
    ver = { cernaya_fishka = { 2, 4, 8, 12, 0, 0, 2, 3, 40, 1 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 1, num = 24, prize = { 3, 15000 } },
        { type = 10, num = 1, param = 0, prize = { 0, 1100 } },
    },
})
level("level_7_basic_11", {
    mode = "normal", back = { "g_back_ship", 0 }, music = "music_level_3", man = 7,
    time = { 435, 43, 18, { 75, 46, 24 } }, chips = { 0, 2, 3, 4, 6, 8 }, heroes = { "zeus", "aphrodite" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 6, 8 },
    ver = {
        kamen = { 2, 2, 6, 10, 12, 2, 4, 0 },
        kombo = { 2, 1, 10, 15, 8, 2, 4, 0 },
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 },
    },
    tasks = {
        { type = 9, num = 2, prize = { 1, 100 } },
        { type = 8, num = 46, param = 8, prize = { 5, 2 } },
        { type = 13, num = 6500, optional = true, prize = { 5, 2 } },
    },
})
level("level_7_basic_12", {
    mode = "normal", back = { "g_back_pompeii", 0 }, music = "music_level_1", man = 7,
    time = { 435, 43, 18, { 75, 46, 24 } }, chips = { 0, 4, 5, 6, 7, 8 },
    heroes = { "odysseus", "aphrodite", "prometheus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = { bon_time = { 2, 1, 6, 10, 10, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 5, num = 2, prize = { 0, 1100 } }, { type = 13, num = 6000, prize = { 4, 3 } } },
})
level("level_7_reserve_01", {
    mode = "normal", back = { "g_back_zeus_night", 0 }, music = "music_level_2", man = 7,
    time = { 435, 43, 18, { 75, 46, 24 } }, chips = { 0, 2, 3, 5, 7, 8 }, heroes = { "zeus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 6, 4 },
    ver = { bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 2, num = 2, prize = { 5, 2 } }, { type = 1, num = 24, prize = { 4, 3 } } },
})
level("level_7_reserve_02", {
    mode = "normal", back = { "g_back_zeus_day", 0 }, music = "music_level_3", man = 7,
    time = { 285, 43, 18, { 75, 46, 24 } }, chips = { 0, 2, 3, 4, 5, 8 }, heroes = { "zeus", "poseidon" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 7, 5 },
    ver = { bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 1, num = 24, prize = { 4, 3 } },
        { type = 8, num = 41, param = 3, prize = { 5, 2 } },
        { type = 13, num = 6500, optional = true, prize = { 5, 2 } },
    },
})
level("level_7_reserve_03", {
    mode = "normal", back = { "g_back_ship", 0 }, music = "music_level_1", man = 7,
    time = { 435, 43, 18, { 75, 46, 24 } }, chips = { 0, 1, 2, 4, 5, 6 },
    heroes = { "zeus", "aphrodite", "cyclop" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 6, 8 },
    ver = { kamen = { 2, 2, 6, 10, 12, 2, 4, 0 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 9, num = 2, prize = { 3, 15000 } },
        { type = 8, num = 46, param = 4, prize = { 0, 1100 } },
    },
})
level("level_7_reserve_04", {
    mode = "normal", back = { "g_back_pompeii", 0 }, music = "music_level_2", man = 7,
    time = { 285, 43, 18, { 75, 46, 24 } }, chips = { 0, 3, 4, 5, 6, 7 }, heroes = { "prometheus" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 6, 5 },
    ver = { pero = { 2, 2, 6, 10, 0, 0, 2, 3, 30, 1 }, bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = { { type = 1, num = 24, prize = { 1, 100 } }, { type = 6, num = 3, prize = { 0, 1100 } } },
})
level("level_7_reserve_05", {
    mode = "normal", back = { "g_back_zeus_night", 0 }, music = "music_level_3", man = 7,
    time = { 285, 43, 18, { 75, 46, 24 } }, chips = { 0, 1, 2, 3, 5, 7 }, heroes = { "zeus", "poseidon" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 4, 5 },
    ver = { bon_global = { 2, 1, 10, 16, 0, 2, 3, 12 } },
    tasks = {
        { type = 13, num = 6000, prize = { 5, 2 } },
        { type = 8, num = 41, param = 7, prize = { 3, 15000 } },
        { type = 13, num = 6500, optional = true, prize = { 5, 2 } },
    },
})
level("level_7_reserve_06", {
    mode = "bonus", back = { "g_back_bonus", 0 }, music = "music_bonus", man = 5,
    time = { 60 }, chips = { 1, 2, 4, 7 }, heroes = {},
    hints = { 6, 8 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 7, 3 },
    chests = true,
    ver = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 15 },
        sunduk = { 2, 3, 8, 12, 0, 2, 3, 25 },
    },
    tasks = { { type = 7, num = 15, optional = true, prize = { 1, 75 } } },
})
level("level_7_med_01", {
    mode = "med", back = { "g_back_ship", 0 }, music = "music_level_3", man = 18,
    time = { 265, 45, 20, { 95, 61, 34 } }, chips = { 2, 3, 4, 6, 7 }, heroes = { "zeus", "aphrodite" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 7, 5 },
    med = { "player", 0, { 7, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})
level("level_7_med_02", {
    mode = "med", back = { "g_back_pompeii", 0 }, music = "music_level_3", man = 18,
    time = { 265, 45, 20, { 95, 61, 34 } }, chips = { 2, 5, 6, 7, 8 }, heroes = { "zeus", "aphrodite" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 7, 5 },
    med = { "player", 1, { 8, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})
level("level_7_med_03", {
    mode = "med", back = { "g_back_zeus_night", 0 }, music = "music_level_3", man = 18,
    time = { 265, 45, 20, { 95, 61, 34 } }, chips = { 1, 2, 5, 6, 7 }, heroes = { "zeus", "aphrodite" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 7, 5 },
    med = { "player", 2, { 7, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})
level("level_7_med_04", {
    mode = "med", back = { "g_back_zeus_day", 0 }, music = "music_level_3", man = 18,
    time = { 265, 45, 20, { 95, 61, 34 } }, chips = { 2, 3, 4, 6, 7 }, heroes = { "zeus", "aphrodite" },
    hints = { 1, 13 }, prizes = { man = 6, gold = 150 }, hint_wait = 8000, appear = { 1, 7, 5 },
    med = { "player", 3, { 8, 0 } },
    ver = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    tasks = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
})

-- The extra bonus levels of chapters 1 to 7 (their mode, background, music,
-- men, timer, tasks, hints and prizes are with chapter 0's rows).
field("level_extra_bonus_01", {
    chips = { 0, 5, 7, 8 }, hint_wait = 8000, appear = { 1, 7, 5 }, chests = true,
    ver = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 15 },
        sunduk = { 2, 3, 8, 12, 0, 2, 3, 25 },
    },
})
field("level_extra_bonus_02", {
    chips = { 0, 1, 6, 7 }, hint_wait = 8000, appear = { 1, 7, 5 }, chests = true,
    ver = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 15 },
        sunduk = { 2, 3, 8, 12, 0, 2, 3, 25 },
    },
})
field("level_extra_bonus_03", {
    chips = { 1, 2, 5, 8 }, hint_wait = 8000, appear = { 1, 7, 5 }, chests = true,
    ver = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 15 },
        sunduk = { 2, 3, 8, 12, 0, 2, 3, 25 },
    },
})
