-- The sea god's hall under the water: light shafts from the surface,
-- bubbles rising, weed swaying before the columns. Nodes and effects are
-- in data/engine/backgrounds.lua.

dofile("config_gamedata/g_back/clouds.lua")

max_textures = 2
tex_num = { 126, 132 }

sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "gb_bubbles", "gb_surf" },
    sound_surr_time = { { 4000, 9000 }, { 16000, 30000 } },
}

-- The field's borders: sea foam.
border_color = { 255, 170, 226, 236 }

local surf = g_back_surf
-- Big bubbles from the left and right sea floor, small ones from the middle.
effect_surf_wave1_1 = surf("gbx_bubble", "gbx_bubble", { 60, 700, 200, 740 }, { 40, 100, 220, 200 }, 1, 3)
effect_surf_wave1_2 = surf("gbx_bubble", "gbx_bubble", { 820, 700, 980, 740 }, { 800, 100, 1000, 200 }, 1, 3)
effect_surf_wave2_1 = surf("gbx_bubble", "gbx_bubble", { 300, 720, 720, 760 }, { 280, 40, 740, 120 }, 1, 4, 2, 2)
effect_surf_wave2_2 = surf("gbx_bubble", "gbx_bubble", { 100, 600, 924, 640 }, { 80, 40, 944, 120 }, 0, 2, 2, 2)
-- Light shafts sliding slowly, far ones first.
effect_surf_ray2l_1 = surf("gbx_ray", "gbx_ray", { 120, 200, 200, 220 }, { 200, 200, 280, 220 }, 0, 1)
effect_surf_ray2r_1 = surf("gbx_ray", "gbx_ray", { 760, 200, 840, 220 }, { 680, 200, 760, 220 }, 0, 1)
effect_surf_ray1l_1 = surf("gbx_ray", "gbx_ray", { 40, 240, 120, 260 }, { 140, 240, 220, 260 }, 1, 1)
effect_surf_ray1r_1 = surf("gbx_ray", "gbx_ray", { 880, 240, 960, 260 }, { 780, 240, 860, 260 }, 1, 1)
