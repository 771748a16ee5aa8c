-- Hover pop-ups. covernodes: per group, the defaults and one entry per
-- pop-up (`node` shown inside, `intersect` shape, optional overrides of the
-- defaults). windows: per window set, the window node and its place
-- relative to the pointer for each screen quarter. managers: lists of
-- {group, name} pairs that a screen loads together, earlier ones first.

covernodes = {
    ambient_demo = {
        default_ttime = 400,
        default_win = "ambient_popup",
        default_intersect_group = "ambient_demo",
        default_fx_app = "fx_fade_in",
        default_fx_dis = "fx_fade_out",
        sound_app_name = "button_cover",
        sound_dis_name = "button_cover",
        evening_star = { node = "ambient_popup_star", intersect = "evening_star" },
        hill = { node = "ambient_popup_hill", intersect = "hill", ttime = 250 },
    },
}

-- Task slots of the level screen: the hint of a closed slot's task kind, on
-- the slot's own shape (the slot sets it).
covernodes.g_task = {
    default_ttime = 700,
    default_win = "ambient_popup",
    default_intersect_group = "g_int",
    default_fx_app = "fx_fade_in",
    default_fx_dis = "fx_fade_out",
    sound_app_name = "button_cover",
    sound_dis_name = "button_cover",
}
do
    local names = { "med", "tile", "gem", "monolith", "chest", "phoenix", "coin", "stone", "bomb", "combo", "score",
                    "gold" }
    for i = 1, 16 do names[#names + 1] = "chip_" .. i end
    for _, hero in ipairs({ "zeus", "prometheus", "athena", "poseidon", "cyclop", "heracles", "odysseus",
                            "aphrodite" }) do
        names[#names + 1] = "hero_" .. hero
    end
    for _, name in ipairs(names) do
        covernodes.g_task[name] = { node = "g_task_tip_" .. name, intersect = "task_slot_1" }
    end
end

-- Hero slots of the level screen: a description per hero and state, on the
-- shape of the slot that holds the hero (the slot sets it).
covernodes.g_heroes = {
    default_ttime = 500,
    default_win = "ambient_popup",
    default_intersect_group = "g_int",
    default_fx_app = "fx_fade_in",
    default_fx_dis = "fx_fade_out",
    sound_app_name = "button_cover",
    sound_dis_name = "button_cover",
}
local hero_covers = {}
for _, hero in ipairs({ "zeus", "prometheus", "athena", "poseidon", "cyclop", "heracles", "odysseus",
                        "aphrodite" }) do
    for _, state in ipairs({ "_cover_0", "_cover_1", "_cover_2", "_cover_3", "_click", "_click_notarget" }) do
        covernodes.g_heroes[hero .. state] = { node = "g_hero_cover_" .. hero .. state, intersect = "hero_slot_1" }
        hero_covers[#hero_covers + 1] = { "g_heroes", hero .. state }
    end
end

-- The panel is 250 x 72; each quarter puts it away from the screen's edges.
-- The treasures hall: a window per trophy place; the hall fills in its texts.
covernodes.a25_treasures = {
    default_ttime = 350,
    default_win = "a25_popup",
    default_intersect_group = "a25_treasures",
    default_fx_app = "fx_fade_in",
    default_fx_dis = "fx_fade_out",
    sound_app_name = "button_cover",
    sound_dis_name = "button_cover",
}
local hall_covers = {}
for _, name in ipairs({ "ship", "lyre", "vase", "fatlyre", "fleece", "fish", "emerald", "womanjug", "grape",
                        "juggold", "minotaur", "horse", "smalljug", "redvase", "helmet", "swordman", "hydra",
                        "spearman", "medallion", "horn", "leo", "sphinx", "horseman", "woman", "gorgon", "apples",
                        "picture" }) do
    covernodes.a25_treasures["trophy_" .. name] = { node = "a25_cover_content", intersect = "trophy_" .. name }
    hall_covers[#hall_covers + 1] = { "a25_treasures", "trophy_" .. name }
end

windows = {
    a25_popup = {
        node = { left_up = "a25_popup_lu", right_up = "a25_popup_ru", right_down = "a25_popup_rd",
                 left_down = "a25_popup_ld" },
        hotspot = { left_up = { 18, 22 }, right_up = { -318, 22 }, right_down = { -318, -152 },
                    left_down = { 18, -152 } },
    },
    ambient_popup = {
        node = {
            left_up = "ambient_popup_lu",
            right_up = "ambient_popup_ru",
            right_down = "ambient_popup_rd",
            left_down = "ambient_popup_ld",
        },
        hotspot = {
            left_up = { 18, 22 },
            right_up = { -268, 22 },
            right_down = { -268, -94 },
            left_down = { 18, -94 },
        },
    },
}

managers = {
    -- The level screen's interface by level mode; its panels add their own.
    g_interface_normal = {},
    g_interface_bonus = {},
    g_interface_puzzle = {},
    ambient_demo = { { "ambient_demo", "evening_star" }, { "ambient_demo", "hill" } },
    g_heroes = hero_covers,
    a25_treasures_trophies = hall_covers,
}

-- The map interface's hover texts: a resource's status, the men and the
-- next town status, the men a castle upgrade needs (the window sets the
-- contents and places the upgrade marks' shapes).
covernodes.a3_map = {
    default_ttime = 400,
    default_win = "ambient_popup",
    default_intersect_group = "a3_map",
    default_fx_app = "fx_fade_in",
    default_fx_dis = "fx_fade_out",
    sound_app_name = "button_cover",
    sound_dis_name = "button_cover",
    info_food = { node = "empty", intersect = "info_food" },
    info_defence = { node = "empty", intersect = "info_defence" },
    info_culture = { node = "empty", intersect = "info_culture" },
    up_man = { node = "empty", intersect = "up_man" },
    up_castle_1 = { node = "empty", intersect = "up_castle" },
    up_castle_2 = { node = "empty", intersect = "up_castle" },
    up_castle_3 = { node = "empty", intersect = "up_castle" },
}
managers.a3_map_info = { { "a3_map", "info_food" }, { "a3_map", "info_defence" }, { "a3_map", "info_culture" },
                         { "a3_map", "up_man" }, { "a3_map", "up_castle_1" }, { "a3_map", "up_castle_2" },
                         { "a3_map", "up_castle_3" } }
managers.a3_map_up = {}
managers.a3_map_shop = {}

-- The hero wall: why the wallpaper button waits, by the current hero's state.
covernodes.a21_wall = {
    default_ttime = 500,
    default_win = "ambient_popup",
    default_intersect_group = "a21_wall",
    default_fx_app = "fx_fade_in",
    default_fx_dis = "fx_fade_out",
    sound_app_name = "button_cover",
    sound_dis_name = "button_cover",
    set_1 = { node = "w_help_set_1", intersect = "set_button" },
    set_2 = { node = "w_help_set_2", intersect = "set_button" },
    set_3 = { node = "w_help_set_3", intersect = "set_button" },
}
