-- Pictures of the city map (window 29): the ground with the river's bed cut
-- out, the water under it, and the atlas "m_city" (texture group 300) with
-- the mountain, the bridge, the river's glints and foam, the trees, the 28
-- buildings (working and idle looks, hover covers), the castle and its
-- parts and the museum. Buildings stand on their bottom centre, so that
-- their y is the depth the city sorts by. Colours are 0xAARRGGBB.

ART = ART or {}

local floor, sin, cos, pi = math.floor, math.sin, math.cos, math.pi

local function pic(name, w, h, ops, hot)
    ART[#ART + 1] = { atlas = "m_city", name = name, w = w, h = h, ops = ops, hot = hot }
end
local function flat(points)
    local out = {}
    for _, p in ipairs(points) do
        out[#out + 1] = p[1]
        out[#out + 1] = p[2]
    end
    return out
end

-- The river's middle line from the sea to the bottom edge, and its half width.
local river = { { 600, 88 }, { 560, 200 }, { 505, 310 }, { 455, 410 }, { 390, 510 }, { 310, 610 }, { 240, 700 },
                { 200, 780 } }
local half = 34
local function banks(offset)
    local out = {}
    for i, p in ipairs(river) do
        local a = river[math.max(1, i - 1)]
        local b = river[math.min(#river, i + 1)]
        local dx, dy = b[1] - a[1], b[2] - a[2]
        local len = math.sqrt(dx * dx + dy * dy)
        out[#out + 1] = { p[1] + dy / len * offset, p[2] - dx / len * offset }
    end
    return out
end
local left, right = banks(-half), banks(half)
local shore = 96  -- the sea ends here

-- The ground: meadows on both banks, sandy shores, paths and six wells.
do
    local grass_top = 0xFF6E9A46
    local function coast_y(x) return shore + 6 * sin(x / 70) end
    -- West bank: the shore from the left edge to the river, down its left
    -- bank, back along the bottom. East bank: down the right bank, up the
    -- right edge and along the shore back to the river.
    local wland = {}
    for x = 0, left[1][1] - 1, 32 do wland[#wland + 1] = { x, coast_y(x) } end
    for _, p in ipairs(left) do wland[#wland + 1] = p end
    wland[#wland + 1] = { 0, 780 }
    local eland = {}
    for _, p in ipairs(right) do eland[#eland + 1] = p end
    eland[#eland + 1] = { 1024, 780 }
    for x = 1024, right[1][1] + 1, -32 do eland[#eland + 1] = { x, coast_y(x) } end
    local ops = {}
    ops[#ops + 1] = { "polygon", points = flat(wland), color = 0xFFD8C690 }
    ops[#ops + 1] = { "polygon", points = flat(eland), color = 0xFFD8C690 }
    -- Grass a little inside the sand.
    local function inset(pts, dx)
        local out = {}
        for _, p in ipairs(pts) do
            local x = p[1]
            if x > 0 and x < 1024 then x = x + dx end
            out[#out + 1] = { x, math.max(p[2], shore + 14) }
        end
        return out
    end
    ops[#ops + 1] = { "polygon", points = flat(inset(wland, -10)), color = grass_top }
    ops[#ops + 1] = { "polygon", points = flat(inset(eland, 10)), color = grass_top }
    -- Light and shade on the meadows.
    local patches = { { 180, 330, 150, 0x30FFF6B0 }, { 760, 560, 220, 0x28FFF6B0 }, { 880, 250, 160, 0x2830501C },
                      { 620, 420, 120, 0x20FFF6B0 }, { 120, 640, 140, 0x2830501C }, { 400, 700, 120, 0x2030501C } }
    for _, p in ipairs(patches) do
        ops[#ops + 1] = { "radial", cx = p[1], cy = p[2], r = p[3], from = p[4], to = p[4] % 0x1000000 }
    end
    ops[#ops + 1] = { "gradient", y = 600, h = 168, from = 0x00000000, to = 0x30203010 }
    -- Paths of trodden earth.
    local paths = {
        { 525, 425, 620, 470, 720, 520, 900, 540 }, { 620, 470, 660, 620, 860, 680 }, { 720, 520, 830, 262 },
        { 390, 400, 360, 300, 230, 410, 140, 600 }, { 660, 620, 480, 600, 470, 740 }, { 595, 240, 655, 240, 690, 140 },
    }
    for _, path in ipairs(paths) do
        for i = 1, #path - 2, 2 do
            ops[#ops + 1] = { "line", x1 = path[i], y1 = path[i + 1], x2 = path[i + 2], y2 = path[i + 3], width = 9,
                              color = 0xFFB59A66 }
        end
    end
    -- Wells: stone rings; their water is a node of its own.
    for _, w in ipairs({ { 600, 560 }, { 820, 470 }, { 310, 360 }, { 980, 640 }, { 560, 380 }, { 740, 700 } }) do
        ops[#ops + 1] = { "disc", cx = w[1], cy = w[2], r = 13, color = 0xFF8A8478 }
        ops[#ops + 1] = { "disc", cx = w[1], cy = w[2], r = 9, color = 0xFF2E4A66 }
    end
    ART[#ART + 1] = { file = "m_back_1.png", w = 1024, h = 768, ops = ops }
end

-- The water under the ground: a small gradient that its node stretches.
ART[#ART + 1] = { file = "m_water.png", w = 64, h = 48, ops = {
    { "gradient", from = 0xFF2C6EA8, to = 0xFF1D4F82 },
    { "gradient", y = 0, h = 8, from = 0xFF4A8EC4, to = 0xFF2C6EA8 },
} }

-- Glints, flow streaks, foam, well water and the sea's wave.
pic("m_water_fix", 40, 14, { { "radial", cx = 20, cy = 7, r = 7, from = 0xC0FFFFFF, to = 0x00FFFFFF } })
pic("m_river_flowlight", 60, 10, { { "line", x1 = 4, y1 = 5, x2 = 56, y2 = 5, width = 3, color = 0x70E8F4FF } })
pic("m_river_flowdark", 70, 12, { { "line", x1 = 4, y1 = 6, x2 = 66, y2 = 6, width = 4, color = 0x50102C50 } })
pic("m_river_surf", 26, 10, { { "radial", cx = 13, cy = 5, r = 6, from = 0xB0FFFFFF, to = 0x00FFFFFF } })
pic("m_river_coast", 90, 16, {
    { "line", x1 = 6, y1 = 8, x2 = 84, y2 = 8, width = 4, color = 0x90F4F8FF },
    { "line", x1 = 14, y1 = 12, x2 = 70, y2 = 12, width = 2, color = 0x60FFFFFF },
})
pic("m_well_water", 18, 18, { { "radial", cx = 9, cy = 9, r = 8, from = 0xFF6AA8D8, to = 0x003A6A98 } })
pic("m_farwater_wave", 200, 20, {
    { "line", x1 = 6, y1 = 10, x2 = 60, y2 = 7, width = 2, color = 0x80FFFFFF },
    { "line", x1 = 80, y1 = 12, x2 = 140, y2 = 9, width = 2, color = 0x70FFFFFF },
    { "line", x1 = 150, y1 = 8, x2 = 194, y2 = 11, width = 2, color = 0x60FFFFFF },
})

-- The mountain, its foot on the picture's bottom edge.
pic("m_mountain", 300, 170, {
    { "polygon", points = { 0, 170, 70, 70, 120, 95, 170, 10, 230, 80, 300, 170 }, color = 0xFF7D7468 },
    { "polygon", points = { 170, 10, 230, 80, 300, 170, 190, 170, 200, 90 }, color = 0xFF625A50 },
    { "polygon", points = { 150, 38, 170, 10, 192, 36, 178, 44, 166, 36 }, color = 0xFFF4F4F0 },
    { "polygon", points = { 58, 88, 70, 70, 84, 84 }, color = 0xFFE8E8E4 },
}, { 150, 170 })

-- The bridge over the river.
pic("m_bridge", 150, 64, {
    { "polygon", points = { 0, 40, 20, 26, 130, 26, 150, 40, 150, 52, 0, 52 }, color = 0xFF9C8A6C },
    { "fill", x = 8, y = 20, w = 134, h = 8, color = 0xFF7A6A50 },
    { "polygon", points = { 40, 52, 75, 36, 110, 52 }, color = 0xFF2C4E74 },
    { "line", x1 = 8, y1 = 20, x2 = 142, y2 = 20, width = 3, color = 0xFF5E5040 },
}, { 75, 52 })

-- Trees: a round crown on a trunk, in three shades; their light is a soft
-- glow over the crown.
for k, shade in ipairs({ { 0xFF3F7A2C, 0xFF2A5A1C }, { 0xFF4E8A34, 0xFF316822 }, { 0xFF5A8C2A, 0xFF3A6418 } }) do
    pic("m_tree_" .. k, 40, 56, {
        { "fill", x = 17, y = 34, w = 6, h = 20, color = 0xFF5C4028 },
        { "radial", cx = 20, cy = 22, r = 18, from = shade[1], to = shade[2], inner = 8 },
        { "disc", cx = 14, cy = 16, r = 5, color = 0x30FFFFFF },
    }, { 20, 54 })
end
pic("m_tree_light", 40, 40, { { "radial", cx = 20, cy = 20, r = 18, from = 0x50FFF2A0, to = 0x00FFF2A0, smooth = true } },
    { 20, 38 })

-- The 28 buildings, drawn in svg/city/buildings.svg: each picture is the
-- slice of its name, a first stage 96x84 and a second 120x104, standing on
-- its bottom centre. Working and idle looks lie over the building; the
-- hover cover is a rim of light around it, with a faint light over it.
for _, id in ipairs({ "mill_1", "mill_2", "barn_1", "barn_2", "port_1", "port_2", "garden_1", "garden_2", "wall_1",
                      "wall_2", "academy_1", "academy_2", "forge_1", "forge_2", "stable_1", "stable_2", "theatre_1",
                      "theatre_2", "stadium_1", "stadium_2", "aqueduct_1", "aqueduct_2", "area_1", "area_2", "zeus_1",
                      "nika_1", "oracle_1", "lighthouse_1" }) do
    local second = id:sub(-2) == "_2"
    local w, h = second and 120 or 96, second and 104 or 84
    for _, look in ipairs({ "", "_work", "_free", "_mousecover" }) do
        local name = "m_" .. id .. look
        ART[#ART + 1] = { atlas = "m_city", name = name, w = w, h = h, svg = "city/buildings.svg", id = name,
                          hot = { w / 2, h } }
    end
end

-- The sign over a building that stands idle.
pic("m_empty_build", 28, 28, {
    { "disc", cx = 14, cy = 14, r = 13, color = 0xFFF4E6C0 },
    { "ring", cx = 14, cy = 14, r = 13, width = 2, color = 0xFFB03020 },
    { "text", text = "!", x = 14, y = 14, size = 16, bold = true, align = "center", valign = "middle",
      color = 0xFFB03020 },
})
-- A bought building's rising dust.
pic("m_build_app_dust", 140, 70, {
    { "radial", cx = 70, cy = 45, r = 60, from = 0x90F0E0C0, to = 0x00F0E0C0, smooth = true },
})

-- The castle on its hill and the parts its upgrades add, drawn in
-- svg/city/castle.svg; each stands on its bottom centre.
for _, p in ipairs({ { "main", 210, 190 }, { "mousecover", 210, 190 }, { "tower", 34, 90 }, { "keep", 50, 70 },
                     { "wall", 90, 34 }, { "banner", 24, 60 }, { "chapel", 50, 56 }, { "gate", 56, 50 } }) do
    local name, w, h = "m_castle_" .. p[1], p[2], p[3]
    ART[#ART + 1] = { atlas = "m_city", name = name, w = w, h = h, svg = "city/castle.svg", id = name, hot = { w / 2, h } }
end

-- The museum: columns under a pediment, with three lights.
do
    local marble, shade = 0xFFF2ECDC, 0xFFCFC5AE
    local ops = {
        { "fill", x = 6, y = 92, w = 148, h = 14, color = shade },
        { "polygon", points = { 8, 40, 80, 4, 152, 40 }, color = marble },
        { "fill", x = 8, y = 40, w = 144, h = 12, color = shade },
    }
    for i = 0, 4 do ops[#ops + 1] = { "fill", x = 18 + i * 28, y = 52, w = 14, h = 40, color = marble } end
    pic("m_museum_main", 160, 106, ops, { 80, 106 })
    pic("m_museum_light", 40, 40, { { "radial", cx = 20, cy = 20, r = 18, from = 0x80FFE8A0, to = 0x00FFE8A0, smooth = true } })
    pic("m_museum_mousecover", 160, 106, {
        { "radial", cx = 80, cy = 56, r = 80, from = 0x60FFF0B0, to = 0x00FFF0B0, smooth = true },
    }, { 80, 106 })
end

-- The sparkle of the castle and museum covers.
pic("m_sparkle", 12, 12, { { "radial", cx = 6, cy = 6, r = 6, from = 0xFFFFF8D0, to = 0x00FFF8D0 } })
