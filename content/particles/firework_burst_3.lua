-- A burst of green stars: the gold burst in other colours.
local here = debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
dofile(here .. "firework_burst_1.lua")
PARTICLE.color_start = { 255, 160, 255, 150 }
PARTICLE.color_end = { 0, 40, 180, 90 }
