-- A burst of blue stars: the gold burst in other colours.
local here = debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
dofile(here .. "firework_burst_1.lua")
PARTICLE.color_start = { 255, 150, 190, 255 }
PARTICLE.color_end = { 0, 80, 60, 220 }
