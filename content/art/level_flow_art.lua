-- Pictures of the level-flow windows: the level start (35), level failed
-- (36), level summary (7) with its prize reels, and the tip window (8).
-- Colours are 0xAARRGGBB.

ART = ART or {}

local function picture(file, w, h, ops)
    ART[#ART + 1] = { file = file, w = w, h = h, ops = ops }
end

-- A parchment panel with a carved rim and, unless `plain`, a ribbon for its
-- title.
local function panel(file, w, h, face_top, face_bottom, rim, plain)
    local ops = {
        { "fill", x = 6, y = 10, w = w - 8, h = h - 12, color = 0x60000000 },
        { "gradient", x = 4, y = 4, w = w - 12, h = h - 14, from = face_top, to = face_bottom },
        { "outline", x = 4, y = 4, w = w - 12, h = h - 14, width = 6, color = rim },
        { "outline", x = 14, y = 14, w = w - 32, h = h - 34, width = 1, color = 0x90FFF0C0 },
    }
    if not plain then
        ops[#ops + 1] = { "gradient", x = w / 2 - 170, y = 14, w = 328, h = 44, from = 0xFF8A3A22, to = 0xFF5E2214 }
        ops[#ops + 1] = { "outline", x = w / 2 - 170, y = 14, w = 328, h = 44, width = 2, color = 0xFFE8C070 }
    end
    picture(file, w, h, ops)
end

panel("lf_win_large.png", 620, 480, 0xFFF4E6C4, 0xFFDCC598, 0xFF8A5A24)
panel("lf_win_small.png", 500, 320, 0xFFF4E6C4, 0xFFDCC598, 0xFF8A5A24)
panel("lf_win_tall.png", 620, 580, 0xFFF4E6C4, 0xFFDCC598, 0xFF8A5A24)
panel("lf_win_failed.png", 560, 320, 0xFFE8D6C8, 0xFFC8AE9C, 0xFF6C3A2C)
panel("lf_win_tip.png", 470, 210, 0xFFF8F0DA, 0xFFE6D4AC, 0xFF3C6A8C, true)

-- The prize reels' frame: three slots with a stop line across.
do
    local ops = {}
    for _, x in ipairs({ 44, 200, 356 }) do
        ops[#ops + 1] = { "outline", x = x - 6, y = 0, w = 132, h = 240, width = 6, color = 0xFF7A4E20 }
        ops[#ops + 1] = { "fill", x = x - 6, y = 110, w = 10, h = 4, color = 0xFFFFD040 }
        ops[#ops + 1] = { "fill", x = x + 116, y = 110, w = 10, h = 4, color = 0xFFFFD040 }
    end
    picture("lf_reel_frame.png", 520, 240, ops)
end
picture("lf_reel_mat.png", 120, 236, {
    { "gradient", w = 120, h = 236, from = 0xFF2C2418, to = 0xFF4C3C26 },
    { "gradient", y = 88, w = 120, h = 60, from = 0xFF564630, to = 0xFF6A5838 },
})

-- Round medallions of the level modes (svg/level/level_logos.svg).
for _, kind in ipairs({ "normal", "med", "bonus", "puzzle", "failed" }) do
    ART[#ART + 1] = { file = "lf_logo_" .. kind .. ".png", w = 128, h = 128, svg = "level/level_logos.svg",
                      id = "logo_" .. kind }
end

-- Icons, 48x48 each, in one strip drawn in svg/level/task_icons.svg (the
-- task panel draws from the same cells); data/engine/level_flow.lua names
-- them by their place (0 first).
ART[#ART + 1] = { file = "lf_icons.png", w = 25 * 48, h = 48, svg = "level/task_icons.svg", id = "strip" }

-- Arrows of the tip window, one per direction, pointing at their target
-- at the picture's centre.
do
    local dirs = { lu = { -1, -1 }, l = { -1, 0 }, ld = { -1, 1 }, ru = { 1, -1 }, r = { 1, 0 }, rd = { 1, 1 },
                   u = { 0, -1 }, d = { 0, 1 } }
    for name, d in pairs(dirs) do
        local len = math.sqrt(d[1] * d[1] + d[2] * d[2])
        local ux, uy = d[1] / len, d[2] / len
        local px, py = -uy, ux
        local tip_x, tip_y = 40 + ux * 4, 40 + uy * 4
        local function at(a, s) return 40 + ux * a + px * s, 40 + uy * a + py * s end
        -- Pointing at the target: the head's tip lies at the centre, the tail away from it.
        local pts = {}
        local shape = { { 0, 0 }, { -18, 14 }, { -18, 6 }, { -36, 6 }, { -36, -6 }, { -18, -6 }, { -18, -14 } }
        for _, p in ipairs(shape) do
            local ax, ay = at(-p[1], p[2])
            pts[#pts + 1] = ax; pts[#pts + 1] = ay
        end
        picture("lf_arrow_" .. name .. ".png", 80, 80, {
            { "polygon", points = pts, color = 0xFFFF9A20 },
        })
    end
end

-- The mentor of the tips: an old sage with a white beard.
picture("lf_mentor.png", 120, 170, {
    { "polygon", points = { 20, 170, 36, 70, 84, 70, 100, 170 }, color = 0xFF3C5AA0 },
    { "disc", cx = 60, cy = 52, r = 26, color = 0xFFEEC8A0 },
    { "polygon", points = { 36, 56, 84, 56, 74, 110, 60, 120, 46, 110 }, color = 0xFFF4F4F4 },
    { "disc", cx = 50, cy = 46, r = 3, color = 0xFF202020 },
    { "disc", cx = 70, cy = 46, r = 3, color = 0xFF202020 },
    { "polygon", points = { 30, 36, 60, 10, 90, 36 }, color = 0xFF2C4A90 },
})
