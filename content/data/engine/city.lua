-- The city map (window 29): its pictures (texture group 300), the nodes of
-- the scenery, the 28 buildings, the castle and the museum, their effects
-- and the city's sounds. Buildings stand on their bottom centre: a node's y
-- is its depth on the map. Times in milliseconds, colours 0..255
-- {alpha, red, green, blue}.

local white = { 255, 255, 255, 255 }
local data = NodeData
local curve = StepCurve

local group = 300
TEXTURES.m_back_1 = { file = "gen\\art\\m_back_1.png", id = group }
TEXTURES.m_water = { file = "gen\\art\\m_water.png", id = group }
IMAGES.m_back_1 = { name = "m_back_1", tex = "m_back_1", x = 0, y = 0, w = 1024, h = 768, hot_spot = { 512, 384 },
                    blend_mode = 2 }
IMAGES.m_water = { name = "m_water", tex = "m_water", x = 0, y = 0, w = 64, h = 48, hot_spot = { 32, 24 }, blend_mode = 2 }

-- Every picture of the atlas is an image of its own name, held at its hot
-- spot when the picture has one, else at its centre.
do
    local path = "gen/art/atlas_m_city.lua"
    local file = io.open(path, "r")
    if file then
        file:close()
        dofile(path)
        local sheet = ATLAS and ATLAS.m_city
        if sheet then
            TEXTURES.atlas_m_city = { file = sheet.file, id = group }
            for name, r in pairs(sheet.pictures) do
                IMAGES[name] = { name = name, tex = "atlas_m_city", x = r[1], y = r[2], w = r[3], h = r[4],
                                 hot_spot = { r[5] or r[3] / 2, r[6] or r[4] / 2 }, blend_mode = 2 }
            end
        end
    end
end

local function node(id, img, x, y, extra)
    NODES[id] = { type = 1, id = id, image = img, node_data = data(x, y) }
    for k, v in pairs(extra or {}) do NODES[id][k] = v end
end

-- Effects ---------------------------------------------------------------------

-- Repeats for as long as the game runs.
local forever = -1
FX.m_trees_anim = { stopflags = 1, lifetime = 9000, restarts = forever, color_a = curve(0, 0, 3000, 0, 4500, 200, 6000, 0) }
FX.m_glint = { stopflags = 1, lifetime = 2400, restarts = forever, color_a = curve(0, 40, 1200, 255, 2400, 40) }
FX.m_foam = { stopflags = 1, lifetime = 3200, restarts = forever, color_a = curve(0, 60, 1600, 230, 3200, 60),
              hscale = curve(0, 0.9, 1600, 1.05, 3200, 0.9) }
FX.m_wave = { stopflags = 1, lifetime = 5000, restarts = forever, color_a = curve(0, 80, 2500, 220, 5000, 80) }
FX.m_mousecover_cover = { stopflags = 1, lifetime = 250, color_a = curve(0, 0, 250, 255) }
FX.m_mousecover_uncover = { stopflags = 1, lifetime = 350, color_a = curve(0, 255, 350, 0) }
-- A bought building rises out of the ground while it fades in.
FX.m_build_app = { stopflags = 1, lifetime = 900, color_a = curve(0, 0, 900, 255), vscale = curve(0, 0.2, 900, 1) }
FX.m_build_app_dust = { stopflags = 1, lifetime = 1400, color_a = curve(0, 255, 1400, 0),
                        hscale = curve(0, 0.6, 1400, 1.4), vscale = curve(0, 0.6, 1400, 1.2) }
-- A river streak drifting downstream and fading out.
local function drift(id, dx, dy, ms)
    FX[id] = { stopflags = 1, lifetime = ms, restarts = forever, motion = { type = 1 },
               velocity = curve(0, math.sqrt(dx * dx + dy * dy) * 1000 / ms),
               color_a = curve(0, 0, ms * 0.3, 255, ms * 0.7, 255, ms, 0) }
end
drift("m_river_drift_1", -40, 110, 4000)
drift("m_river_drift_2", -70, 90, 4600)
FX.m_surf_1 = { stopflags = 2, motion = { type = 1 }, velocity = curve(0, 18),
              color_a = { type = 1, param = 1, data = { 0, 0, 0, 30, 220, 220, 100, 0, 0 } } }

-- Scenery ---------------------------------------------------------------------

node("m_back_1", "m_back_1", 512, 384)
node("m_water_back", "m_water", 512, 384, { node_data = data(512, 384, { hscale = 16, vscale = 16 }) })
node("m_water_fix1", "m_water_fix", 585, 150, { fx = "m_glint" })
node("m_water_fix2", "m_water_fix", 480, 360, { fx = "m_glint" })
node("m_water_fix3", "m_water_fix", 300, 625, { fx = "m_glint" })
-- Streaks: the motion runs from the node's point; a drift moves them.
node("m_river_flowlight_1", "m_river_flowlight", 545, 200, { fx = "m_river_drift_1" })
node("m_river_flowdark_1", "m_river_flowdark", 520, 260, { fx = "m_river_drift_1" })
node("m_river_flowlight_2", "m_river_flowlight", 370, 520, { fx = "m_river_drift_2" })
node("m_river_flowdark_2", "m_river_flowdark", 335, 560, { fx = "m_river_drift_2" })
node("m_river_surf_1", "m_river_surf", 0, 0)
node("m_farwater_wave", "m_farwater_wave", 800, 56, { fx = "m_wave" })
local coasts = { { 600, 176, -68 }, { 470, 330, -62 }, { 410, 520, -52 }, { 250, 660, -50 } }
for i, c in ipairs(coasts) do
    node("m_river_coast_" .. i, "m_river_coast", c[1], c[2],
         { node_data = data(c[1], c[2], { angle = c[3] }), fx = "m_foam" })
end
local wells = { { 600, 560 }, { 820, 470 }, { 310, 360 }, { 980, 640 }, { 560, 380 }, { 740, 700 } }
for i, w in ipairs(wells) do node("m_well_water_" .. i, "m_well_water", w[1], w[2], { fx = "m_glint" }) end
node("m_mountain", "m_mountain", 170, 262)
node("m_bridge", "m_bridge", 455, 436)

CITY_CASTLE = dofile("data/shared/castle_site.lua")

-- Trees: 100 of them, in groups away from the river, the buildings and the
-- castle; trees 21 to 24 stand beside the foot of the castle's hill.
do
    local keep_clear = {
        { 355, 90, 1024, 140 }, { 590, 150, 730, 250 }, { 920, 100, 1024, 200 }, { 560, 260, 690, 350 },
        { 310, 220, 420, 310 }, { 180, 330, 290, 420 }, { 700, 330, 830, 420 }, { 392, 115, 512, 215 },
        { 510, 390, 620, 480 }, { 670, 440, 780, 530 }, { 68, 590, 188, 690 }, { 430, 520, 540, 610 },
        { 600, 540, 720, 630 }, { 800, 600, 920, 700 }, { 90, 510, 200, 605 }, { 390, 640, 560, 750 },
        { 715, 130, 945, 340 }, { 40, 90, 320, 270 },
    }
    local river = { { 600, 88 }, { 560, 200 }, { 505, 310 }, { 455, 410 }, { 390, 510 }, { 310, 610 },
                    { 240, 700 }, { 200, 780 } }
    local function near_river(x, y)
        for i = 1, #river - 1 do
            local a, b = river[i], river[i + 1]
            local dx, dy = b[1] - a[1], b[2] - a[2]
            local t = math.max(0, math.min(1, ((x - a[1]) * dx + (y - a[2]) * dy) / (dx * dx + dy * dy)))
            local px, py = a[1] + t * dx - x, a[2] + t * dy - y
            if px * px + py * py < 60 * 60 then return true end
        end
        return false
    end
    local function free(x, y)
        if y < 130 or near_river(x, y) then return false end
        for _, r in ipairs(keep_clear) do
            if x > r[1] - 10 and x < r[3] + 10 and y > r[2] and y < r[4] + 40 then return false end
        end
        return true
    end
    local seed = 12345
    local function rnd(n)
        seed = (seed * 1103515245 + 12345) % 2147483648
        return seed % n
    end
    local hill = {}
    for i, d in ipairs({ { -140, -24 }, { -122, -4 }, { 138, -28 }, { 154, -4 } }) do
        hill[i] = { CITY_CASTLE.at[1] + d[1], CITY_CASTLE.at[2] + d[2] }
    end
    local n = 0
    local function plant(x, y)
        n = n + 1
        local kind = 1 + (n % 3)
        node("m_tree_" .. n, "m_tree_" .. kind, x, y, { fx = n % 2 == 0 and "m_tree_sway_a" or "m_tree_sway_b" })
        node("m_tree_anim_" .. n, "m_tree_light", x, y - 2)
    end
    local tries = 0
    while n < 100 do
        if n == 20 then
            for _, h in ipairs(hill) do plant(h[1], h[2]) end
        else
            local x, y = 20 + rnd(990), 140 + rnd(620)
            tries = tries + 1
            if free(x, y) or tries > 20000 then plant(x, y) end
        end
    end
end
FX.m_tree_sway_a = { stopflags = 1, lifetime = 4000, restarts = forever, angle = curve(0, -1.2, 2000, 1.2, 4000, -1.2) }
FX.m_tree_sway_b = { stopflags = 1, lifetime = 5200, restarts = forever, angle = curve(0, 1, 2600, -1, 5200, 1) }

-- Buildings: one spot per kind; a second level stands where its first was.
CITY_SPOTS = dofile("data/shared/build_spots.lua")
CITY_BUILD_IDS = {
    "mill_1", "mill_2", "barn_1", "barn_2", "port_1", "port_2", "garden_1", "garden_2", "wall_1", "wall_2",
    "academy_1", "academy_2", "forge_1", "forge_2", "stable_1", "stable_2", "theatre_1", "theatre_2", "stadium_1",
    "stadium_2", "aqueduct_1", "aqueduct_2", "area_1", "area_2", "zeus_1", "nika_1", "oracle_1", "lighthouse_1",
}
for _, id in ipairs(CITY_BUILD_IDS) do
    local spot = CITY_SPOTS[id:match("^(.-)_%d$")]
    node("m_" .. id, "m_" .. id, spot[1], spot[2])
    node("m_" .. id .. "_work", "m_" .. id .. "_work", spot[1], spot[2])
    node("m_" .. id .. "_free", "m_" .. id .. "_free", spot[1], spot[2])
    node("m_" .. id .. "_mousecover", "m_" .. id .. "_mousecover", spot[1], spot[2], { fx = "noalpha" })
end
node("m_empty_build", "m_empty_build", 0, 0, { fx = "m_glint" })
node("m_build_app", "m_build_app_dust", 0, 0, { fx = "m_build_app_dust", die_with_fx_stop = true })

-- The castle and its parts (data/shared/castle_site.lua). The castle's
-- node stands at the back of its courtyard, as deep as its picture there,
-- so that the parts before that line are drawn over it and those behind
-- under it; its hover cover stands on the hill's foot.
do
    local at, size, depth = CITY_CASTLE.at, CITY_CASTLE.size, CITY_CASTLE.depth
    local main = IMAGES.m_castle_main
    if main then
        IMAGES.m_castle_site = {}
        for k, v in pairs(main) do IMAGES.m_castle_site[k] = v end
        IMAGES.m_castle_site.name = "m_castle_site"
        IMAGES.m_castle_site.hot_spot = { main.hot_spot[1], main.h * (size[2] - depth) / size[2] }
    end
    node("m_castle_main", "m_castle_site", at[1], at[2] - depth)
    node("m_castle_mousecover", "m_castle_mousecover", at[1], at[2], { fx = "noalpha" })
    for name, list in pairs(CITY_CASTLE.parts) do
        for k, p in ipairs(list) do
            local x, y, s = at[1] + p[2], at[2] + p[3], p[4] or 1
            node("m_castle_" .. name .. "_" .. k, p[1], x, y, { node_data = data(x, y, { hscale = s, vscale = s }) })
        end
    end
end

-- The museum.
node("m_museum_main", "m_museum_main", 470, 745)
node("m_museum_light1", "m_museum_light", 420, 700, { fx = "m_glint" })
node("m_museum_light2", "m_museum_light", 520, 700, { fx = "m_glint" })
node("m_museum_light3", "m_museum_light", 470, 655, { fx = "m_glint" })
node("m_museum_mousecover", "m_museum_mousecover", 470, 745, { fx = "noalpha" })

-- The sparkle under the mouse over the castle and the museum.
NODES.m_mousecover_in = {
    type = 3, id = "m_mousecover_in", image = "spark", ps_file = "gen\\particles\\sparks.psi",
    move_particles = false, die_with_ps_stop = false, live_until_all_particles_die = false,
    emiter_affected_ndata = false, pause_before_fire = 0, node_data = data(0, 0),
}

-- Hover captions of the city, beside the pointer.
NODES.m_covertext_root = { type = 0, id = "m_covertext_root", node_data = data(0, 0) }
local function caption(id, x, h_al)
    NODES[id] = { type = 4, id = id, font = "font_large", h_al = h_al, v_al = 1, text = "",
                  node_data = data(x, 22, { color = { 255, 255, 246, 214 } }) }
end
caption("m_covertext_left", 24, 0)
caption("m_covertext_right", -14, 2)

-- Sounds -------------------------------------------------------------------

SOUNDS.city_ambient_river_loop = { "gen\\sounds\\city_river_loop.wav", 0, true, 45 }
SOUNDS.city_ambient_wind_loop = { "gen\\sounds\\gb_wind.wav", 1, true, 35 }
SOUNDS.city_ambient_birds_1 = { "gen\\sounds\\gb_birds_1.wav", 0, false, 40 }
SOUNDS.city_ambient_birds_2 = { "gen\\sounds\\gb_birds_2.wav", 0, false, 40 }
SOUNDS.city_ambient_surf = { "gen\\sounds\\gb_surf.wav", 0, false, 35 }
SOUNDS.city_build_app = { "gen\\sounds\\city_build_app.wav", 0, false, 80 }
-- Each building's own sound after it has risen: its kind's bell.
for _, id in ipairs(CITY_BUILD_IDS) do
    local kind = id:match("^(.-)_%d$")
    local bell = (#kind % 3) + 1
    SOUNDS["a_build_" .. id] = { "gen\\sounds\\city_build_bell_" .. bell .. ".wav", 0, false, 70 }
end
