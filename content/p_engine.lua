-- The engine's descriptor tables and folder names. Each descriptor table is
-- filled by its own file under data/engine/.

dir_leveldata = "data\\levels\\"
dir_gamedata = "data\\game\\"
shared_config_dir = "data\\shared\\"

NODES = {}
GUI = {}
TEXTURES = {}
SOUNDS = {}
IMAGES = {}
FONTS = {}
COUNTER = {}
CURSOR = {}
FX = {}

texts = {}
-- Plural forms of count texts: "_1" for one, "_2" for nums_rule_1[1]..[2],
-- "_3" from nums_rule_2[1] on.
texts_format = {
    nums_rule_1 = { 2, 4 },
    nums_rule_2 = { 5 },
}

-- Every part must be there: a missing or damaged one ends the start with
-- its name (and line).
local parts = {
    "helpers", "textures", "images", "sounds", "fonts", "counters", "cursors", "fx",
    "nodes", "gui", "transitions", "special_nodes", "ambient",
    "gui_demo_nodes", "field", "field_nodes", "field_fx", "field_sounds", "front",
    "level_screen", "hero_slots", "backgrounds",
    "level_flow_texts", "level_flow", "stand_in", "hall", "city", "map_interface", "people",
    "messages", "status", "castle", "city_windows", "fireworks", "festival", "wall", "puzzle",
}
for _, name in ipairs(parts) do
    dofile("data/engine/" .. name .. ".lua")
end
