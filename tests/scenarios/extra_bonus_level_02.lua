-- Chapter 2's fifteenth extra level is a bonus level: here the second of the three of later chapters.
-- The steps are shared by the five extra bonus levels' scripts.
dofile(scenario_dir .. "shared/extra_bonus_level.lua")
scenario = extra_bonus_level({
    level = "level_extra_bonus_02", seed = 4, chapter = 2, level_extra = 14, basic = 9, reserve = 4,
})
