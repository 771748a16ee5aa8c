-- Hover captions: per group, the root node that follows the pointer, the
-- intersect group of its shapes, the caption nodes for the left and right
-- halves of the screen, effects and sounds; one entry per caption with its
-- shape, its text and an optional wait `ttime` in milliseconds.

covertext = {
    ambient_demo = {
        default_node = "noimage",
        default_intersect_group = "ambient_demo",
        default_time_wait = 300,
        default_node_left = "ambient_caption_left",
        default_node_right = "ambient_caption_right",
        default_fx_appear = "fx_fade_in",
        default_fx_disappear = "fx_fade_out",
        sound_app_name = "button_cover",
        sound_dis_name = "button_cover",
        ground = { intersect = "ground", text = "Fields at dusk" },
    },
    map = {
        default_node = "m_covertext_root",
        default_intersect_group = "map",
        default_time_wait = 400,
        default_node_left = "m_covertext_left",
        default_node_right = "m_covertext_right",
        default_fx_appear = "fx_fade_in",
        default_fx_disappear = "fx_fade_out",
        sound_app_name = "button_cover",
        sound_dis_name = "button_cover",
        castle_place = { intersect = "castle_place", text = "Castle: a place for your castle" },
        castle = { intersect = "castle", text = "Castle: click to build it up" },
        museum = { intersect = "museum", text = "Museum: the treasures hall" },
        mill_1 = { intersect = "mill_1", text = "Mill: grinds the grain into flour" },
        mill_2 = { intersect = "mill_2", text = "Great mill: flour for the whole city" },
        barn_1 = { intersect = "barn_1", text = "Barn: keeps the harvest dry" },
        barn_2 = { intersect = "barn_2", text = "Granary: stores of grain for hard winters" },
        port_1 = { intersect = "port_1", text = "Port: fishing boats and trade" },
        port_2 = { intersect = "port_2", text = "Harbour: ships from far shores" },
        garden_1 = { intersect = "garden_1", text = "Garden: fruit and a place to rest" },
        garden_2 = { intersect = "garden_2", text = "Orchard: the city's pride in bloom" },
        wall_1 = { intersect = "wall_1", text = "Wall: keeps raiders out" },
        wall_2 = { intersect = "wall_2", text = "Rampart: stone walls with towers" },
        academy_1 = { intersect = "academy_1", text = "Academy: where the young learn" },
        academy_2 = { intersect = "academy_2", text = "Great academy: scholars from every land" },
        forge_1 = { intersect = "forge_1", text = "Forge: tools and weapons" },
        forge_2 = { intersect = "forge_2", text = "Armoury: shields for the guard" },
        stable_1 = { intersect = "stable_1", text = "Stable: horses for the riders" },
        stable_2 = { intersect = "stable_2", text = "Cavalry yard: the city's riders" },
        theatre_1 = { intersect = "theatre_1", text = "Theatre: plays on feast days" },
        theatre_2 = { intersect = "theatre_2", text = "Great theatre: the stage of heroes" },
        stadium_1 = { intersect = "stadium_1", text = "Stadium: games and races" },
        stadium_2 = { intersect = "stadium_2", text = "Arena: the great games" },
        aqueduct_1 = { intersect = "aqueduct_1", text = "Aqueduct: fresh water from the hills" },
        aqueduct_2 = { intersect = "aqueduct_2", text = "Great aqueduct: fountains in every square" },
        area_1 = { intersect = "area_1", text = "Square: the market of the city" },
        area_2 = { intersect = "area_2", text = "Forum: the heart of the city" },
        zeus_1 = { intersect = "zeus_1", text = "Temple of Zeus" },
        nika_1 = { intersect = "nika_1", text = "Statue of Nike" },
        oracle_1 = { intersect = "oracle_1", text = "Oracle: the voice of the gods" },
        lighthouse_1 = { intersect = "lighthouse_1", text = "Lighthouse: guides the ships home" },
    },
}

-- The houses' captions (the city's group "map").
for n = 1, 20 do
    covertext.map["house_" .. n] = { intersect = "house_" .. n, text = "House: home of the city's people" }
end
-- The hero wall's hidden-object game: its places and the ispy tube's slots
-- and hint.
covertext.a21_wall = {
    default_node = "w_covertext_root",
    default_intersect_group = "a21_wall",
    default_time_wait = 500,
    default_node_left = "w_covertext",
    default_node_right = "w_covertext",
    default_fx_appear = "fx_fade_in",
    default_fx_disappear = "fx_fade_out",
    sound_app_name = "button_cover",
    sound_dis_name = "button_cover",
    help_ready = { intersect = "help_button", text = "Hint: shows where to look" },
    help_loading = { intersect = "help_button", text = "The hint is gathering strength" },
}
do
    local here = ""
    if type(debug) == "table" and type(debug.getinfo) == "function" then
        here = (debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""):gsub("\\", "/")
    end
    local objects = { "the key", "the jar", "the torch", "the gem" }
    for s = 1, 4 do
        covertext.a21_wall["slot_empty_" .. s] = { intersect = "tube_ispy_slot_" .. s,
                                                   text = "Find the parts of " .. objects[s] }
    end
    for hero in pairs(dofile(here .. "ispy_scenes.lua")) do
        for n = 1, 4 do
            covertext.a21_wall["hidden_" .. hero .. "_" .. n] = { intersect = "w_hidden_" .. hero .. "_" .. n,
                                                                  text = "Something belongs here" }
            covertext.a21_wall["slot_" .. hero .. "_" .. n] = { intersect = "tube_ispy_slot_" .. n,
                                                                text = "Pick up " .. objects[n] }
        end
    end
end
covertext.a21_wall.help_puzzle_loading = { intersect = "help_puzzle_loading",
                                           text = "The hint is on its way: when the bar is full it finishes the picture" }
covertext.a21_wall.help_puzzle_ready = { intersect = "help_puzzle_ready", text = "Click to finish the picture at once" }
