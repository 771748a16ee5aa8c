-- The level screen's panels: the timer's column and clock, the counting of
-- score and gold, the flights to the counters, the task slots' places, the
-- end-of-level prizes; then the time budgets and tasks of the levels.

local gi = g_interface

-- Level time by difficulty (easy, normal, hard), a factor of `ttime`.
gi.dif = { 1.2, 1.0, 0.8 }

-- The time column: its top-left point and height, the rank marks (moved
-- down by the share of the column their rank leaves), the rise at the
-- start of play, the darkening and the low-time warning.
gi.timer_back_pos = { 888, 60 }
gi.timer_height = 300
gi.timer_mastertime_init_pos = { 882, 60 }
gi.timer_experttime_init_pos = { 882, 60 }
gi.timer_rise_time = 1500
gi.fill_active_dark_k = 0.45
gi.fill_active_dark_per = 25
gi.timer_warning_time = 15000
gi.timer_warning_sound_time = 2000
gi.timer_puzzle_time = 8
-- The clock slows a little when the time runs low.
gi.timer_green_per = 50
gi.timer_red_per = 20
gi.timer_green_mult = 0.9
gi.timer_red_mult = 0.8
-- Added time pours in ten times faster than the clock runs.
gi.timer_add_time_k = 10

-- Bubbles rising in the column.
gi.num_timer_bubbles = 6
gi.timer_bubbles_time = { 500, 1600 }
gi.bubble_start_x = { 894, 922 }
gi.bubble_start_y = 356
gi.bubble_end_y = 64

-- Where flights land: the gold coin and the column's top.
gi.timer_pos_gold = { 894, 443 }
gi.timer_pos_time = { 908, 60 }

-- Counting into the shown values: a step every so many ms.
gi.need_num_score_time = 20
gi.need_num_score_d = 10
gi.need_num_gold_time = 40
gi.need_num_gold_d = 1

-- Gold carried by what flies, flight speeds by length, the field's time.
gi.gold_tile = 1
gi.gold_gem = 10
gi.gold_coin = 5
gi.gold_bunch = 20
gi.gold_phoenix = 15
gi.tile_fly_pause_len = { 100, 700 }
gi.tile_fly_pause_k = { 1.6, 0.8 }
gi.time_gamefield = 5000
gi.dpos_chest_prize_text = { 0, -24 }

-- The time bonus of a won level: every `bonus_time_score` ms left (by
-- difficulty) pays `bonus_time_score_d` gold, counted over the nominal time.
gi.bonus_time_score = { 800, 1000, 1200 }
gi.bonus_time_score_d = 5
gi.bonus_nominal_time = 3000
-- End-of-level prizes: a share of the score by difficulty, gold per chest.
gi.score_prize_k = { 0.05, 0.04, 0.03 }
gi.chest_prize_k = 10

-- Task slots: off screen, shown at the bar, opened over the board.
for i = 1, 4 do
    local y = 480 + (i - 1) * 68
    gi["pos_task_slot_hide_" .. i] = { 1040, y }
    gi["pos_task_slot_show_" .. i] = { 868, y }
    gi["pos_task_slot_open_" .. i] = { 720, y }
end
-- A won task's prize rises beside its slot, over the board's edge, so the
-- text covers neither the task it pays for nor the ones below.
gi.dpos_task_slot_coins = { -84, 24 }
gi.dpos_task_complete_effect = { 28, 24 }

-- Level time in seconds (turns in a puzzle level), the shares of it that
-- keep the first and second rank, and the rank prizes in gold.
levels_timer = levels_timer or {}
for id, row in pairs({
    level_0_med_01 = { ttime = 240, rank_expert_per = 45, rank_master_per = 20, rank_prize_gold = { 60, 40, 20 } },
    level_0_prizes_01 = { ttime = 300, rank_expert_per = 45, rank_master_per = 20, rank_prize_gold = { 60, 40, 20 } },
    level_0_basic_01 = { ttime = 180, rank_expert_per = 50, rank_master_per = 25, rank_prize_gold = { 50, 30, 15 } },
    level_0_basic_02 = { ttime = 200, rank_expert_per = 50, rank_master_per = 25, rank_prize_gold = { 50, 30, 15 } },
    level_0_basic_03 = { ttime = 210, rank_expert_per = 45, rank_master_per = 20, rank_prize_gold = { 55, 35, 15 } },
    level_0_basic_04 = { ttime = 60 },
    level_0_basic_05 = { ttime = 220, rank_expert_per = 45, rank_master_per = 20, rank_prize_gold = { 60, 40, 20 } },
    level_0_basic_06 = { ttime = 12 },
    level_0_reserve_01 = { ttime = 200, rank_expert_per = 50, rank_master_per = 25, rank_prize_gold = { 50, 30, 15 } },
    level_0_reserve_02 = { ttime = 220, rank_expert_per = 45, rank_master_per = 20, rank_prize_gold = { 55, 35, 15 } },
    level_0_reserve_03 = { ttime = 60 },
    level_extra_bonus_chapter0_01 = { ttime = 60 },
    level_extra_bonus_chapter0_02 = { ttime = 60 },
    level_extra_bonus_01 = { ttime = 75 },
    level_extra_bonus_02 = { ttime = 75 },
    level_extra_bonus_03 = { ttime = 75 },
}) do
    levels_timer[id] = row
end

-- Tasks: type, number (0: all of the level), chip colour or hero index,
-- optional, and the prize {kind, amount}. Kinds: 0 score, 1 gold,
-- 2 phoenix, 3 time (ms), 4 coins, 5 settlers.
levels_task = levels_task or {}
for id, row in pairs({
    level_0_basic_01 = {
        { type = 8, num = 30, param = 0, prize = { 1, 40 } },
        { type = 13, num = 3000, prize = { 3, 15000 } },
        { type = 7, num = 5, optional = true, prize = { 5, 2 } },
    },
    level_0_basic_02 = {
        { type = 1, num = 0, prize = { 1, 60 } },
        { type = 8, num = 40, param = 2, prize = { 0, 500 } },
    },
    -- Its board has no tiles: the task is its monoliths.
    level_0_basic_03 = {
        { type = 3, num = 0, prize = { 1, 60 } },
        { type = 13, num = 5000, prize = { 4, 5 } },
    },
    level_0_basic_04 = {
        { type = 5, num = 3, optional = true, prize = { 1, 50 } },
    },
    -- Neither tiles nor gems here: its bombs, and chips of one colour.
    level_0_basic_05 = {
        { type = 11, num = 3, prize = { 1, 80 } },
        { type = 8, num = 35, param = 4, prize = { 5, 2 } },
    },
    -- A puzzle never refills: no more than its board places of each colour.
    level_0_basic_06 = {
        { type = 8, num = 9, param = 0, prize = { 0, 300 } },
        { type = 8, num = 9, param = 2, prize = { 1, 30 } },
    },
    level_0_reserve_01 = {
        { type = 8, num = 40, param = 1, prize = { 1, 40 } },
    },
    level_0_reserve_02 = {
        { type = 13, num = 4000, prize = { 3, 15000 } },
    },
    level_0_reserve_03 = {
        { type = 7, num = 10, optional = true, prize = { 1, 50 } },
    },
    level_0_med_01 = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
    level_0_prizes_01 = { { type = 0, num = 0, param = 0, prize = { 0, 0 } } },
    level_extra_bonus_chapter0_01 = {},
    level_extra_bonus_chapter0_02 = {},
    level_extra_bonus_01 = {},
    level_extra_bonus_02 = {},
    level_extra_bonus_03 = {},
}) do
    levels_task[id] = row
end
