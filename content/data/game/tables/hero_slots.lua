-- Hero slots of the level screen and the medal each medal level awards.
--   levels_hero[level].hero_1..hero_3   the heroes of slots 1 to 3 (none: empty)
--   g_heroes[hero]: textures_id, chip (the colour collected), collect (chips
--     for rings 1..3, each 1..10), is_ready (the power waits for a target),
--     ready_cursor, fire_time (ms a strike holds the level clock; for
--     prometheus the same key also times the fireball's first strike)
--   levels_med[level] = { name, num, pos }: the medal and its part (0-based);
--     with pos = { x, y } the part falls onto that cell once play is quiet
--     after g_interface.med_drop_time ms, else the level file places it

-- A level offers the heroes its chapter has met: hero c (1 to 7), freed by
-- chapter c - 1's medal, comes in from chapter c on; zeus is there from the
-- tutorial (chapter 0) on.
levels_hero = {
    level_0_basic_01 = {},
    level_0_basic_02 = { hero_1 = "zeus" },
    level_0_basic_03 = { hero_1 = "zeus" },
    level_0_basic_04 = {},
    level_0_basic_05 = { hero_1 = "zeus" },
    level_0_basic_06 = {},
    level_0_med_01 = { hero_1 = "zeus" },
    level_0_prizes_01 = {},
    level_0_reserve_01 = { hero_1 = "zeus" },
    level_0_reserve_02 = { hero_1 = "zeus" },
    level_0_reserve_03 = {},
    level_extra_bonus_chapter0_01 = {},
    level_extra_bonus_chapter0_02 = {},
    level_extra_bonus_01 = {},
    level_extra_bonus_02 = {},
    level_extra_bonus_03 = {},
}

levels_med = {
    level_0_med_01 = { name = "prometheus", num = 0, pos = { 7, 0 } },
    level_0_prizes_01 = { name = "prometheus", num = 0 },
}

g_heroes = g_heroes or {}
local function slot(name, keys)
    local hero = g_heroes[name] or {}
    for k, v in pairs(keys) do
        hero[k] = v
    end
    g_heroes[name] = hero
end
local aim = "cursor_hero_aim"
slot("zeus", { textures_id = 110, chip = 2, collect = { 3, 4, 5 }, is_ready = false, fire_time = 3000 })
slot("prometheus", { textures_id = 110, chip = 0, collect = { 4, 5, 6 }, is_ready = true, ready_cursor = aim })
slot("athena", { textures_id = 110, chip = 3, collect = { 4, 5, 6 }, is_ready = false, fire_time = 2500 })
slot("poseidon", { textures_id = 110, chip = 5, collect = { 3, 4, 5 }, is_ready = false, fire_time = 2500 })
slot("cyclop", { textures_id = 110, chip = 4, collect = { 3, 4, 5 }, is_ready = false, fire_time = 2500 })
slot("heracles", { textures_id = 110, chip = 1, collect = { 4, 5, 6 }, is_ready = true, ready_cursor = aim,
                   fire_time = 2500 })
slot("odysseus", { textures_id = 110, chip = 7, collect = { 3, 4, 5 }, is_ready = false, fire_time = 1500 })
slot("aphrodite", { textures_id = 110, chip = 6, collect = { 4, 5, 6 }, is_ready = false, fire_time = 2500 })

-- Reminders of a charged slot: the fire mark after a rank-up, then the
-- glow of its spots at these pauses.
g_heroes.remind_start_after_power = 1500
g_heroes.remind_cycle_rank_normal_pause = 8000
g_heroes.remind_cycle_rank_max_pause = 5000

-- Where the slots sit beside the board, wholly on the screen, and where
-- they wait off screen.
for i, y in ipairs({ 150, 265, 380 }) do
    g_interface["pos_show_hero_slot_" .. i] = { 42, y }
    g_interface["pos_hide_hero_slot_" .. i] = { -60, y }
end

-- The medal show: the frame slides from the start to the end point.
g_interface.med_back_start_pos = { 512, -200 }
g_interface.med_back_end_pos = { 512, 300 }
g_interface.med_start_time_startpart = 1500
g_interface.med_start_time_startcomplete = 2500
g_interface.med_start_time_idle = 4000
g_interface.med_start_time_dis = 700
g_interface.med_drop_time = 2000
-- The medal each chapter's medal levels put together (MEDALS, from
-- data/shared/medals.lua): the hero the chapter's medal opens on the hero
-- wall, in as many parts as the chapter has medal levels (all of them in
-- the medal pictures' group).
for _, medal in ipairs(MEDALS) do
    g_interface["med_" .. medal.hero] = { textures_id = 101, num_parts = medal.parts }
end
