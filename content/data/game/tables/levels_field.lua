-- The field of each level: where cell (0, 0) lies on the screen, the chip
-- colours (number and skins), and the refill schedules. A schedule is
-- { phases, most on the field, then per phase min refills, max refills
-- (exclusive), weight }; "cernaya_fishka" and "pero" have four numbers per
-- phase (min, max, chance in percent, tries per refill). A chip colour
-- without a schedule always comes with weight 100; "bon_global" stands for
-- all five bonus patterns.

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
        sunduk = { 2, 1, 8, 12, 0, 2, 3, 25 },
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
        sunduk = { 2, 2, 6, 10, 0, 2, 3, 25 },
    },
    level_0_med_01 = {
        bon_time = { 2, 1, 8, 12, 0, 2, 4, 15 },
        bomba = { 2, 1, 10, 15, 0, 3, 5, 10 },
        kamen = { 2, 2, 6, 10, 0, 1, 2, 20 },
    },
    level_extra_bonus_chapter0_01 = {
        moneta = { 1, 10, 1, 2, 30 },
        sunduk = { 2, 2, 6, 10, 0, 2, 3, 25 },
    },
    level_extra_bonus_chapter0_02 = {
        moneta = { 1, 8, 1, 2, 25 },
        moneta_svyazka = { 1, 3, 1, 2, 10 },
        bon_vse = { 2, 1, 10, 14, 0, 2, 3, 10 },
    },
}
