-- The field's looks. How each level's field comes into view and leaves it: the seed cells of
-- the wave ({ count, x1, y1, x2, y2, ... } as the first element of the
-- level's list), and the milliseconds between two rings of the wave.

levels_fieldappear = {
    time_do_poyavlenie_tile = 45,
    level_0_basic_01 = { { 1, 7, 5 } },
    level_0_basic_02 = { { 2, 3, 5, 12, 5 } },
    level_0_basic_03 = { { 1, 8, 5 } },
    level_0_basic_04 = { { 2, 7, 2, 8, 8 } },
    level_0_basic_05 = { { 1, 7, 5 } },
    level_0_basic_06 = { { 1, 7, 5 } },
    level_0_med_01 = { { 1, 7, 5 } },
    level_0_prizes_01 = { { 1, 7, 5 } },
    level_0_reserve_01 = { { 2, 2, 5, 12, 5 } },
    level_0_reserve_02 = { { 1, 8, 5 } },
    level_0_reserve_03 = { { 1, 7, 5 } },
    level_extra_bonus_chapter0_01 = { { 2, 1, 5, 13, 5 } },
    level_extra_bonus_chapter0_02 = { { 1, 7, 5 } },
}

-- Hints of the gold tiles left: with a tile task open, the pause until the
-- next wave while more tiles than each count are left; the flash of all of
-- them, and its pause, once that many or fewer are left.
g_interface.tip_tile_num = { 30, 15, 6 }
g_interface.tip_tile_wavepause[2] = 9000
g_interface.tip_tile_wavepause[3] = 6000
g_interface.tip_tile_flash_time = 4000
g_interface.tip_tile_flashnum = 6
