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

-- Round medallions of the level modes.
local function medallion(file, light, dark, sign)
    picture(file, 128, 128, {
        { "radial", cx = 64, cy = 64, r = 60, from = light, to = dark },
        { "ring", cx = 64, cy = 64, r = 58, width = 5, color = 0xFFE8C070 },
        { "ring", cx = 64, cy = 64, r = 48, width = 1, color = 0xA0FFFFFF },
        { "text", text = sign, x = 64, y = 64, size = 46, align = "center", valign = "middle",
          color = 0xFFFFF6D8, outline = 2, outline_color = 0xC0201008 },
    })
end
medallion("lf_logo_normal.png", 0xFF6AA0E0, 0xFF1E4480, "I")
medallion("lf_logo_med.png", 0xFFF0D070, 0xFF9A6A10, "M")
medallion("lf_logo_bonus.png", 0xFF80D890, 0xFF1E6A30, "B")
medallion("lf_logo_puzzle.png", 0xFFC890F0, 0xFF5A2488, "P")
medallion("lf_logo_failed.png", 0xFFE07A6A, 0xFF7A1E14, "!")

-- Icons, 48x48 each, in one strip; data/engine/level_flow.lua names them
-- by their place (0 first).
do
    local ops = {}
    local n = 0
    local function cell() local x = n * 48; n = n + 1; return x end
    local function coin(cx, cy, r, face)
        ops[#ops + 1] = { "radial", cx = cx, cy = cy, r = r, from = face, to = 0xFF8A5A08 }
        ops[#ops + 1] = { "ring", cx = cx, cy = cy, r = r - 1, width = 2, color = 0xFF6A4004 }
    end
    local x
    -- 0 gold
    x = cell(); coin(x + 24, 24, 18, 0xFFFFE070)
    ops[#ops + 1] = { "text", text = "G", x = x + 24, y = 24, size = 18, align = "center", valign = "middle", color = 0xFF7A4A04 }
    -- 1 score: a star
    x = cell()
    do
        local pts = {}
        for i = 0, 9 do
            local a = i * math.pi / 5 - math.pi / 2
            local r = i % 2 == 0 and 21 or 9
            pts[#pts + 1] = x + 24 + r * math.cos(a); pts[#pts + 1] = 25 + r * math.sin(a)
        end
        ops[#ops + 1] = { "polygon", points = pts, color = 0xFFFFC828 }
    end
    -- 2 time: a clock
    x = cell()
    ops[#ops + 1] = { "disc", cx = x + 24, cy = 24, r = 19, color = 0xFFF8F4E8 }
    ops[#ops + 1] = { "ring", cx = x + 24, cy = 24, r = 19, width = 3, color = 0xFF3C5A8C }
    ops[#ops + 1] = { "line", x1 = x + 24, y1 = 24, x2 = x + 24, y2 = 11, width = 3, color = 0xFF202020 }
    ops[#ops + 1] = { "line", x1 = x + 24, y1 = 24, x2 = x + 33, y2 = 28, width = 3, color = 0xFF202020 }
    -- 3 rank: a crown
    x = cell()
    ops[#ops + 1] = { "polygon", points = { x + 6, 38, x + 8, 14, x + 17, 26, x + 24, 10, x + 31, 26, x + 40, 14, x + 42, 38 },
                      color = 0xFFF0C030 }
    ops[#ops + 1] = { "fill", x = x + 6, y = 36, w = 36, h = 6, color = 0xFFB07A10 }
    -- 4 chest
    x = cell()
    ops[#ops + 1] = { "fill", x = x + 6, y = 18, w = 36, h = 24, color = 0xFF8A4E1C }
    ops[#ops + 1] = { "gradient", x = x + 6, y = 8, w = 36, h = 12, from = 0xFFB06A2C, to = 0xFF8A4E1C }
    ops[#ops + 1] = { "fill", x = x + 21, y = 18, w = 6, h = 10, color = 0xFFF0C030 }
    -- 5 man: a figure
    x = cell()
    ops[#ops + 1] = { "disc", cx = x + 24, cy = 13, r = 8, color = 0xFFE8B890 }
    ops[#ops + 1] = { "polygon", points = { x + 12, 44, x + 16, 24, x + 32, 24, x + 36, 44 }, color = 0xFF3C7A3C }
    -- 6 tile
    x = cell()
    ops[#ops + 1] = { "gradient", x = x + 8, y = 8, w = 32, h = 32, from = 0xFFE8D8A0, to = 0xFFB89A50 }
    ops[#ops + 1] = { "outline", x = x + 8, y = 8, w = 32, h = 32, width = 2, color = 0xFF7A5A20 }
    -- 7 gem
    x = cell()
    ops[#ops + 1] = { "polygon", points = { x + 24, 6, x + 40, 20, x + 24, 42, x + 8, 20 }, color = 0xFF38C0E8 }
    ops[#ops + 1] = { "polygon", points = { x + 24, 6, x + 32, 20, x + 24, 26, x + 16, 20 }, color = 0xA0FFFFFF }
    -- 8 monolith
    x = cell()
    ops[#ops + 1] = { "gradient", x = x + 14, y = 4, w = 20, h = 40, from = 0xFF9A9AA8, to = 0xFF4A4A58 }
    -- 9 phoenix: a feather
    x = cell()
    ops[#ops + 1] = { "polygon", points = { x + 10, 42, x + 30, 6, x + 40, 12, x + 16, 42 }, color = 0xFFF07828 }
    -- 10 coin
    x = cell(); coin(x + 24, 24, 14, 0xFFFFE8A0)
    -- 11 stone
    x = cell()
    ops[#ops + 1] = { "radial", cx = x + 24, cy = 26, r = 17, from = 0xFFA8A090, to = 0xFF585048 }
    -- 12 bomb
    x = cell()
    ops[#ops + 1] = { "radial", cx = x + 22, cy = 28, r = 15, from = 0xFF5A5A6A, to = 0xFF101018 }
    ops[#ops + 1] = { "line", x1 = x + 30, y1 = 16, x2 = x + 38, y2 = 6, width = 3, color = 0xFFB08A50 }
    ops[#ops + 1] = { "disc", cx = x + 39, cy = 6, r = 4, color = 0xFFFFB020 }
    -- 13 combo: two linked rings
    x = cell()
    ops[#ops + 1] = { "ring", cx = x + 18, cy = 24, r = 11, width = 4, color = 0xFFE04848 }
    ops[#ops + 1] = { "ring", cx = x + 30, cy = 24, r = 11, width = 4, color = 0xFF48A0E0 }
    -- 14 hero: a laurel
    x = cell()
    ops[#ops + 1] = { "ring", cx = x + 24, cy = 26, r = 15, width = 5, color = 0xFF5AA040 }
    -- 15 no prize: a crossed circle
    x = cell()
    ops[#ops + 1] = { "ring", cx = x + 24, cy = 24, r = 17, width = 4, color = 0xFF9A3A2C }
    ops[#ops + 1] = { "line", x1 = x + 12, y1 = 36, x2 = x + 36, y2 = 12, width = 4, color = 0xFF9A3A2C }
    -- 16 reel start: a question mark
    x = cell()
    ops[#ops + 1] = { "radial", cx = x + 24, cy = 24, r = 20, from = 0xFF8A6AC8, to = 0xFF3A2470 }
    ops[#ops + 1] = { "text", text = "?", x = x + 24, y = 24, size = 28, align = "center", valign = "middle", color = 0xFFFFFFFF }
    -- 17 to 22 chips of the six colours
    for _, c in ipairs({ 0xFFE04040, 0xFF40B040, 0xFF4070E0, 0xFFE8C830, 0xFFA050D0, 0xFF40C8C8 }) do
        x = cell()
        ops[#ops + 1] = { "radial", cx = x + 24, cy = 24, r = 18, from = c, to = 0xFF202020 }
        ops[#ops + 1] = { "disc", cx = x + 18, cy = 17, r = 5, color = 0x90FFFFFF }
    end
    picture("lf_icons.png", n * 48, 48, ops)
end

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
