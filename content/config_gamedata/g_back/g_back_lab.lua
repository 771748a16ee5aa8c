-- The alchemist's workshop: shelves of flasks, candles blinking, a shaft
-- of light with dust drifting in it, smoke over the bench. Nodes and
-- effects are in data/engine/backgrounds.lua.

dofile("config_gamedata/g_back/clouds.lua")

max_textures = 2
tex_num = { 126, 131 }

sounds = {
    sound_surr_num = 2,
    sound_surr_name = { "gb_bubbles", "gb_crackle" },
    sound_surr_time = { { 5000, 12000 }, { 12000, 24000 } },
}

-- The field's borders: candle yellow.
border_color = { 255, 236, 214, 160 }

-- Indoors: no clouds pass.
effect_cloud_cloud_up = g_back_cloud_layer({})
effect_surf_ray_1 = g_back_surf("gb10_mote", "gb10_mote", { 380, 100, 640, 200 }, { 300, 500, 700, 620 }, 3, 7)
