-- The field of each level: where cell (0, 0) lies on the screen, the chip
-- colours (number and skins), and the refill schedules. A schedule is
-- { phases, most on the field, then per phase min refills, max refills
-- (exclusive), weight }; "cernaya_fishka" and "pero" have four numbers per
-- phase (min, max, chance in percent, tries per refill). A chip colour
-- without a schedule always comes with weight 100; "bon_global" stands for
-- all five bonus patterns. A bonus level brings chests into the last three
-- cells of a refill while fewer than three stand on the field: its "sunduk"
-- allows three at least, or those cells stay empty.

-- Pauses of the field's idle effects, in milliseconds: the random chip
-- blink (from, to) and the gold-tile hint wave.
g_interface.effect_chip_flash_time = { 4000, 9000 }
g_interface.tip_tile_wavepause = { 12000 }

levels_startxy = {
    level_0_basic_01 = { 107, 58 },
    level_0_basic_02 = { 107, 58 },
    level_0_basic_03 = { 107, 58 },
    level_0_basic_04 = { 107, 58 },
    level_0_basic_05 = { 107, 58 },
    level_0_basic_06 = { 107, 58 },
    level_0_reserve_01 = { 107, 58 },
    level_0_reserve_02 = { 107, 58 },
    level_0_reserve_03 = { 107, 58 },
    level_0_med_01 = { 107, 58 },
    level_0_prizes_01 = { 107, 58 },
    level_extra_bonus_chapter0_01 = { 107, 58 },
    level_extra_bonus_chapter0_02 = { 107, 58 },
}

levels_chips = {
    level_0_basic_01 = { num = 5, skin = { 0, 1, 2, 3, 4 } },
    level_0_basic_02 = { num = 5, skin = { 0, 1, 2, 3, 5 } },
    level_0_basic_03 = { num = 5, skin = { 1, 2, 3, 4, 6 } },
    level_0_basic_04 = { num = 4, skin = { 1, 2, 4, 6 } },
    level_0_basic_05 = { num = 5, skin = { 0, 2, 3, 4, 7 } },
    level_0_basic_06 = { num = 4, skin = { 0, 2, 3, 5 } },
    level_0_reserve_01 = { num = 5, skin = { 0, 1, 3, 5, 8 } },
    level_0_reserve_02 = { num = 4, skin = { 0, 1, 2, 4 } },
    level_0_reserve_03 = { num = 4, skin = { 2, 3, 5, 6 } },
    level_0_med_01 = { num = 5, skin = { 0, 1, 2, 3, 5 } },
    level_0_prizes_01 = { num = 5, skin = { 0, 1, 2, 3, 4 } },
    level_extra_bonus_chapter0_01 = { num = 4, skin = { 0, 2, 4, 6 } },
    level_extra_bonus_chapter0_02 = { num = 4, skin = { 1, 3, 5, 7 } },
}

levels_ver = {
    level_0_basic_01 = {
        el_4 = { 2, 20, 4, 7, 60, 2, 4, 100 },
        bon_global = { 2, 1, 12, 18, 0, 2, 3, 15 },
        moneta = { 1, 2, 1, 2, 8 },
    },
    -- Gold tiles to clear; feathers now and then.
    level_0_basic_02 = {
        bon_global = { 2, 1, 10, 16, 0, 2, 3, 15 },
        pero = { 2, 2, 6, 10, 0, 0, 2, 3, 40, 1 },
    },
    -- Locks and monoliths; stones fall in now and then.
    level_0_basic_03 = {
        kamen = { 2, 2, 8, 12, 0, 1, 2, 15 },
        bomba = { 2, 1, 10, 14, 0, 2, 3, 10 },
    },
    level_0_basic_04 = {
        moneta = { 1, 8, 1, 2, 30 },
        moneta_svyazka = { 2, 2, 4, 8, 0, 1, 2, 20 },
        sunduk = { 2, 3, 8, 12, 0, 2, 3, 25 },
    },
    -- Keys and doors; bombs to open the way.
    level_0_basic_05 = {
        bomba = { 2, 2, 6, 10, 0, 2, 3, 15 },
        mega_bomba = { 2, 1, 14, 20, 0, 1, 2, 10 },
    },
    -- Nothing falls into a puzzle.
    level_0_basic_06 = {},
    -- Black chips spread; stones get in the way.
    level_0_reserve_01 = {
        cernaya_fishka = { 2, 6, 6, 10, 0, 0, 2, 3, 50, 1 },
        kamen = { 1, 2, 1, 2, 5 },
        bon_u_d = { 2, 1, 8, 12, 0, 2, 3, 20 },
    },
    -- Triggers open the field; combo elements turn up.
    level_0_reserve_02 = {
        kombo = { 2, 1, 10, 15, 0, 2, 3, 10 },
        bon_krest = { 2, 1, 12, 16, 0, 2, 3, 10 },
    },
    level_0_reserve_03 = {
        moneta = { 1, 10, 1, 2, 35 },
        bon_time = { 2, 2, 3, 6, 0, 1, 2, 20 },
        sunduk = { 2, 3, 6, 10, 0, 2, 3, 25 },
    },
    level_0_med_01 = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    -- Triggers, a key and its doors, a chest; chips only fall in.
    level_0_prizes_01 = {},
    level_extra_bonus_chapter0_01 = {
        moneta = { 1, 10, 1, 2, 30 },
        sunduk = { 2, 3, 6, 10, 0, 2, 3, 25 },
    },
    level_extra_bonus_chapter0_02 = {
        moneta = { 1, 8, 1, 2, 25 },
        moneta_svyazka = { 1, 3, 1, 2, 10 },
        bon_vse = { 2, 1, 10, 14, 0, 2, 3, 10 },
        sunduk = { 1, 3, 1, 2, 25 },
    },
}

-- Scores of the field, multiplied by the combo: a chain by its length
-- (entry links + 1, up to 15), and what its links and strikes add.
g_interface.score_chain = { 0, 0, 0, 30, 45, 60, 80, 100, 125, 150, 180, 210, 250, 300, 360 }
g_interface.score_chain_bonus = 20
g_interface.score_chain_tile = 10
g_interface.score_lock = 15
g_interface.score_flying_bomb = 10
g_interface.score_element_combo = 15
g_interface.score_blackchip = 20
g_interface.score_monolith = 25
g_interface.score_megamonolith = 60
-- The no-moves sequence: the pause before its text, then before the chips
-- are replaced (ms).
g_interface.nomoves_pause_1 = 1500
g_interface.nomoves_pause_2 = 1500
-- Task tips: how often (ms) and from how few objects left they show.
g_interface.tip_monolith_time = 20000
g_interface.tip_monolith_num = 3
g_interface.tip_chest_time = 20000
g_interface.tip_chest_num = 3
g_interface.tip_stone_time = 20000
g_interface.tip_stone_num = 3

-- Coins thrown onto the field wait this long (from, to; ms) before they
-- fly in, so that they come one after another.
g_interface.coin_fly_pause = { 100, 700 }

-- Prizes of the chests that fall in during play: { weight, min, max } for
-- score, gold, phoenix ("spec"), time and coins.
local falling_chest = {
    score = { 40, 100, 250 }, gold = { 40, 10, 25 }, spec = { 5, 1, 2 }, time = { 0, 0, 0 }, coins = { 15, 2, 5 },
}
levels_chests = {
    level_0_basic_04 = falling_chest,
    level_0_reserve_03 = falling_chest,
    level_0_prizes_01 = falling_chest,
    level_extra_bonus_chapter0_01 = falling_chest,
    level_extra_bonus_chapter0_02 = falling_chest,
}

-- How long (ms) the field waits quietly before it shows a chain as a hint.
levels_hints_time = {
    level_0_basic_01 = 5000,
    level_0_basic_02 = 6000,
    level_0_basic_03 = 7000,
    level_0_basic_04 = 7000,
    level_0_basic_05 = 8000,
    level_0_basic_06 = 10000,
    level_0_reserve_01 = 8000,
    level_0_reserve_02 = 8000,
    level_0_reserve_03 = 8000,
    level_0_med_01 = 8000,
    level_0_prizes_01 = 8000,
    level_extra_bonus_chapter0_01 = 8000,
    level_extra_bonus_chapter0_02 = 8000,
}
