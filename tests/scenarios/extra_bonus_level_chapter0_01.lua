-- Chapter 0's first extra level is a bonus level: here the first of the chapter's two.
-- The steps are shared by the five extra bonus levels' scripts.
dofile(scenario_dir .. "shared/extra_bonus_level.lua")
scenario = extra_bonus_level({
    level = "level_extra_bonus_chapter0_01", seed = 4, chapter = 0, level_extra = 0, basic = 6, reserve = 3,
})
