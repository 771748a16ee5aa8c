-- The city's houses (added to `m_common`) and the map interface's count of
-- new men (added to `a3_map`).

local common = m_common

-- Twenty houses on both banks; each comes up when the men total reaches its
-- need. Their spots are the bottom centres of their pictures.
common.houses_light_time_off = { 4000, 12000 }
common.houses_light_time_on = { 3000, 9000 }
common.houses_smoke_time_off = { 5000, 15000 }
common.houses_smoke_time_on = { 4000, 10000 }
local houses = HOUSE_SPOTS
common.house_need_men_to_live = {}
common.house_center_pos = {}
common.house_app_effect_node = {}
for n, s in ipairs(houses.spots) do
    common.house_need_men_to_live["house_" .. n] = houses.need[n]
    common.house_center_pos[n] = { s[1], s[2] - 24 }
    common.house_app_effect_node[n] = "m_build_app_dust"
end

-- After a level: wait, then men, food, defence and culture count up.
a3_map.info_ctext_man_plus_time = { 300, 0, 250, 400, 550 }
a3_map.info_ctext_man_null_time = { 100, 0, 100, 150, 200 }
