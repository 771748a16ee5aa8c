-- Chapter 3's 64th extra level, the last the counter calls a bonus level:
-- here the third of the three of later chapters.
-- The steps are shared by the five extra bonus levels' scripts.
dofile(scenario_dir .. "shared/extra_bonus_level.lua")
scenario = extra_bonus_level({
    level = "level_extra_bonus_03", seed = 2, chapter = 3, level_extra = 63, basic = 10, reserve = 5,
})
