-- The sunken ship on the sea floor: shafts of light, bubbles, its torn
-- sail swaying and a glint of treasure. Nodes and effects are in
-- data/engine/backgrounds.lua.

dofile("config_gamedata/g_back/clouds.lua")

max_textures = 2
tex_num = { 126, 133 }

sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "gb_bubbles", "gb_surf" },
    sound_surr_time = { { 5000, 11000 }, { 18000, 32000 } },
}

-- The field's borders: deep-sea blue.
border_color = { 255, 150, 200, 230 }

local surf = g_back_surf
effect_surf_wave1_1 = surf("gbx_bubble", "gbx_bubble", { 40, 700, 300, 740 }, { 20, 60, 320, 140 }, 1, 3)
effect_surf_wave2_1 = surf("gbx_bubble", "gbx_bubble", { 600, 560, 900, 600 }, { 580, 40, 920, 120 }, 1, 3, 2, 2)
effect_surf_ray1_1 = surf("gbx_ray", "gbx_ray", { 100, 240, 200, 260 }, { 260, 240, 360, 260 }, 1, 1)
effect_surf_ray2_1 = surf("gbx_ray", "gbx_ray", { 820, 240, 920, 260 }, { 660, 240, 760, 260 }, 0, 1)
