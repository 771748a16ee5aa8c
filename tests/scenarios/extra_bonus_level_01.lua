-- Chapter 1's sixth extra level is a bonus level: here the first of the three of later chapters.
-- The steps are shared by the five extra bonus levels' scripts.
dofile(scenario_dir .. "shared/extra_bonus_level.lua")
scenario = extra_bonus_level({
    level = "level_extra_bonus_01", seed = 3, chapter = 1, level_extra = 5, basic = 8, reserve = 4,
})
