-- Pictures of the level backgrounds (config_gamedata/g_back/): the temple
-- hill of the zeus backdrops by day and by night, the meadow with its ruined
-- columns, the rocky coast, and further down the bay with its boats, the
-- titan, the town under the volcano, the dragon's cave, the alchemist's
-- workshop, the sea god's hall, the sunken ship, the festive city of the
-- bonus levels and a few pieces these share. Their nodes and effects are in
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
-- A strip of grass: a ground band and blades every `step` pixels, their
-- heights and leans varied by the blade's place, every `bright`th lit.
local function grass(file, h, band, colours, step, tall, lean, bright)
    local ops = { { "gradient", y = band[1], h = band[2], from = colours[1], to = colours[2] } }
    for x = 0, 1024, step do
        local blade = tall[1] + (x * tall[2]) % tall[3]
        ops[#ops + 1] = { "line", x1 = x, y1 = 60, x2 = x + ((x % (2 * lean)) - lean), y2 = 60 - blade, width = 2,
                          color = (x % bright == 0) and colours[3] or colours[4] }
    end
    picture(file, 1024, h, ops)
end
grass("gb7_grass.png", 160, { 40, 120 }, { 0xFF5E8E34, 0xFF36581C, 0xFF7AA844, 0xFF4E7E2A }, 6, { 26, 17, 31 }, 6, 18)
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
-- A band of haze that scrolls round: each puff stays inside the band's
-- height, and one that crosses an end is drawn again past the other, so the
-- ends join without a cut.
local function haze(file, w, h, puffs)
    local ops = {}
    for _, p in ipairs(puffs) do
        local cx, cy, colour = p[1], p[2], p[4]
        local r = math.min(p[3], cy - 1, h - 1 - cy)
        for _, shift in ipairs({ -w, 0, w }) do
            if cx + shift + r > 0 and cx + shift - r < w then
                ops[#ops + 1] = { "radial", cx = cx + shift, cy = cy, r = r, from = colour, to = colour % 0x1000000 }
            end
        end
    end
    picture(file, w, h, ops)
end

do
    local puffs = {}
    for i = 0, 15 do
        puffs[#puffs + 1] = { i * 70 + (i * 37) % 30, 90 + (i * 53) % 50, 60 + (i * 29) % 40, 0x70FFF0E8 }
    end
    haze("gb9_cloudbig.png", 1024, 200, puffs)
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

-- A ridge that repeats every `w` pixels, so a scrolling strip joins up.
local function wavy_ridge(w, base, amp, period, bottom, colour)
    local points = {}
    for x = 0, w, 16 do
        points[#points + 1] = { x, base + amp * math.sin(x / w * 2 * math.pi * period)
                                     + amp * 0.4 * math.sin(x / w * 2 * math.pi * (period * 3)) }
    end
    return ridge(points, bottom, colour)
end

local function alpha(a, rgb) return a * 0x1000000 + rgb end

-- Shared: a glow blinking through eight 32x32 frames, a bubble, a light
-- shaft, a mote of dust, a ripple and a soft band of fog.
do
    local ops = {}
    for f = 0, 7 do
        local cx = f * 32 + 16
        ops[#ops + 1] = { "radial", cx = cx, cy = 16, r = 6 + f * 1.3, from = alpha(60 + f * 24, 0xFFFFFF),
                          to = 0x00FFFFFF }
        ops[#ops + 1] = { "disc", cx = cx, cy = 16, r = 1.5 + f * 0.25, color = alpha(120 + f * 18, 0xFFFFFF) }
    end
    picture("gbx_blink.png", 256, 32, ops)
end
picture("gbx_bubble.png", 24, 24, {
    { "radial", cx = 12, cy = 12, r = 11, from = 0x10FFFFFF, to = 0x50E0F4FF, inner = 6 },
    { "ring", cx = 12, cy = 12, r = 10, width = 1.5, color = 0xB0E8F8FF },
    { "disc", cx = 8, cy = 8, r = 2.5, color = 0xE0FFFFFF },
})
picture("gbx_ray.png", 140, 520, {
    { "gradient", x = 30, w = 80, h = 520, from = 0x70FFFFFF, to = 0x00FFFFFF },
    { "gradient", x = 55, w = 30, h = 520, from = 0x60FFFFFF, to = 0x00FFFFFF },
})
picture("gbx_mote.png", 12, 12, { { "radial", cx = 6, cy = 6, r = 6, from = 0xFFFFFFFF, to = 0x00FFFFFF } })
picture("gbx_ripple.png", 120, 10, {
    { "radial", cx = 60, cy = 5, r = 5, from = 0xC0FFFFFF, to = 0x00FFFFFF },
    { "gradient", x = 6, y = 4, w = 108, h = 2, from = 0x00FFFFFF, to = 0xA0FFFFFF, horizontal = true },
})
do
    local puffs = {}
    for i = 0, 11 do puffs[#puffs + 1] = { i * 96 + 40, 70, 50 + (i * 37) % 18, 0x60FFFFFF } end
    haze("gbx_fog.png", 1024, 140, puffs)
end

-- The bay: a sky and sea that repeat sideways, by day and at dusk; the far
-- shore; the boats.
local function bay(file, sky_top, sky_low, sea_top, sea_low, glint)
    local ops = {
        { "gradient", h = 330, from = sky_top, to = sky_low },
        { "gradient", y = 330, h = 438, from = sea_top, to = sea_low },
    }
    for k = 0, 20 do
        local y = 350 + k * k * 1.0
        ops[#ops + 1] = { "fill", x = (k * 211) % 500, y = y, w = 300 + (k * 97) % 400, h = 2 + k * 0.2,
                          color = alpha(18 + k * 2, glint) }
    end
    picture(file, 1024, 768, ops)
end
bay("gb1_back.png", 0xFF4C86CC, 0xFFCFE4F2, 0xFF4D8CB0, 0xFF184866, 0xFFFFFF)
bay("gb1_back_blue.png", 0xFF1C2458, 0xFFE49A70, 0xFF3A5A88, 0xFF0C1E3A, 0xFFD8A8)
picture("gb1_coast.png", 1024, 120, {
    wavy_ridge(1024, 60, 24, 2, 120, 0xFF6E8A7A),
    wavy_ridge(1024, 90, 12, 3, 120, 0xFF58745C),
    { "gradient", y = 108, h = 12, from = 0x00FFFFFF, to = 0x90E8F0F0 },
})
local function boat(file, hull, sail, stripe, w)
    local h = w * 0.9
    picture(file, w, h, {
        { "polygon", points = { w * 0.08, h * 0.72, w * 0.92, h * 0.72, w * 0.78, h * 0.92, w * 0.2, h * 0.92 },
          color = hull },
        { "fill", x = w * 0.1, y = h * 0.72, w = w * 0.8, h = h * 0.04, color = stripe },
        { "fill", x = w * 0.48, y = h * 0.06, w = w * 0.04, h = h * 0.66, color = 0xFF4A3626 },
        { "polygon", points = { w * 0.54, h * 0.1, w * 0.86, h * 0.62, w * 0.54, h * 0.66 }, color = sail },
        { "polygon", points = { w * 0.46, h * 0.2, w * 0.46, h * 0.66, w * 0.2, h * 0.62 }, color = sail },
        { "line", x1 = w * 0.54, y1 = h * 0.38, x2 = w * 0.72, y2 = h * 0.38, width = 2, color = stripe },
    })
end
boat("gb1_boat_1.png", 0xFF6A4028, 0xFFF4ECD8, 0xFFB83A2A, 120)
boat("gb1_boat_2.png", 0xFF50382A, 0xFFE8D2A0, 0xFF2A5A9A, 90)
boat("gb1_boat_3.png", 0xFF7A5234, 0xFFF8F4EC, 0xFF3A8A4A, 64)

-- The titan: a warm sky, far clouds, the mountain, Atlas bearing the sky's
-- globe, trees and bushes.
picture("gb3_back.png", 1024, 768, {
    { "gradient", h = 520, from = 0xFF5A6CB8, to = 0xFFF6C690 },
    ridge({ { 0, 470 }, { 160, 430 }, { 300, 450 }, { 520, 380 }, { 700, 440 }, { 860, 410 }, { 1024, 460 } }, 768,
          0xFF8A7E9E),
    { "gradient", y = 500, h = 268, from = 0xFF9A8A6A, to = 0xFF5E4E36 },
})
picture("gb3_sun.png", 200, 200, {
    { "radial", cx = 100, cy = 100, r = 100, from = 0x90FFE0A0, to = 0x00FFE0A0 },
    { "disc", cx = 100, cy = 100, r = 42, color = 0xFFFFF0C8 },
})
picture("gb3_cloud.png", 420, 200, {
    { "radial", cx = 110, cy = 110, r = 70, from = 0xC0FFF0E0, to = 0x00FFF0E0 },
    { "radial", cx = 210, cy = 96, r = 92, from = 0xD0FFF4E8, to = 0x00FFF4E8 },
    { "radial", cx = 310, cy = 112, r = 65, from = 0xB0FFEEDC, to = 0x00FFEEDC },
})
picture("gb3_earth.png", 1024, 300, {
    ridge({ { 0, 140 }, { 200, 110 }, { 380, 60 }, { 512, 40 }, { 640, 60 }, { 820, 110 }, { 1024, 150 } }, 300,
          0xFF7A6446),
    ridge({ { 0, 200 }, { 260, 170 }, { 512, 150 }, { 760, 170 }, { 1024, 210 } }, 300, 0xFF5E4C34),
})
do
    local skin, shade = 0xFFC89A6C, 0xFF9A7048
    picture("gb3_atlant.png", 300, 420, {
        -- The globe of the heavens, ringed with its bands.
        { "radial", cx = 150, cy = 96, r = 94, from = 0xFF6A88D0, to = 0xFF2A3A7A },
        { "ring", cx = 150, cy = 96, r = 94, width = 3, color = 0xFFE8C860 },
        { "line", x1 = 62, y1 = 60, x2 = 238, y2 = 132, width = 3, color = 0xFFE8C860 },
        { "disc", cx = 120, cy = 70, r = 4, color = 0xFFFFF8D0 }, { "disc", cx = 190, cy = 110, r = 3, color = 0xFFFFF8D0 },
        { "disc", cx = 160, cy = 150, r = 3, color = 0xFFFFF8D0 },
        -- Arms up to the globe, the head bowed, the body kneeling.
        { "polygon", points = { 96, 170, 84, 250, 104, 256, 118, 178 }, color = skin },
        { "polygon", points = { 204, 170, 216, 250, 196, 256, 182, 178 }, color = shade },
        { "disc", cx = 150, cy = 214, r = 26, color = skin },
        { "polygon", points = { 100, 246, 200, 246, 190, 330, 110, 330 }, color = skin },
        { "polygon", points = { 150, 246, 200, 246, 190, 330, 150, 330 }, color = shade },
        { "polygon", points = { 104, 320, 196, 320, 186, 350, 114, 350 }, color = 0xFF8A3A2A },
        { "polygon", points = { 112, 346, 150, 346, 120, 420, 70, 420 }, color = skin },
        { "polygon", points = { 150, 346, 190, 346, 230, 400, 200, 420 }, color = shade },
    })
end
picture("gb3_tree.png", 220, 320, {
    { "fill", x = 100, y = 180, w = 18, h = 140, color = 0xFF4E3A26 },
    { "disc", cx = 110, cy = 120, r = 80, color = 0xFF4A6A34 },
    { "disc", cx = 70, cy = 150, r = 50, color = 0xFF3E5C2C },
    { "disc", cx = 150, cy = 150, r = 56, color = 0xFF56783C },
    { "disc", cx = 110, cy = 70, r = 50, color = 0xFF64884A },
})
picture("gb3_bush.png", 200, 100, {
    { "disc", cx = 50, cy = 70, r = 40, color = 0xFF4E6E36 },
    { "disc", cx = 110, cy = 58, r = 48, color = 0xFF5C7E40 },
    { "disc", cx = 160, cy = 74, r = 34, color = 0xFF486632 },
    { "fill", y = 86, h = 14, color = 0xFF486632 },
})
picture("gb3_leaf.png", 20, 12, {
    { "polygon", points = { 0, 6, 7, 1, 15, 2, 20, 6, 15, 10, 7, 11 }, color = 0xFFA8B060 },
})

-- The town under the volcano: a smoky sky, the glowing mountain, roofs
-- with lit windows, lava and grass.
picture("gb6_back.png", 1024, 768, {
    { "gradient", h = 560, from = 0xFF2A1E2E, to = 0xFFC8704A },
    ridge({ { 180, 560 }, { 380, 260 }, { 460, 230 }, { 560, 236 }, { 640, 270 }, { 860, 560 } }, 768, 0xFF4A3432),
    { "polygon", points = { 460, 232, 560, 236, 540, 250, 480, 248 }, color = 0xFFFF9A40 },
    { "gradient", y = 540, h = 228, from = 0xFF5A4030, to = 0xFF2E2218 },
})
picture("gb6_light.png", 400, 300, {
    { "radial", cx = 200, cy = 150, r = 148, from = 0x90FF8A30, to = 0x00FF8A30 },
})
picture("gb6_cover.png", 1024, 260, {
    { "polygon", points = { 0, 120, 60, 80, 120, 120, 120, 260, 0, 260 }, color = 0xFF3A2A24 },
    { "fill", x = 130, y = 100, w = 110, h = 160, color = 0xFF44322A },
    { "polygon", points = { 120, 100, 185, 60, 250, 100 }, color = 0xFF5A3A2E },
    { "fill", x = 780, y = 90, w = 120, h = 170, color = 0xFF44322A },
    { "polygon", points = { 770, 90, 840, 50, 910, 90 }, color = 0xFF5A3A2E },
    { "fill", x = 900, y = 130, w = 124, h = 130, color = 0xFF3A2A24 },
    { "fill", x = 250, y = 150, w = 520, h = 110, color = 0xFF3A2A24 },
    { "fill", y = 230, h = 30, color = 0xFF2E221C },
})
picture("gb6_window.png", 18, 24, {
    { "radial", cx = 9, cy = 12, r = 12, from = 0xFFFFD080, to = 0x40FF9040 },
    { "fill", x = 8, y = 2, w = 2, h = 20, color = 0xFF3A2A24 },
})
picture("gb6_lava.png", 200, 240, {
    { "polygon", points = { 80, 0, 110, 0, 130, 80, 170, 160, 200, 240, 120, 240, 100, 150, 84, 70 },
      color = 0xFFE85A1E },
    { "polygon", points = { 90, 0, 104, 0, 118, 90, 150, 170, 160, 240, 136, 240, 112, 160, 94, 80 },
      color = 0xFFFFB040 },
})
do
    local ops = {}
    for i = 0, 8 do
        ops[#ops + 1] = { "radial", cx = 110 + (i % 3) * 30 - i * 4, cy = 360 - i * 36, r = 30 + i * 4,
                          from = alpha(150 - i * 10, 0x5A4A4A), to = 0x005A4A4A }
    end
    picture("gb6_smoke.png", 260, 400, ops)
end
grass("gb6_grass_all.png", 120, { 50, 70 }, { 0xFF5E6A2E, 0xFF34401A, 0xFF8A8A3A, 0xFF56602A }, 7, { 20, 13, 27 }, 5,
      21)
picture("gb6_cloud_down.png", 1024, 160, {
    wavy_ridge(1024, 60, 18, 3, 160, 0x904A3A3E),
    wavy_ridge(1024, 100, 14, 2, 160, 0xA03A2C30),
})

-- The cave: the dark hall, rock layers, stalagmites, a fire and a dragon
-- asleep on its hoard.
picture("gb8_back.png", 1024, 768, {
    { "gradient", h = 768, from = 0xFF141018, to = 0xFF3A2C2A },
    { "radial", cx = 512, cy = 300, r = 420, from = 0x60805A48, to = 0x00805A48 },
})
picture("gb8_cover_1.png", 1024, 300, {
    { "polygon", points = { 0, 0, 1024, 0, 1024, 160, 900, 90, 780, 140, 640, 60, 512, 110, 380, 50, 240, 130, 120,
                            70, 0, 150 }, color = 0xFF2A2026 },
    { "polygon", points = { 180, 60, 200, 60, 190, 190 }, color = 0xFF3A2E30 },
    { "polygon", points = { 560, 80, 584, 80, 572, 230 }, color = 0xFF3A2E30 },
    { "polygon", points = { 840, 100, 856, 100, 848, 200 }, color = 0xFF3A2E30 },
})
picture("gb8_cover_2.png", 1024, 260, {
    ridge({ { 0, 120 }, { 120, 90 }, { 260, 130 }, { 420, 100 }, { 600, 140 }, { 780, 96 }, { 900, 124 },
            { 1024, 100 } }, 260, 0xFF33262A),
})
picture("gb8_cover_3.png", 1024, 180, {
    ridge({ { 0, 60 }, { 140, 30 }, { 300, 80 }, { 720, 80 }, { 880, 24 }, { 1024, 50 } }, 180, 0xFF1E161A),
})
picture("gb8_fog.png", 1024, 120, {
    { "gradient", h = 60, from = 0x00A89888, to = 0x50A89888 },
    { "gradient", y = 60, h = 60, from = 0x50A89888, to = 0x00A89888 },
})
picture("gb8_tree.png", 60, 220, {
    { "polygon", points = { 0, 220, 24, 40, 30, 0, 36, 40, 60, 220 }, color = 0xFF4A3A3A },
    { "polygon", points = { 30, 0, 36, 40, 60, 220, 34, 220 }, color = 0xFF3A2C2E },
})
picture("gb8_fire.png", 120, 160, {
    { "radial", cx = 60, cy = 110, r = 60, from = 0xA0FF8A30, to = 0x00FF8A30 },
    { "polygon", points = { 30, 150, 40, 90, 55, 110, 60, 40, 72, 100, 84, 80, 92, 150 }, color = 0xFFFF8A2A },
    { "polygon", points = { 46, 150, 54, 110, 62, 80, 70, 112, 78, 150 }, color = 0xFFFFE070 },
    { "fill", x = 24, y = 148, w = 74, h = 10, color = 0xFF3A2418 },
})
picture("gb8_par.png", 180, 180, { { "radial", cx = 90, cy = 90, r = 90, from = 0x70FFB060, to = 0x00FFB060 } })
do
    local body, belly, wing = 0xFF3A6A4A, 0xFF8AA860, 0xFF2A4E3A
    picture("gb8_dragon.png", 420, 220, {
        -- The hoard.
        { "polygon", points = { 20, 220, 120, 150, 300, 140, 400, 220 }, color = 0xFFC8A040 },
        { "disc", cx = 140, cy = 180, r = 8, color = 0xFFFFE080 }, { "disc", cx = 260, cy = 170, r = 7, color = 0xFFFFE080 },
        { "disc", cx = 330, cy = 196, r = 6, color = 0xFF80E0FF },
        -- The folded wing, the curled body, the head resting.
        { "polygon", points = { 150, 120, 230, 30, 270, 110, 300, 60, 320, 140 }, color = wing },
        { "polygon", points = { 90, 170, 140, 110, 260, 100, 340, 140, 360, 180, 110, 190 }, color = body },
        { "polygon", points = { 130, 170, 260, 150, 330, 170, 120, 188 }, color = belly },
        { "polygon", points = { 340, 150, 400, 140, 416, 160, 396, 176, 350, 176 }, color = body },
        { "line", x1 = 380, y1 = 152, x2 = 396, y2 = 156, width = 2, color = 0xFF1A2A20 },
        { "polygon", points = { 90, 170, 40, 200, 10, 180, 40, 196, 86, 180 }, color = body },
    })
end
picture("gb8_light_global.png", 1024, 768, {
    { "radial", cx = 512, cy = 560, r = 900, from = 0x00000000, to = 0x70000000, inner = 360 },
})

-- The alchemist's workshop: stone walls, a window of light, shelves,
-- flasks and crystals.
picture("gb10_back.png", 1024, 768, {
    { "gradient", h = 768, from = 0xFF3A3040, to = 0xFF1E1822 },
    { "fill", x = 400, y = 40, w = 224, h = 260, color = 0xFF8AB4D8 },
    { "polygon", points = { 400, 40, 512, -20, 624, 40 }, color = 0xFF8AB4D8 },
    { "fill", x = 508, y = 20, w = 8, h = 280, color = 0xFF2A2230 },
    { "fill", x = 400, y = 166, w = 224, h = 8, color = 0xFF2A2230 },
})
do
    local ops = {
        { "fill", x = 0, y = 140, w = 220, h = 14, color = 0xFF5A4030 },
        { "fill", x = 0, y = 300, w = 220, h = 14, color = 0xFF5A4030 },
        { "fill", x = 804, y = 160, w = 220, h = 14, color = 0xFF5A4030 },
        { "fill", x = 804, y = 320, w = 220, h = 14, color = 0xFF5A4030 },
        { "fill", x = 0, y = 560, w = 1024, h = 30, color = 0xFF4A3426 },
        { "fill", x = 0, y = 590, w = 1024, h = 178, color = 0xFF2E2018 },
    }
    local flasks = { { 60, 140, 0xFF4AC07A }, { 110, 140, 0xFFC04A6A }, { 160, 140, 0xFF6A7AE0 },
                     { 70, 300, 0xFFE0C04A }, { 150, 300, 0xFF4AB0C0 }, { 820, 160, 0xFFB04AE0 },
                     { 900, 160, 0xFF4AE0A0 }, { 840, 320, 0xFFE07A4A }, { 920, 320, 0xFF7AE04A } }
    for _, f in ipairs(flasks) do
        add(ops, {
            { "disc", cx = f[1] + 16, cy = f[2] - 22, r = 18, color = f[3] },
            { "fill", x = f[1] + 11, y = f[2] - 58, w = 10, h = 22, color = 0xC0D8E8F0 },
            { "disc", cx = f[1] + 10, cy = f[2] - 28, r = 4, color = 0x90FFFFFF },
        })
    end
    picture("gb10_cover_1.png", 1024, 768, ops)
end
do
    local ops = {}
    for i = 0, 7 do
        ops[#ops + 1] = { "radial", cx = 60 + (i % 2) * 24, cy = 300 - i * 36, r = 30 + i * 5,
                          from = alpha(110 - i * 10, 0xC8D8C0), to = 0x00C8D8C0 }
    end
    picture("gb10_smoke.png", 160, 340, ops)
end
picture("gb10_gem.png", 48, 64, {
    { "polygon", points = { 24, 0, 46, 20, 24, 64, 2, 20 }, color = 0xFF60C8E8 },
    { "polygon", points = { 24, 0, 46, 20, 24, 28 }, color = 0xFFB0F0FF },
    { "polygon", points = { 2, 20, 24, 28, 24, 64 }, color = 0xFF3890B8 },
})
picture("gb10_dust.png", 300, 300, { { "radial", cx = 150, cy = 150, r = 150, from = 0x40FFF0C0, to = 0x00FFF0C0 } })
picture("gb10_ray_global.png", 600, 700, {
    { "polygon", points = { 200, 0, 400, 0, 600, 700, 0, 700 }, color = 0x28FFF4D0 },
    { "polygon", points = { 260, 0, 340, 0, 420, 700, 180, 700 }, color = 0x20FFF8E0 },
})
picture("gb10_cover_2.png", 1024, 768, {
    { "polygon", points = { 0, 0, 70, 0, 44, 60, 34, 768, 0, 768 }, color = 0xFF241C28 },
    { "polygon", points = { 1024, 0, 954, 0, 980, 60, 990, 768, 1024, 768 }, color = 0xFF241C28 },
    { "fill", y = 0, h = 24, color = 0xFF241C28 },
})

-- The sea god's hall under the water.
picture("gb11_back.png", 1024, 768, {
    { "gradient", h = 768, from = 0xFF3A9AC0, to = 0xFF0A2A48 },
    { "fill", x = 360, y = 160, w = 304, h = 20, color = 0xFF5A8AA0 },
    { "polygon", points = { 350, 160, 512, 90, 674, 160 }, color = 0xFF5A8AA0 },
    { "fill", x = 380, y = 180, w = 30, h = 260, color = 0xFF4E7E96 },
    { "fill", x = 460, y = 180, w = 30, h = 260, color = 0xFF4E7E96 },
    { "fill", x = 534, y = 180, w = 30, h = 260, color = 0xFF4E7E96 },
    { "fill", x = 614, y = 180, w = 30, h = 260, color = 0xFF4E7E96 },
    { "fill", x = 350, y = 440, w = 324, h = 20, color = 0xFF4A768C },
})
picture("gb11_cover_1.png", 1024, 260, {
    ridge({ { 0, 120 }, { 200, 90 }, { 400, 130 }, { 620, 100 }, { 820, 130 }, { 1024, 96 } }, 260, 0xFFB8A878),
    ridge({ { 0, 190 }, { 300, 170 }, { 700, 186 }, { 1024, 168 } }, 260, 0xFF9A8A62),
})
picture("gb11_cover_2.png", 1024, 400, {
    { "fill", x = 40, y = 40, w = 50, h = 360, color = 0xFF3E6E80 },
    { "fill", x = 30, y = 30, w = 70, h = 16, color = 0xFF4E7E90 },
    { "fill", x = 934, y = 80, w = 50, h = 320, color = 0xFF3E6E80 },
    { "fill", x = 924, y = 70, w = 70, h = 16, color = 0xFF4E7E90 },
})
picture("gb11_blink.png", 140, 140, { { "radial", cx = 70, cy = 70, r = 70, from = 0x80C8F0FF, to = 0x00C8F0FF } })
local function alga(file, colour, h)
    local points = {}
    for y = h, 0, -20 do points[#points + 1] = 20 + 10 * math.sin(y / 30) end
    local flat = {}
    local n = #points
    for i = 1, n do add(flat, { points[i] - 8, h - (i - 1) * 20 }) end
    for i = n, 1, -1 do add(flat, { points[i] + 8, h - (i - 1) * 20 }) end
    picture(file, 40, h, { { "polygon", points = flat, color = colour } })
end
alga("gb11_alga_1.png", 0xFF2E8A5A, 240)
alga("gb11_alga_2.png", 0xFF3A9A4A, 300)
alga("gb11_alga_3.png", 0xFF5A8A3A, 180)
picture("gb11_cover_3.png", 300, 160, {
    { "disc", cx = 90, cy = 120, r = 70, color = 0xFF3A4A5A }, { "disc", cx = 190, cy = 130, r = 50, color = 0xFF2E3E4E },
    { "disc", cx = 250, cy = 140, r = 30, color = 0xFF445464 },
    { "disc", cx = 120, cy = 60, r = 10, color = 0xFFE07A5A }, { "disc", cx = 140, cy = 70, r = 8, color = 0xFFE8A050 },
})

-- The sunken ship.
picture("gb12_back.png", 1024, 768, {
    { "gradient", h = 768, from = 0xFF2E8AA8, to = 0xFF08203A },
    { "radial", cx = 512, cy = 0, r = 500, from = 0x50C8F0FF, to = 0x00C8F0FF },
})
picture("gb12_cover_1.png", 1024, 220, {
    ridge({ { 0, 90 }, { 180, 70 }, { 360, 100 }, { 560, 60 }, { 760, 96 }, { 1024, 70 } }, 220, 0xFFA89868),
    ridge({ { 0, 150 }, { 400, 130 }, { 800, 150 }, { 1024, 136 } }, 220, 0xFF8A7A52),
})
picture("gb12_ship.png", 560, 360, {
    { "polygon", points = { 20, 200, 520, 160, 470, 330, 80, 350 }, color = 0xFF4A3A2C },
    { "polygon", points = { 20, 200, 520, 160, 516, 180, 26, 222 }, color = 0xFF6A5238 },
    { "fill", x = 120, y = 240, w = 24, h = 24, color = 0xFF1E1812 },
    { "fill", x = 220, y = 236, w = 24, h = 24, color = 0xFF1E1812 },
    { "fill", x = 320, y = 230, w = 24, h = 24, color = 0xFF1E1812 },
    { "polygon", points = { 260, 190, 276, 190, 330, 0, 316, 0 }, color = 0xFF3A2C20 },
    { "line", x1 = 300, y1 = 60, x2 = 420, y2 = 160, width = 2, color = 0xFF2A2018 },
})
picture("gb12_sail.png", 160, 140, {
    { "polygon", points = { 0, 0, 150, 10, 130, 70, 150, 130, 60, 110, 20, 140, 10, 60 }, color = 0xC0D8CCB0 },
    { "polygon", points = { 60, 40, 90, 50, 80, 80 }, color = 0x002E8AA8 },
})

-- The festive city of the bonus levels at dusk.
picture("gb13_back.png", 1024, 768, {
    { "gradient", h = 500, from = 0xFF241A4A, to = 0xFFE88A5A },
    { "gradient", y = 500, h = 268, from = 0xFF3A3A5A, to = 0xFF1A1A2E },
})
do
    local ops = {}
    local houses = { { 0, 120, 90 }, { 100, 80, 110 }, { 220, 140, 80 }, { 720, 120, 90 }, { 820, 90, 100 },
                     { 930, 130, 94 } }
    for _, h in ipairs(houses) do
        add(ops, {
            { "fill", x = h[1], y = h[2], w = h[3], h = 260 - h[2], color = 0xFF2A2440 },
            { "polygon", points = { h[1] - 6, h[2], h[1] + h[3] / 2, h[2] - 36, h[1] + h[3] + 6, h[2] }, color = 0xFF3A2A48 },
        })
    end
    ops[#ops + 1] = { "fill", y = 230, h = 30, color = 0xFF201C34 }
    picture("gb13_cover.png", 1024, 260, ops)
end
picture("gb13_window.png", 20, 26, {
    { "radial", cx = 10, cy = 13, r = 13, from = 0xFFFFE090, to = 0x60FFA040 },
})
picture("gb13_water.png", 1024, 90, {
    { "gradient", h = 90, from = 0xFF4A4A7A, to = 0xFF1A1A3A },
    { "fill", x = 200, y = 20, w = 120, h = 2, color = 0x80FFD8A0 },
    { "fill", x = 640, y = 40, w = 160, h = 2, color = 0x80FFD8A0 },
    { "fill", x = 420, y = 64, w = 90, h = 2, color = 0x60FFD8A0 },
})
picture("gb13_build.png", 240, 200, {
    { "fill", x = 20, y = 190, w = 200, h = 10, color = 0xFF4A3A5A },
    { "fill", x = 40, y = 70, w = 16, h = 120, color = 0xFF5A4A6A },
    { "fill", x = 90, y = 70, w = 16, h = 120, color = 0xFF5A4A6A },
    { "fill", x = 134, y = 70, w = 16, h = 120, color = 0xFF5A4A6A },
    { "fill", x = 184, y = 70, w = 16, h = 120, color = 0xFF5A4A6A },
    { "polygon", points = { 26, 70, 120, 20, 214, 70 }, color = 0xFF6A5A7A },
})
picture("gb13_tree.png", 120, 320, {
    { "fill", x = 54, y = 240, w = 12, h = 80, color = 0xFF2A1E1A },
    { "polygon", points = { 60, 0, 100, 120, 110, 250, 10, 250, 20, 120 }, color = 0xFF1E2A24 },
})
picture("gb13_leaf.png", 260, 120, {
    { "polygon", points = { 0, 120, 60, 40, 140, 10, 120, 50, 60, 110 }, color = 0xFF1A241E },
    { "polygon", points = { 40, 120, 160, 30, 260, 20, 170, 70, 80, 120 }, color = 0xFF222E26 },
})
