-- A burst of red stars: the gold burst in other colours.
local here = debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
dofile(here .. "firework_burst_1.lua")
PARTICLE.color_start = { 255, 255, 120, 110 }
PARTICLE.color_end = { 0, 200, 40, 60 }
