-- Chapter 0's third extra level is a bonus level: here the second of the chapter's two.
-- The steps are shared by the five extra bonus levels' scripts.
dofile(scenario_dir .. "shared/extra_bonus_level.lua")
scenario = extra_bonus_level({
    level = "level_extra_bonus_chapter0_02", seed = 1, chapter = 0, level_extra = 2, basic = 6, reserve = 3,
})
