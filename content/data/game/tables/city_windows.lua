-- The help windows' pages: the map's help (window 43) in one list, the
-- game help (44) in three modes whose pages unlock at the levels that
-- introduce them. A page's nodes: its picture(s), its title, its lines
-- (data/engine/city_windows.lua).

local function page(prefix, name, pictures)
    local ids = {}
    for i = 1, pictures or 1 do ids[#ids + 1] = prefix .. name .. "_pic_" .. i end
    ids[#ids + 1] = "nt_" .. prefix .. name .. "_title"
    ids[#ids + 1] = "nt_" .. prefix .. name .. "_text"
    return ids
end

a43_maphelp = { page = {} }
for _, name in ipairs({ "build", "res", "men", "castle", "status" }) do
    a43_maphelp.page[#a43_maphelp.page + 1] = page("a43_", name)
end
a43_maphelp.max_pages = #a43_maphelp.page

-- Each mode: its pages in showing order with the level whose start opens
-- each ("" for none: opened by a new game, a44_gamehelp.open_pages).
local modes = {
    {
        { "mode_normal", "" }, { "mode_med", "level_0_med_01" }, { "mode_bonus", "level_0_basic_04" },
        { "mode_puzzle", "level_0_basic_06" },
    },
    {
        { "el_bunch", "" }, { "el_time", "level_0_basic_01" }, { "el_tile", "level_0_basic_01" },
        { "el_coin", "level_0_basic_02" }, { "el_bomb", "level_0_basic_03" },
        { "el_lightning", "level_0_basic_03" }, { "el_gem", "level_0_basic_05" }, { "el_med", "level_0_med_01" },
        { "el_chest", "level_0_basic_04" }, { "el_phoenix", "level_0_reserve_01" },
        { "el_stone", "level_0_reserve_02" }, { "el_trigger", "level_5_basic_06" },
        { "el_monolith", "level_2_basic_02" }, { "el_monolithgem", "level_5_basic_07" },
        { "el_megamonolith", "level_6_basic_02" }, { "el_lock", "level_2_basic_01" },
        { "el_blackchip", "level_4_basic_01" }, { "el_door", "level_3_basic_01" },
    },
    {
        { "hero_zeus", "level_0_med_01" }, { "hero_prometheus", "level_1_med_01" },
        { "hero_athena", "level_2_med_01" }, { "hero_poseidon", "level_3_med_01" },
        { "hero_cyclop", "level_4_med_01" }, { "hero_heracles", "level_5_med_01" },
        { "hero_odysseus", "level_6_med_01" }, { "hero_aphrodite", "level_7_med_01" },
    },
}
a44_gamehelp = a44_gamehelp or {}
for m, pages in ipairs(modes) do
    local t = { order = {}, open_level = {} }
    for i, p in ipairs(pages) do
        t.order[i], t.open_level[i] = p[1], p[2]
        t[p[1]] = page("a44_", p[1], m == 3 and 2 or 1)
    end
    t.max_pages = #pages
    a44_gamehelp["mode_" .. m] = t
end

-- The building window: where its picture and its resource icons stand,
-- relative to the window's middle; res_icon_pos_<n>_<i> is icon i of n.
a32_buildinfo = {
    icon_pos = { -150, -10 },
    res_icon_pos_1_1 = { 80, 60 },
    res_icon_pos_2_1 = { 40, 60 }, res_icon_pos_2_2 = { 120, 60 },
    res_icon_pos_3_1 = { 0, 60 }, res_icon_pos_3_2 = { 80, 60 }, res_icon_pos_3_3 = { 160, 60 },
}

-- The city's income after a won level: the rows' pauses (ms) and the time
-- they take to go; per chapter the gold a resource brings at each of its
-- supply levels 0 to 4 ({low, high}: from low to high - 1). A city short
-- of a resource pays for it.
a33_mapresult = { vanish_time = 400, block_time = { 300, 400, 400, 400, 400 } }
for chapter = 1, 8 do
    local function ranges(base)
        local t = {}
        for level = 0, 4 do
            local low = (level - 1) * base * chapter
            t[level + 1] = { low, low + base * chapter }
        end
        return t
    end
    a33_mapresult["chapter_" .. chapter .. "_res_n"] = {
        food_n_gold = ranges(10), defence_n_gold = ranges(8), culture_n_gold = ranges(6),
    }
end

-- The castle's volley after an upgrade: thirty rockets from the castle's
-- grounds, each after its own pause (ms).
g_interface.castle_celeb = {
    firework_rect = { 720, 162, 940, 252 },
    firework_num_fx = 3,
    firework_num_move_nodes = 1,
    firework_num_trail_nodes = 1,
    firework_pause = { 0, 4500 },
    firework_num_expl_nodes = 4,
    firework_num_cloud_nodes = 1,
}

-- The festival's celebration over the city: rockets from the squares and
-- gardens, kites from the west and ribbons from the east, each at its own
-- random waits (ms).
g_interface.city_celeb = {
    firework_time = { 500, 1600 },
    kite_time = { 2000, 5000 },
    ribbon_time = { 2500, 6000 },
    firework_num_pos = 8,
    firework_pos = { { 150, 340 }, { 300, 430 }, { 420, 270 }, { 560, 370 }, { 650, 480 }, { 780, 430 },
                     { 880, 530 }, { 250, 560 } },
    firework_num_fx = 3,
    firework_num_move_nodes = 1,
    firework_num_trail_nodes = 1,
    firework_num_expl_nodes = 4,
    firework_num_cloud_nodes = 1,
    kite_rect = { { -30, 60, 30, 230 }, { 1070, 30, 1120, 250 } },
    kite_num_fx = 3,
    kite_num_node = 4,
    ribbon_rect = { { 1000, 110, 1060, 320 }, { -160, 60, -110, 280 } },
    ribbon_num_fx = 3,
    ribbon_num_node = 3,
}
