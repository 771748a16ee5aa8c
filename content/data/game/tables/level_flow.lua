-- Tables of the level-flow windows: the level start's task rows, the
-- summary's layouts, the tips, and the per-level hints and puzzle prizes
-- of the first chapter and its extra bonus levels.

-- The summary's hint: a number from the first up to before the second,
-- naming texts.a7_hints.hint_N.
levels_hints = {
    level_0_med_01 = { 1, 13 },
    level_0_prizes_01 = { 1, 13 },
    level_0_basic_01 = { 1, 4 },
    level_0_basic_02 = { 1, 6 },
    level_0_basic_03 = { 3, 9 },
    level_0_basic_04 = { 6, 7 },
    level_0_basic_05 = { 1, 13 },
    level_0_basic_06 = { 10, 11 },
    level_0_reserve_01 = { 1, 13 },
    level_0_reserve_02 = { 1, 13 },
    level_0_reserve_03 = { 6, 7 },
    level_extra_bonus_chapter0_01 = { 6, 8 },
    level_extra_bonus_chapter0_02 = { 6, 8 },
    level_extra_bonus_01 = { 6, 8 },
    level_extra_bonus_02 = { 6, 8 },
    level_extra_bonus_03 = { 6, 8 },
}

-- The prize draw after a won puzzle: the men and the gold of its best icons.
levels_puzzleprizes = {
    level_0_med_01 = { man = 4, gold = 80 },
    level_0_prizes_01 = { man = 4, gold = 80 },
    level_0_basic_01 = { man = 4, gold = 80 },
    level_0_basic_02 = { man = 4, gold = 80 },
    level_0_basic_03 = { man = 4, gold = 100 },
    level_0_basic_04 = { man = 4, gold = 100 },
    level_0_basic_05 = { man = 5, gold = 100 },
    level_0_basic_06 = { man = 6, gold = 120 },
    level_0_reserve_01 = { man = 4, gold = 80 },
    level_0_reserve_02 = { man = 4, gold = 80 },
    level_0_reserve_03 = { man = 4, gold = 100 },
    level_extra_bonus_chapter0_01 = { man = 4, gold = 100 },
    level_extra_bonus_chapter0_02 = { man = 4, gold = 100 },
    level_extra_bonus_01 = { man = 5, gold = 120 },
    level_extra_bonus_02 = { man = 5, gold = 120 },
    level_extra_bonus_03 = { man = 5, gold = 120 },
}

-- Level start: the places of the task rows, by row, relative to the window.
do
    local function rows(x, y0, dy)
        local t = {}
        for i = 0, 3 do t[#t + 1] = { x, y0 + i * dy } end
        return t
    end
    a35_levelstart = {
        prize_num_dposy = -2,
        normal_task_icon_pos = rows(-260, -122, 38),
        normal_task_desc_pos = rows(-228, -122, 38),
        normal_prize_icon_pos = rows(120, -122, 38),
        normal_prize_num_pos = rows(170, -122, 38),
        normal_prize_desc_pos = rows(212, -122, 38),
        puzzle_task_icon_pos = rows(-260, -110, 50),
        puzzle_task_desc_pos = rows(-228, -110, 50),
        puzzle_prize_icon_pos = rows(120, -110, 50),
        puzzle_prize_num_pos = rows(170, -110, 50),
        puzzle_prize_desc_pos = rows(212, -110, 50),
    }
end

-- Level summary: the rows' places relative to the window and the time in
-- ms after the window has appeared at which each value shows.
a7_levelsummary = {
    hint_pos = { 0, 148 },
    normal = {
        spot_pos = { { -284, -140 }, { -284, -90 }, { -284, -40 }, { -284, 10 }, { -284, 80 }, { 284, 80 } },
        gold_text_pos = { -215, -140 }, icon_gold_pos = { -250, -140 }, gold_num_pos = { 170, -140 },
        score_text_pos = { -215, -90 }, icon_score_pos = { -250, -90 }, score_num_pos = { 170, -90 },
        score_name_pos = { 130, -90 },
        icon_rank_pos = { -250, -40 }, rank_text_pos = { -215, -40 }, rank_num_pos = { 170, -40 },
        rank_name_pos = { 130, -40 },
        icon_time_remain_pos = { -250, 10 }, timeremain_text_pos = { -215, 10 }, timeremain_num_pos = { 170, 10 },
        timeremain_name_pos = { 130, 10 },
        icon_levelresult_gold_pos = { -250, 80 }, levelresult_text_pos = { -215, 80 },
        levelresult_gold_pos = { 170, 80 },
        stimer_gold_num = 300, stimer_score_name = 700, stimer_score_num = 1000, stimer_rank_name = 1400,
        stimer_rank_num = 1700, stimer_timeremain_name = 2100, stimer_timeremain_num = 2400,
        stimer_levelresult_gold = 3000, stimer_hint = 3500,
    },
    bonus = {
        spot_pos = { { -284, -140 }, { -284, -90 }, { -284, -40 }, { -284, 40 }, { 284, 40 } },
        gold_text_pos = { -215, -140 }, icon_gold_pos = { -250, -140 }, gold_num_pos = { 170, -140 },
        score_text_pos = { -215, -90 }, icon_score_pos = { -250, -90 }, score_num_pos = { 170, -90 },
        score_name_pos = { 130, -90 },
        icon_chest_pos = { -250, -40 }, chest_text_pos = { -215, -40 }, chest_num_pos = { 170, -40 },
        chest_name_pos = { 130, -40 },
        icon_levelresult_gold_pos = { -250, 40 }, levelresult_text_pos = { -215, 40 },
        levelresult_gold_pos = { 170, 40 },
        stimer_gold_num = 300, stimer_score_name = 700, stimer_score_num = 1000, stimer_chest_name = 1400,
        stimer_chest_num = 1700, stimer_levelresult_gold = 2300, stimer_hint = 2800,
    },
}

-- The skip button of a failed level without skips left, as on the hero wall.
a21_wall.color_set_no_active = a21_wall.color_set_no_active or { 160, 150, 150, 150 }

-- Tips: shown even when tips are off (is_not_off), shown again each time
-- (is_show_always), the delay in ms before showing, and the window: the
-- mentor beside the tip's text, closed by its button, Escape or a click;
-- a tip that points at a place gets an arrow (arrow_mode 1) and the window
-- beside it, the others sit at pos_win.
local function tip(always, not_off, pause, arrow_mode)
    return { is_show_always = always, is_not_off = not_off, show_pause = pause, win_name = "main",
             mentor_node = "a8_mentor", close_mode = 0, add_node = { "empty", "" }, arrow_mode = arrow_mode,
             pos_win = { 512, 620 }, pos_arrows = { { 512, 384 } } }
end

a8_tips = {
    TIP_G_CHAIN = tip(false, true, 700, 0),
    TIP_G_GOLD_TILES = tip(false, false, 700, 1),
    TIP_G_ZEUS_INFO = tip(false, false, 700, 0),
    TIP_G_ZEUS_RANK_1 = tip(false, false, 700, 0),
    TIP_G_TILES_LITTLE1 = tip(false, false, 700, 1),
    TIP_G_TILES_LITTLE2 = tip(false, false, 700, 1),
    TIP_G_COIN = tip(false, false, 700, 1),
    TIP_G_TIMER = tip(false, false, 700, 0),
    TIP_G_MED_1 = tip(false, false, 700, 0),
    TIP_G_GEM_1 = tip(false, false, 700, 0),
    TIP_G_LIGHTNING = tip(false, false, 700, 1),
    TIP_G_RANK = tip(false, false, 700, 0),
    TIP_G_MONOLITH = tip(false, false, 700, 0),
    TIP_G_BONUSLEVEL = tip(false, false, 700, 0),
    TIP_G_BONUSLEVEL_MECH = tip(false, false, 700, 0),
    TIP_G_BONUSLEVEL_CHEST = tip(false, false, 700, 0),
    TIP_G_2TASK = tip(false, false, 700, 0),
    TIP_G_LOCK = tip(false, false, 700, 0),
    TIP_G_TRIGGER_COMMON_2 = tip(false, false, 700, 0),
    TIP_G_TRIGGER_APP_ACTION = tip(false, false, 700, 1),
    TIP_G_PUZZLE_INFO = tip(false, false, 700, 0),
    TIP_G_PUZZLE_TURNS = tip(false, false, 700, 0),
    TIP_G_TASKS_REMINDER = tip(false, false, 700, 1),
    TIP_G_MONOLITH_GEM = tip(false, false, 700, 0),
    TIP_G_VIEW = tip(false, false, 700, 0),
    TIP_G_STONE = tip(false, false, 700, 0),
    TIP_G_STONE_DOWN = tip(false, false, 700, 0),
    TIP_G_BONUS_TIME = tip(false, false, 700, 0),
    TIP_G_BONUS_BUNCH = tip(false, false, 700, 0),
    TIP_G_BONUS_BOMB = tip(false, false, 700, 0),
    TIP_G_BONUS_COMBO = tip(false, false, 700, 0),
    TIP_G_MEGAMONOLITH = tip(false, false, 700, 0),
    TIP_G_BLACKCHIP = tip(false, false, 700, 0),
    TIP_G_DOOR = tip(false, false, 700, 0),
    TIP_G_KEY = tip(false, false, 700, 0),
    TIP_G_TRIGGER_REMINDER = tip(false, false, 700, 0),
    TIP_G_TRIGGER_DESTROY_ACTION = tip(false, false, 700, 0),
    TIP_G_TRIGGER_ADD_ACTION = tip(false, false, 700, 0),
    TIP_G_PHOENIX = tip(false, false, 700, 0),
    TIP_G_TASK_PHOENIX = tip(false, false, 700, 1),
    TIP_G_TASK_MONOLITH = tip(false, false, 700, 1),
    TIP_G_TASK_CHEST = tip(false, false, 700, 1),
    TIP_G_TASK_COIN = tip(false, false, 700, 1),
    TIP_G_TASK_CHIP = tip(false, false, 700, 1),
    TIP_G_TASK_STONE = tip(false, false, 700, 1),
    TIP_G_TASK_HERO = tip(false, false, 700, 1),
    TIP_G_TASK_BOMB = tip(false, false, 700, 1),
    TIP_G_TASK_COMBO = tip(false, false, 700, 1),
    TIP_G_TASK_SCORE = tip(false, false, 700, 0),
    TIP_G_TASK_GOLD = tip(false, false, 700, 0),
    TIP_G_PROMETHEUS_INFO = tip(false, false, 700, 0),
    TIP_G_PROMETHEUS_RANK1 = tip(false, false, 700, 0),
    TIP_G_ATHENA_INFO = tip(false, false, 700, 0),
    TIP_G_ATHENA_RANK1 = tip(false, false, 700, 0),
    TIP_G_POSEIDON_INFO = tip(false, false, 700, 0),
    TIP_G_POSEIDON_RANK1 = tip(false, false, 700, 0),
    TIP_G_CYCLOP_INFO = tip(false, false, 700, 0),
    TIP_G_CYCLOP_RANK1 = tip(false, false, 700, 0),
    TIP_G_CYCLOP_LOCK = tip(false, false, 700, 0),
    TIP_G_HERACLES_INFO = tip(false, false, 700, 0),
    TIP_G_HERACLES_RANK1 = tip(false, false, 700, 0),
    TIP_G_ODYSSEUS_INFO = tip(false, false, 700, 0),
    TIP_G_ODYSSEUS_RANK1 = tip(false, false, 700, 0),
    TIP_G_APHRODITE_INFO = tip(false, false, 700, 0),
    TIP_G_APHRODITE_RANK1 = tip(false, false, 700, 0),
    TIP_M_INTRO = tip(false, true, 500, 0),
    TIP_M_MAN_INFO = tip(false, false, 500, 0),
    TIP_M_RES_INFO_1 = tip(false, false, 500, 0),
    TIP_M_RES_INFO_2 = tip(false, false, 500, 0),
    TIP_M_FOOD_LITTLE = tip(false, false, 500, 0),
    TIP_M_GO_BUILD_1 = tip(false, false, 500, 0),
    TIP_M_BUILDS_INFO = tip(false, false, 500, 0),
    TIP_M_BUILD_MILL = tip(false, false, 500, 0),
    TIP_M_MILL_COMPLETE = tip(false, false, 500, 0),
    TIP_M_MILL_MSG = tip(false, false, 500, 0),
    TIP_M_MED_PART = tip(false, false, 500, 0),
    TIP_M_CUSTOM_MSG = tip(false, false, 500, 0),
    TIP_M_CONTINUE = tip(false, false, 500, 0),
    TIP_M_DEFENCE_LITTLE = tip(false, false, 500, 0),
    TIP_M_GO_BUILD_2 = tip(false, false, 500, 0),
    TIP_M_BUILD_ACADEMY = tip(false, false, 500, 0),
    TIP_M_ACADEMY_COMPLETE = tip(false, false, 500, 0),
    TIP_M_ACADEMY_MSG = tip(false, false, 500, 0),
    TIP_M_MED_COMPLETE = tip(false, false, 500, 0),
    TIP_M_UP_INFO = tip(false, false, 500, 0),
    TIP_M_COVER_INFO = tip(false, false, 500, 0),
    TIP_M_CLICK_MAN = tip(false, false, 500, 0),
    TIP_M_CLICK_MUSEUM = tip(false, false, 500, 0),
    TIP_M_UP_VIEW = tip(false, false, 500, 0),
    TIP_M_UP_FINAL = tip(false, false, 500, 0),
    TIP_M_BUILD_REMINDER = tip(false, false, 500, 0),
    TIP_M_STATUS = tip(false, false, 500, 0),
    TIP_W_PROMETHEUS_1 = tip(false, false, 400, 0),
    TIP_W_PROMETHEUS_2 = tip(false, false, 400, 0),
    TIP_W_ATHENA = tip(false, false, 400, 0),
    TIP_W_POSEIDON = tip(false, false, 400, 0),
    TIP_W_CYCLOP = tip(false, false, 400, 0),
    TIP_W_HERACLES = tip(false, false, 400, 0),
    TIP_W_ODYSSEUS = tip(false, false, 400, 0),
    TIP_W_APHRODITE = tip(false, false, 400, 0),
    TIP_W_PLAYER = tip(false, true, 400, 0),
    TIP_W_PUZZLE_1 = tip(false, false, 400, 0),
    TIP_W_PUZZLE_2 = tip(false, false, 400, 0),
    TIP_W_ISPY_START = tip(false, false, 400, 0),
    TIP_W_WALLPAPER_OPEN = tip(false, false, 400, 0),
    TIP_W_ISPY_COMMON = tip(false, false, 400, 0),
    TIP_W_ISPY_PART_1 = tip(false, false, 400, 0),
    TIP_W_ISPY_PART_2 = tip(false, false, 400, 0),
    TIP_W_ISPY_OBJECT = tip(false, false, 400, 0),
    TIP_W_ISPY_USE = tip(false, false, 400, 0),
    TIP_W_ISPY_NEWPART = tip(false, false, 400, 0),
    TIP_W_ISPY_GO = tip(false, false, 400, 0),
    TIP_W_ISPY_TIP = tip(false, false, 400, 0),
    common = {
        is_close_by_click = true,
        close_by_click_time = 1000,
        win = {
            main = {
                win_node = "a8_win_main", mentor_pos = { -170, -12 }, button_ok = "a8_ok",
                -- Where the window sits from the arrow's target, by direction
                -- (up-left, left, down-left, up-right, right, down-right, up, down).
                arrow_dpos = { { 300, 175 }, { 320, 0 }, { 300, -175 }, { -300, 175 }, { -320, 0 }, { -300, -175 },
                               { 0, 190 }, { 0, -190 } },
            },
        },
    },
}
for id, entry in pairs(a8_tips) do
    if id ~= "common" then entry.data_node = "a8_data_" .. id end
end
