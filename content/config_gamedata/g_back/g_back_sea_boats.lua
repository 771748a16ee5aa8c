-- The bay by day: sea and sky rolling slowly, the far shore, ripples and
-- boats. Nodes and effects are in data/engine/backgrounds.lua.

dofile("config_gamedata/g_back/clouds.lua")
dofile("config_gamedata/g_back/sea_boats.lua")

g_back_bay({
    back = "gb1_back", coast = "gb1_coast", boat = "gb1_boat_", cloud_fx = "gb1_cloud_day",
    sounds = { "gb_surf", "gb_birds_1", "gb_wind" },
    border = { 255, 190, 226, 240 },
})
