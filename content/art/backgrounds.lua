-- Pictures of the level backgrounds (config_gamedata/g_back/): the temple
-- hill of the zeus backdrops by day and by night, the meadow with its ruined
-- columns, and the rocky coast. Their nodes and effects are in
-- data/engine/backgrounds.lua. Colours are 0xAARRGGBB.

ART = ART or {}

local function picture(file, w, h, ops)
    ART[#ART + 1] = { file = file, w = w, h = h, ops = ops }
end

local function add(ops, more)
    for _, op in ipairs(more) do ops[#ops + 1] = op end
    return ops
end

-- A ridge line across the picture: points {x, y} closed down to `bottom`.
local function ridge(points, bottom, colour)
    local flat = {}
    for _, p in ipairs(points) do
        flat[#flat + 1] = p[1]
        flat[#flat + 1] = p[2]
    end
    flat[#flat + 1] = points[#points][1]
    flat[#flat + 1] = bottom
    flat[#flat + 1] = points[1][1]
    flat[#flat + 1] = bottom
    return { "polygon", points = flat, color = colour }
end

-- The temple hill, shared by day and night: sky, far mountains, the hill.
local function zeus_back(file, sky_top, sky_low, far, near, hill_top, hill_low, glow)
    local ops = {
        { "gradient", h = 560, from = sky_top, to = sky_low },
        glow,
        ridge({ { 0, 430 }, { 120, 370 }, { 210, 400 }, { 330, 330 }, { 470, 395 }, { 600, 350 }, { 720, 410 },
                { 860, 340 }, { 1024, 400 } }, 768, far),
        ridge({ { 0, 500 }, { 160, 455 }, { 300, 480 }, { 430, 440 }, { 600, 470 }, { 760, 430 }, { 900, 470 },
                { 1024, 450 } }, 768, near),
        { "gradient", y = 520, h = 248, from = hill_top, to = hill_low },
        ridge({ { 0, 540 }, { 200, 505 }, { 380, 488 }, { 512, 482 }, { 650, 488 }, { 820, 505 }, { 1024, 540 } },
              560, hill_top),
    }
    picture(file, 1024, 768, ops)
end
zeus_back("gb4_day_back.png", 0xFF3E78C8, 0xFFD6E8F4, 0xFF8FA8C8, 0xFF6F9A86, 0xFF7FA050, 0xFF3F5A28,
          { "radial", cx = 820, cy = 140, r = 260, from = 0x60FFF6D0, to = 0x00FFF6D0 })
zeus_back("gb4_night_back.png", 0xFF060A22, 0xFF24305E, 0xFF1E2848, 0xFF1A2E34, 0xFF2A3A2C, 0xFF101A12,
          { "radial", cx = 250, cy = 130, r = 220, from = 0x40B0C8FF, to = 0x00B0C8FF })

-- The sun and the moon.
picture("gb4_sun.png", 192, 192, {
    { "radial", cx = 96, cy = 96, r = 96, from = 0x90FFF0B0, to = 0x00FFF0B0 },
    { "radial", cx = 96, cy = 96, r = 40, from = 0xFFFFFFF0, to = 0xFFFFE890, smooth = true },
})
picture("gb4_moon.png", 160, 160, {
    { "radial", cx = 80, cy = 80, r = 80, from = 0x60C8D8FF, to = 0x00C8D8FF },
    { "disc", cx = 80, cy = 80, r = 36, color = 0xFFEFF2FA },
    { "disc", cx = 68, cy = 72, r = 8, color = 0xFFD2D8E6 },
    { "disc", cx = 92, cy = 92, r = 6, color = 0xFFD8DEEA },
    { "disc", cx = 88, cy = 64, r = 4, color = 0xFFD6DCE8 },
})

-- The temple: steps, six columns, the beam and the pediment.
do
    local marble, shade, dark = 0xFFF2ECDC, 0xFFCFC5AE, 0xFF9E927A
    local ops = {
        { "fill", x = 10, y = 212, w = 400, h = 18, color = shade },
        { "fill", x = 24, y = 196, w = 372, h = 18, color = marble },
        { "fill", x = 38, y = 182, w = 344, h = 16, color = shade },
        { "polygon", points = { 30, 70, 210, 8, 390, 70 }, color = marble },
        { "polygon", points = { 62, 64, 210, 20, 358, 64 }, color = shade },
        { "fill", x = 30, y = 70, w = 360, h = 26, color = marble },
        { "fill", x = 30, y = 92, w = 360, h = 6, color = dark },
    }
    for i = 0, 5 do
        local x = 50 + i * 58
        add(ops, {
            { "fill", x = x, y = 98, w = 30, h = 84, color = marble },
            { "fill", x = x + 20, y = 98, w = 10, h = 84, color = shade },
            { "fill", x = x - 4, y = 98, w = 38, h = 6, color = shade },
        })
    end
    picture("gb4_temple.png", 420, 240, ops)
end

-- A cypress and an olive tree.
picture("gb4_tree_big.png", 96, 300, {
    { "fill", x = 44, y = 250, w = 8, h = 50, color = 0xFF4A3420 },
    { "polygon", points = { 48, 0, 70, 60, 84, 150, 80, 230, 62, 262, 34, 262, 16, 230, 12, 150, 26, 60 },
      color = 0xFF1E4424 },
    { "polygon", points = { 48, 10, 62, 70, 70, 160, 60, 240, 48, 250 }, color = 0xFF2C5C30 },
})
picture("gb4_tree_small.png", 140, 140, {
    { "polygon", points = { 64, 140, 66, 90, 52, 70, 60, 66, 72, 84, 84, 62, 90, 66, 78, 96, 78, 140 },
      color = 0xFF5A4632 },
    { "disc", cx = 48, cy = 56, r = 30, color = 0xFF6C8A58 },
    { "disc", cx = 90, cy = 50, r = 32, color = 0xFF7A9866 },
    { "disc", cx = 70, cy = 32, r = 28, color = 0xFF88A672 },
    { "disc", cx = 30, cy = 70, r = 20, color = 0xFF627E50 },
})

-- An olive leaf, a star and a shooting star's trail.
picture("gb4_leaf.png", 24, 12, {
    { "polygon", points = { 0, 6, 8, 1, 18, 2, 24, 6, 18, 10, 8, 11 }, color = 0xFF8FAE6A },
    { "line", x1 = 2, y1 = 6, x2 = 22, y2 = 6, width = 1, color = 0xFF5E7A44 },
})
picture("gb4_star.png", 32, 32, {
    { "radial", cx = 16, cy = 16, r = 16, from = 0xA0E8F0FF, to = 0x00E8F0FF },
    { "line", x1 = 16, y1 = 2, x2 = 16, y2 = 30, width = 1, color = 0x90FFFFFF },
    { "line", x1 = 2, y1 = 16, x2 = 30, y2 = 16, width = 1, color = 0x90FFFFFF },
    { "disc", cx = 16, cy = 16, r = 3, color = 0xFFFFFFFF },
})
-- A star blinking: eight 32x32 frames in a row, from faint to full.
do
    local ops = {}
    for f = 0, 7 do
        local cx = f * 32 + 16
        local glow = math.floor(40 + f * 20)
        local core = math.floor(110 + f * 20)
        ops[#ops + 1] = { "radial", cx = cx, cy = 16, r = 6 + f * 1.3, from = glow * 0x1000000 + 0xE8F0FF,
                          to = 0x00E8F0FF }
        ops[#ops + 1] = { "line", x1 = cx, y1 = 12 - f, x2 = cx, y2 = 20 + f, width = 1, color = core * 0x1000000 + 0xFFFFFF }
        ops[#ops + 1] = { "line", x1 = cx - 4 - f, y1 = 16, x2 = cx + 4 + f, y2 = 16, width = 1,
                          color = core * 0x1000000 + 0xFFFFFF }
        ops[#ops + 1] = { "disc", cx = cx, cy = 16, r = 1.5 + f * 0.2, color = core * 0x1000000 + 0xFFFFFF }
    end
    picture("gb4_star_blink.png", 256, 32, ops)
end
picture("gb4_trail.png", 96, 8, {
    { "gradient", y = 3, h = 2, from = 0x00FFFFFF, to = 0xF0FFFFFF, horizontal = true },
    { "disc", cx = 92, cy = 4, r = 3, color = 0xFFFFFFFF },
})

-- The meadow: morning sky, far hills, the grass falling toward the front.
picture("gb7_back.png", 1024, 768, {
    { "gradient", h = 470, from = 0xFF7FB6E6, to = 0xFFF2EBD2 },
    ridge({ { 0, 380 }, { 140, 340 }, { 300, 372 }, { 470, 330 }, { 640, 366 }, { 820, 322 }, { 1024, 360 } }, 768,
          0xFF9DB6B0),
    ridge({ { 0, 440 }, { 200, 410 }, { 420, 436 }, { 640, 404 }, { 860, 430 }, { 1024, 412 } }, 768, 0xFF86A872),
    { "gradient", y = 470, h = 298, from = 0xFF8DB05A, to = 0xFF4E7A2E },
})
do
    local ops = {}
    for x = -20, 1044, 34 do
        local r = 26 + (x * 7) % 19
        ops[#ops + 1] = { "disc", cx = x, cy = 70 - (x * 13) % 23, r = r, color = 0xFF3E6A3A }
        ops[#ops + 1] = { "disc", cx = x + 10, cy = 60 - (x * 11) % 17, r = r - 10, color = 0xFF4C7C42 }
    end
    ops[#ops + 1] = { "fill", y = 80, h = 40, color = 0xFF3E6A3A }
    picture("gb7_cover.png", 1024, 120, ops)
end
do
    local stone, shade = 0xFFE6DCC4, 0xFFB8AC92
    local ops = {}
    local heights = { 210, 150, 230, 90 }
    for i, h in ipairs(heights) do
        local x = 20 + (i - 1) * 72
        add(ops, {
            { "fill", x = x, y = 260 - h, w = 36, h = h, color = stone },
            { "fill", x = x + 24, y = 260 - h, w = 12, h = h, color = shade },
            { "fill", x = x - 5, y = 260 - h, w = 46, h = 8, color = shade },
        })
    end
    add(ops, {
        { "fill", x = 10, y = 36, w = 180, h = 18, color = stone },
        { "fill", x = 10, y = 50, w = 180, h = 5, color = shade },
        { "polygon", points = { 190, 36, 230, 60, 226, 66, 190, 54 }, color = stone },
        { "fill", x = 0, y = 252, w = 300, h = 8, color = shade },
    })
    picture("gb7_columns.png", 300, 260, ops)
end
do
    local ops = { { "gradient", y = 40, h = 120, from = 0xFF5E8E34, to = 0xFF36581C } }
    for x = 0, 1024, 6 do
        local h = 26 + (x * 17) % 31
        ops[#ops + 1] = { "line", x1 = x, y1 = 60, x2 = x + ((x % 12) - 6), y2 = 60 - h, width = 2,
                          color = (x % 18 == 0) and 0xFF7AA844 or 0xFF4E7E2A }
    end
    picture("gb7_grass.png", 1024, 160, ops)
end
picture("gb7_poppies.png", 180, 200, {
    { "line", x1 = 40, y1 = 200, x2 = 50, y2 = 70, width = 3, color = 0xFF3E6A26 },
    { "line", x1 = 90, y1 = 200, x2 = 96, y2 = 40, width = 3, color = 0xFF3E6A26 },
    { "line", x1 = 140, y1 = 200, x2 = 130, y2 = 90, width = 3, color = 0xFF3E6A26 },
    { "disc", cx = 50, cy = 66, r = 16, color = 0xFFD8302A }, { "disc", cx = 50, cy = 66, r = 5, color = 0xFF301410 },
    { "disc", cx = 96, cy = 36, r = 18, color = 0xFFE4402E }, { "disc", cx = 96, cy = 36, r = 6, color = 0xFF301410 },
    { "disc", cx = 130, cy = 86, r = 14, color = 0xFFCC2A26 }, { "disc", cx = 130, cy = 86, r = 4, color = 0xFF301410 },
})
picture("gb7_fern.png", 200, 180, {
    { "polygon", points = { 100, 180, 20, 40, 60, 60, 100, 170 }, color = 0xFF3C7026 },
    { "polygon", points = { 100, 180, 100, 10, 120, 40, 106, 176 }, color = 0xFF4A8230 },
    { "polygon", points = { 100, 180, 180, 50, 150, 80, 108, 176 }, color = 0xFF36661E },
    { "disc", cx = 60, cy = 90, r = 7, color = 0xFFF4E27A }, { "disc", cx = 150, cy = 100, r = 6, color = 0xFFF8F2E0 },
})
picture("gb7_fog.png", 1024, 120, {
    { "gradient", h = 60, from = 0x00FFFFFF, to = 0x70F4F6F8 },
    { "gradient", y = 60, h = 60, from = 0x70F4F6F8, to = 0x00FFFFFF },
})
-- A petal turning: eight 16x16 frames in a row, the petal turned a little
-- further and lit a little brighter in each.
do
    local ops = {}
    local shape = { { -8, 0 }, { -2, -6 }, { 6, -4 }, { 8, 0 }, { 4, 5 }, { -4, 5 } }
    for f = 0, 7 do
        local a = (f - 3.5) * 0.2
        local points = {}
        for _, p in ipairs(shape) do
            points[#points + 1] = f * 16 + 8 + p[1] * math.cos(a) - p[2] * math.sin(a)
            points[#points + 1] = 8 + p[1] * math.sin(a) + p[2] * math.cos(a)
        end
        local alpha = 150 + f * 15
        ops[#ops + 1] = { "polygon", points = points, color = alpha * 0x1000000 + 0xFFFFFF }
    end
    picture("gb7_petal.png", 128, 16, ops)
end

-- The coast at evening: warm sky, the sea, foam, rocks, the cliff.
picture("gb9_back.png", 1024, 768, {
    { "gradient", h = 430, from = 0xFF4A5E9A, to = 0xFFF4B878 },
    { "radial", cx = 600, cy = 420, r = 300, from = 0x80FFE0A0, to = 0x00FFE0A0 },
    ridge({ { 500, 430 }, { 620, 404 }, { 760, 414 }, { 900, 396 }, { 1024, 410 } }, 440, 0xFF7A6E88),
    { "fill", y = 430, h = 338, color = 0xFF2A4A6A },
})
picture("gb9_sea.png", 1024, 340, {
    { "gradient", h = 340, from = 0xFF5C7EA4, to = 0xFF1A3A58 },
    { "fill", x = 540, y = 0, w = 120, h = 3, color = 0xC0FFE8B0 },
    { "fill", x = 520, y = 14, w = 170, h = 3, color = 0x90FFE8B0 },
    { "fill", x = 500, y = 34, w = 210, h = 3, color = 0x60FFE8B0 },
})
picture("gb9_foam.png", 160, 14, {
    { "radial", cx = 80, cy = 7, r = 7, from = 0xE0FFFFFF, to = 0x00FFFFFF },
    { "gradient", x = 10, y = 5, w = 140, h = 4, from = 0x00FFFFFF, to = 0xC0FFFFFF, horizontal = true },
})
-- A reflection on the water: dark at the waterline, fading downward.
picture("gb9_shadow.png", 200, 100, {
    { "radial", cx = 100, cy = 0, r = 100, from = 0x70081422, to = 0x00081422 },
})
picture("gb9_stones.png", 320, 130, {
    { "disc", cx = 80, cy = 90, r = 50, color = 0xFF5A5660 }, { "disc", cx = 70, cy = 80, r = 36, color = 0xFF6E6A74 },
    { "disc", cx = 170, cy = 104, r = 34, color = 0xFF4E4A56 }, { "disc", cx = 250, cy = 110, r = 24, color = 0xFF625E6A },
    { "fill", y = 110, h = 20, color = 0xFF2A4A6A },
    { "gradient", x = 20, y = 104, w = 280, h = 8, from = 0x00FFFFFF, to = 0xA0FFFFFF },
})
do
    local ops = {}
    for i = 0, 15 do
        local cx = i * 70 + (i * 37) % 30
        local cy = 90 + (i * 53) % 50
        ops[#ops + 1] = { "radial", cx = cx, cy = cy, r = 60 + (i * 29) % 40, from = 0x70FFF0E8, to = 0x00FFF0E8 }
    end
    picture("gb9_cloudbig.png", 1024, 200, ops)
end
picture("gb9_cliff.png", 420, 560, {
    { "polygon", points = { 0, 0, 140, 20, 220, 120, 300, 250, 360, 420, 420, 560, 0, 560 }, color = 0xFF5A4636 },
    { "polygon", points = { 140, 20, 220, 120, 300, 250, 260, 260, 180, 130 }, color = 0xFF7A624A },
    { "polygon", points = { 300, 250, 360, 420, 420, 560, 330, 560, 300, 420 }, color = 0xFF463628 },
})
do
    local ops = {}
    local trees = { { 40, 300, 1.0 }, { 120, 280, 0.8 }, { 190, 300, 0.9 }, { 250, 296, 0.6 } }
    for _, t in ipairs(trees) do
        local x, y, s = t[1], t[2], t[3]
        ops[#ops + 1] = { "fill", x = x - 4 * s, y = y - 60 * s, w = 8 * s, h = 60 * s, color = 0xFF3A2A1C }
        for k = 0, 3 do
            local w = (70 - k * 14) * s
            local top = y - (60 + k * 50 + 60) * s
            ops[#ops + 1] = { "polygon", points = { x, top, x + w / 2, top + 70 * s, x - w / 2, top + 70 * s },
                              color = k % 2 == 0 and 0xFF1C3A2A or 0xFF24483A }
        end
    end
    picture("gb9_trees.png", 300, 300, ops)
end
