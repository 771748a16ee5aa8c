-- The bay at dusk: the same bay under an evening sky, its shore and boats
-- darkened. Nodes and effects are in data/engine/backgrounds.lua.

dofile("config_gamedata/g_back/clouds.lua")
dofile("config_gamedata/g_back/sea_boats.lua")

g_back_bay({
    back = "gb1_back_blue", coast = "gb1_coast_dusk", boat = "gb1_boat_dusk_", cloud_fx = "gb1_cloud_dusk",
    sounds = { "gb_surf", "gb_crickets", "gb_wind" },
    border = { 255, 240, 190, 170 },
})
