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
local function add(ops, more)
    for _, op in ipairs(more) do ops[#ops + 1] = op end
    return ops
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
        { 525, 425, 620, 470, 720, 520, 900, 540 }, { 620, 470, 660, 620, 860, 680 }, { 720, 520, 830, 335 },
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

-- A building of the city: walls, a roof of its kind's colour and a sign.
-- The second level is larger and has a second storey. Working, the
-- building shows smoke or a flag; idle, shuttered windows.
local kinds = {
    mill = { 0xFFB0402C, "M" }, barn = { 0xFF9A6A2C, "B" }, port = { 0xFF2C5A9A, "P" }, garden = { 0xFF3A8A3A, "G" },
    wall = { 0xFF6A6A72, "W" }, academy = { 0xFF6A3A8A, "A" }, forge = { 0xFF3A3A3A, "F" }, stable = { 0xFF8A5A3A, "S" },
    theatre = { 0xFFA03A6A, "T" }, stadium = { 0xFFC08A2A, "St" }, aqueduct = { 0xFF4A8AAA, "Aq" },
    area = { 0xFF7A9A3A, "Ar" }, zeus = { 0xFFE0B030, "Z" }, nika = { 0xFFD0D0E0, "N" }, oracle = { 0xFF30A0A0, "O" },
    lighthouse = { 0xFFE04020, "L" },
}
local function building(id, kind, level)
    local roof, sign = kinds[kind][1], kinds[kind][2]
    local w = level == 2 and 120 or 96
    local h = level == 2 and 104 or 84
    local wall_top = level == 2 and 40 or 38
    local ops = {
        { "fill", x = 10, y = h - 8, w = w - 20, h = 8, color = 0x50000000 },
        { "fill", x = 12, y = wall_top, w = w - 24, h = h - wall_top - 4, color = 0xFFE8DCC0 },
        { "fill", x = w - 28, y = wall_top, w = 16, h = h - wall_top - 4, color = 0xFFCDBE9E },
        { "polygon", points = { 4, wall_top + 2, w / 2, wall_top - 30, w - 4, wall_top + 2 }, color = roof },
        { "line", x1 = 4, y1 = wall_top + 2, x2 = w / 2, y2 = wall_top - 30, width = 2, color = 0x60000000 },
        { "line", x1 = w / 2, y1 = wall_top - 30, x2 = w - 4, y2 = wall_top + 2, width = 2, color = 0x60000000 },
        { "fill", x = w / 2 - 8, y = h - 26, w = 16, h = 22, color = 0xFF6A4A2A },
        { "disc", cx = w / 2, cy = wall_top - 6, r = 9, color = 0xFFF6EED8 },
        { "text", text = sign, x = w / 2, y = wall_top - 6, size = 10, bold = true, align = "center", valign = "middle",
          color = 0xFF2A1E12 },
    }
    if level == 2 then
        add(ops, { { "fill", x = 12, y = wall_top + 24, w = w - 24, h = 4, color = 0xFFB8A888 } })
    end
    pic("m_" .. id, w, h, ops, { w / 2, h })
    -- Lit windows and a flag while it works.
    local work = {
        { "fill", x = 20, y = wall_top + 8, w = 12, h = 10, color = 0xFFFFD860 },
        { "fill", x = w - 44, y = wall_top + 8, w = 12, h = 10, color = 0xFFFFD860 },
        { "line", x1 = w - 14, y1 = wall_top - 2, x2 = w - 14, y2 = 2, width = 2, color = 0xFF4A3A2A },
        { "polygon", points = { w - 13, 2, w - 1, 7, w - 13, 12 }, color = roof },
    }
    pic("m_" .. id .. "_work", w, h, work, { w / 2, h })
    -- Shutters while idle.
    pic("m_" .. id .. "_free", w, h, {
        { "fill", x = 20, y = wall_top + 8, w = 12, h = 10, color = 0xFF5A4A3A },
        { "fill", x = w - 44, y = wall_top + 8, w = 12, h = 10, color = 0xFF5A4A3A },
        { "line", x1 = 20, y1 = wall_top + 13, x2 = 32, y2 = wall_top + 13, width = 1, color = 0xFF2A1E12 },
        { "line", x1 = w - 44, y1 = wall_top + 13, x2 = w - 32, y2 = wall_top + 13, width = 1, color = 0xFF2A1E12 },
    }, { w / 2, h })
    -- The hover cover: a warm glow over the whole building.
    pic("m_" .. id .. "_mousecover", w, h, {
        { "radial", cx = w / 2, cy = h / 2, r = w / 2, from = 0x60FFF0B0, to = 0x00FFF0B0, smooth = true },
        { "polygon", points = { 4, wall_top + 2, w / 2, wall_top - 30, w - 4, wall_top + 2 }, color = 0x50FFFFFF },
    }, { w / 2, h })
end
for kind in pairs(kinds) do
    if kind == "zeus" or kind == "nika" or kind == "oracle" or kind == "lighthouse" then
        building(kind .. "_1", kind, 1)
    else
        building(kind .. "_1", kind, 1)
        building(kind .. "_2", kind, 2)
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

-- The castle on its hill; its parts are small additions around it.
pic("m_castle_main", 210, 190, {
    { "polygon", points = { 0, 190, 30, 150, 180, 150, 210, 190 }, color = 0xFF6E8A3E },
    { "fill", x = 40, y = 80, w = 130, h = 80, color = 0xFFC8C0B0 },
    { "fill", x = 130, y = 80, w = 40, h = 80, color = 0xFFA8A090 },
    { "fill", x = 85, y = 30, w = 40, h = 70, color = 0xFFD4CCBC },
    { "polygon", points = { 80, 32, 105, 2, 130, 32 }, color = 0xFF3A4A8A },
    { "fill", x = 93, y = 120, w = 24, h = 40, color = 0xFF5A4028 },
    { "fill", x = 40, y = 72, w = 12, h = 10, color = 0xFFC8C0B0 },
    { "fill", x = 64, y = 72, w = 12, h = 10, color = 0xFFC8C0B0 },
    { "fill", x = 134, y = 72, w = 12, h = 10, color = 0xFFA8A090 },
    { "fill", x = 158, y = 72, w = 12, h = 10, color = 0xFFA8A090 },
}, { 105, 190 })
pic("m_castle_mousecover", 210, 190, {
    { "radial", cx = 105, cy = 100, r = 105, from = 0x60FFF0B0, to = 0x00FFF0B0, smooth = true },
}, { 105, 190 })
local parts = {
    tower = { 34, 90, 0xFFCFC7B7, 0xFF8A3A2A }, keep = { 50, 70, 0xFFD8D0C0, 0xFF3A4A8A },
    wall = { 90, 34, 0xFFBFB7A7, nil }, banner = { 24, 60, 0xFF8A6A3A, 0xFFC03020 },
    chapel = { 50, 56, 0xFFEDE4CC, 0xFFB08A30 }, gate = { 56, 50, 0xFFB8B0A0, 0xFF5A4028 },
}
for name, p in pairs(parts) do
    local w, h, stone, top = p[1], p[2], p[3], p[4]
    local ops = { { "fill", x = 4, y = h * 0.3, w = w - 8, h = h * 0.7, color = stone } }
    if name == "banner" then
        ops = { { "line", x1 = 4, y1 = h, x2 = 4, y2 = 2, width = 3, color = stone },
                { "polygon", points = { 5, 4, w, 10, 5, 22 }, color = top } }
    elseif top then
        ops[#ops + 1] = { "polygon", points = { 0, h * 0.3 + 2, w / 2, 0, w, h * 0.3 + 2 }, color = top }
    else
        for x = 4, w - 12, 14 do ops[#ops + 1] = { "fill", x = x, y = h * 0.3 - 8, w = 8, h = 8, color = stone } end
    end
    pic("m_castle_" .. name, w, h, ops, { w / 2, h })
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
