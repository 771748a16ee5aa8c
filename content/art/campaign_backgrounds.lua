-- Pictures of the campaign's other level backgrounds (config_gamedata/g_back/):
-- the bay with its boats by day and at dusk, the titan holding up the sky,
-- the town under the volcano, the dragon's cave, the alchemist's
-- workshop, the sea god's hall under the water, the sunken ship and the
-- festive city of the bonus levels; and a few pieces they share. Their
-- nodes and effects are in data/engine/campaign_backgrounds.lua. Colours
-- are 0xAARRGGBB.

ART = ART or {}

local function picture(file, w, h, ops)
    ART[#ART + 1] = { file = file, w = w, h = h, ops = ops }
end

local function add(ops, more)
    for _, op in ipairs(more) do ops[#ops + 1] = op end
    return ops
end

-- A ridge line: points {x, y} closed down to `bottom`.
local function ridge(points, bottom, colour)
    local flat = {}
    for _, p in ipairs(points) do
        flat[#flat + 1] = p[1]
        flat[#flat + 1] = p[2]
    end
    add(flat, { points[#points][1], bottom, points[1][1], bottom })
    return { "polygon", points = flat, color = colour }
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
    local ops = {}
    for i = 0, 11 do
        local cx = i * 96 + 40
        ops[#ops + 1] = { "radial", cx = cx, cy = 70, r = 50 + (i * 37) % 18, from = 0x60FFFFFF, to = 0x00FFFFFF }
    end
    -- The ends wrap round, so the band joins up when it scrolls.
    ops[#ops + 1] = { "radial", cx = 1064, cy = 70, r = 66, from = 0x60FFFFFF, to = 0x00FFFFFF }
    ops[#ops + 1] = { "radial", cx = -40, cy = 70, r = 66, from = 0x60FFFFFF, to = 0x00FFFFFF }
    picture("gbx_fog.png", 1024, 140, ops)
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
do
    local ops = { { "gradient", y = 50, h = 70, from = 0xFF5E6A2E, to = 0xFF34401A } }
    for x = 0, 1024, 7 do
        local h = 20 + (x * 13) % 27
        ops[#ops + 1] = { "line", x1 = x, y1 = 60, x2 = x + ((x % 10) - 5), y2 = 60 - h, width = 2,
                          color = (x % 21 == 0) and 0xFF8A8A3A or 0xFF56602A }
    end
    picture("gb6_grass_all.png", 1024, 120, ops)
end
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
