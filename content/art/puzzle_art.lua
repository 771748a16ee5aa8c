-- Pictures of the hero wall's jigsaw (atlas "w_puzzle", texture group 830):
-- each jigsaw hero's picture, cut by the art tool into the hero's grid of
-- pieces over the same pixels, the board's back, piece frames and selection
-- marks of the three piece sizes, the placement burst, the play button and
-- the puzzle tube with its hint bar. Colours are 0xAARRGGBB.

ART = ART or {}

local sin, cos, pi = math.sin, math.cos, math.pi

local function pic(name, w, h, ops, extra)
    local entry = { atlas = "w_puzzle", name = name, w = w, h = h, ops = ops }
    for k, v in pairs(extra or {}) do entry[k] = v end
    ART[#ART + 1] = entry
end

local gold, ink, cream = 0xFFF2C14E, 0xFF2A1E12, 0xFFFFF0C8

-- A Greek key running round the picture's edge, so that edge pieces show
-- where they belong.
local function meander(ops, w, h, colour)
    local step = 24
    for x = 0, w - step, step do
        for _, y in ipairs({ 6, h - 18 }) do
            ops[#ops + 1] = { "line", x1 = x, y1 = y, x2 = x + 18, y2 = y, width = 2, color = colour }
            ops[#ops + 1] = { "line", x1 = x + 18, y1 = y, x2 = x + 18, y2 = y + 12, width = 2, color = colour }
            ops[#ops + 1] = { "line", x1 = x + 8, y1 = y + 12, x2 = x + 18, y2 = y + 12, width = 2, color = colour }
        end
    end
    for y = 0, h - step, step do
        for _, x in ipairs({ 6, w - 18 }) do
            ops[#ops + 1] = { "line", x1 = x, y1 = y, x2 = x, y2 = y + 18, width = 2, color = colour }
            ops[#ops + 1] = { "line", x1 = x, y1 = y + 18, x2 = x + 12, y2 = y + 18, width = 2, color = colour }
        end
    end
    ops[#ops + 1] = { "outline", w = w, h = h, width = 3, color = colour }
end

-- Stars or sparks scattered by a fixed rule, different in every region.
local function scatter(ops, w, h, count, seed, colour, rmax)
    local s = seed
    for _ = 1, count do
        s = (s * 1103515245 + 12345) % 2147483648
        local x = s % w
        s = (s * 1103515245 + 12345) % 2147483648
        local y = s % h
        s = (s * 1103515245 + 12345) % 2147483648
        ops[#ops + 1] = { "disc", cx = x, cy = y, r = 1 + (s % 100) / 100 * rmax, color = colour }
    end
end

-- Poseidon: a stormy sea under a low sun, the god's trident rising from the
-- waves, a ship and rocks.
do
    local w, h = 726, 620
    local ops = {
        { "gradient", h = 340, from = 0xFF14305C, to = 0xFF4A8AB8 },
        { "radial", cx = 560, cy = 170, r = 150, from = 0xFFFFE8A0, to = 0x00FFC060, smooth = true },
        { "disc", cx = 560, cy = 170, r = 46, color = 0xFFFFF0C0 },
    }
    scatter(ops, w, 200, 60, 7, 0x90FFFFFF, 2)
    for i = 0, 13 do
        local y = 330 + i * 22
        local shade = 0xFF0A3A5A + i * 0x00020406
        ops[#ops + 1] = { "fill", y = y, h = 24, color = shade }
        for x = -40, w, 80 do
            local dx = (i % 2) * 40
            ops[#ops + 1] = { "ring", cx = x + dx, cy = y + 18, r = 22, width = 3, color = 0xA0B8E8FF }
        end
    end
    ops[#ops + 1] = { "polygon", points = { 40, 620, 90, 470, 150, 430, 210, 480, 250, 620 }, color = 0xFF3A3630 }
    ops[#ops + 1] = { "polygon", points = { 560, 620, 610, 500, 680, 460, 726, 520, 726, 620 }, color = 0xFF4A4438 }
    -- The ship.
    ops[#ops + 1] = { "polygon", points = { 90, 330, 230, 330, 205, 360, 115, 360 }, color = 0xFF6A3A1A }
    ops[#ops + 1] = { "line", x1 = 160, y1 = 330, x2 = 160, y2 = 220, width = 4, color = 0xFF4A2A10 }
    ops[#ops + 1] = { "polygon", points = { 164, 226, 220, 300, 164, 300 }, color = 0xFFEFE6D0 }
    -- The trident.
    ops[#ops + 1] = { "line", x1 = 363, y1 = 560, x2 = 363, y2 = 150, width = 12, color = gold }
    ops[#ops + 1] = { "line", x1 = 300, y1 = 180, x2 = 426, y2 = 180, width = 10, color = gold }
    for _, x in ipairs({ 300, 363, 426 }) do
        ops[#ops + 1] = { "line", x1 = x, y1 = 180, x2 = x, y2 = 100, width = 10, color = gold }
        ops[#ops + 1] = { "polygon", points = { x - 14, 104, x, 70, x + 14, 104 }, color = gold }
    end
    ops[#ops + 1] = { "radial", cx = 363, cy = 180, r = 90, from = 0x60FFFFFF, to = 0x00FFFFFF, smooth = true }
    meander(ops, w, h, 0xFFE0C070)
    ops[#ops + 1] = { "text", text = "POSEIDON", x = 363, y = 596, size = 30, align = "center", valign = "middle",
                      font = "DejaVuSerif-Bold.ttf", color = cream, outline = 2, outline_color = 0xFF0A1A30 }
    pic("w_puzzle_poseidon", w, h, ops, { grid = { 6, 5 } })
end

-- Heracles: the lion's hill at dusk, temple columns, the club and the hide.
do
    local w, h = 726, 618
    local ops = {
        { "gradient", h = 380, from = 0xFF3A1A40, to = 0xFFE07A40 },
        { "radial", cx = 160, cy = 300, r = 130, from = 0xFFFFD080, to = 0x00FF8040, smooth = true },
        { "disc", cx = 160, cy = 300, r = 54, color = 0xFFFFE0A0 },
    }
    scatter(ops, w, 160, 45, 11, 0xA0FFF0E0, 2)
    ops[#ops + 1] = { "polygon", points = { 0, 618, 0, 380, 200, 330, 420, 360, 726, 300, 726, 618 }, color = 0xFF5A3A1A }
    ops[#ops + 1] = { "polygon", points = { 0, 618, 0, 470, 300, 430, 726, 480, 726, 618 }, color = 0xFF7A5224 }
    -- The temple.
    ops[#ops + 1] = { "polygon", points = { 440, 140, 600, 80, 710, 140 }, color = 0xFFE8DCC0 }
    ops[#ops + 1] = { "fill", x = 446, y = 140, w = 258, h = 16, color = 0xFFD8CAA8 }
    for i = 0, 4 do
        ops[#ops + 1] = { "gradient", x = 456 + i * 52, y = 156, w = 22, h = 190, from = 0xFFF4ECD8,
                          to = 0xFFB8A888, horizontal = true }
    end
    ops[#ops + 1] = { "fill", x = 440, y = 346, w = 270, h = 18, color = 0xFFD0C2A0 }
    -- The club and the lion's hide.
    ops[#ops + 1] = { "polygon", points = { 250, 560, 270, 560, 330, 200, 300, 180, 280, 190 }, color = 0xFF6A4020 }
    for k = 0, 6 do
        ops[#ops + 1] = { "disc", cx = 300 + (k % 2) * 10, cy = 200 + k * 40, r = 8, color = 0xFF4A2A10 }
    end
    ops[#ops + 1] = { "radial", cx = 170, cy = 520, r = 90, from = 0xFFE0A040, to = 0xFF905818 }
    for k = 0, 11 do
        local a = k * pi / 6
        ops[#ops + 1] = { "line", x1 = 170, y1 = 520, x2 = 170 + cos(a) * 110, y2 = 520 + sin(a) * 80, width = 6,
                          color = 0xFFB07020 }
    end
    ops[#ops + 1] = { "disc", cx = 170, cy = 520, r = 34, color = 0xFFF0C060 }
    meander(ops, w, h, 0xFFF0D090)
    ops[#ops + 1] = { "text", text = "HERACLES", x = 480, y = 594, size = 30, align = "center", valign = "middle",
                      font = "DejaVuSerif-Bold.ttf", color = cream, outline = 2, outline_color = 0xFF301808 }
    pic("w_puzzle_heracles", w, h, ops, { grid = { 6, 6 } })
end

-- The founder: the city at night from the harbour, lit windows, the
-- lighthouse's beam and the founder's laurel.
do
    local w, h = 728, 618
    local ops = {
        { "gradient", h = 420, from = 0xFF060A20, to = 0xFF28306A },
        { "disc", cx = 120, cy = 110, r = 40, color = 0xFFF4F0DC },
        { "disc", cx = 138, cy = 98, r = 36, color = 0xFF0C1230 },
    }
    scatter(ops, w, 300, 90, 23, 0xC0FFFFFF, 2)
    ops[#ops + 1] = { "polygon", points = { 640, 420, 660, 160, 690, 160, 710, 420 }, color = 0xFFD8D0C0 }
    ops[#ops + 1] = { "polygon", points = { 675, 170, 200, 60, 200, 140 }, color = 0x40FFF0A0 }
    ops[#ops + 1] = { "radial", cx = 675, cy = 165, r = 40, from = 0xFFFFF0A0, to = 0x00FFF0A0, smooth = true }
    local heights = { 180, 240, 150, 290, 210, 260, 170, 230, 200 }
    for i, bh in ipairs(heights) do
        local x = (i - 1) * 70
        ops[#ops + 1] = { "fill", x = x, y = 420 - bh, w = 60, h = bh, color = 0xFF1A1A2E + i * 0x00030304 }
        ops[#ops + 1] = { "polygon", points = { x - 4, 420 - bh, x + 30, 400 - bh, x + 64, 420 - bh },
                          color = 0xFF3A2A2A }
        for wy = 420 - bh + 16, 400, 34 do
            for wx = x + 8, x + 44, 20 do
                if (wx + wy + i) % 3 ~= 0 then
                    ops[#ops + 1] = { "fill", x = wx, y = wy, w = 10, h = 14, color = 0xFFFFD070 }
                end
            end
        end
    end
    for i = 0, 8 do
        local y = 420 + i * 22
        ops[#ops + 1] = { "fill", y = y, h = 22, color = 0xFF0E1638 + i * 0x00020306 }
        for x = 0, w, 36 do
            ops[#ops + 1] = { "line", x1 = x + (i % 2) * 18, y1 = y + 10, x2 = x + 14 + (i % 2) * 18, y2 = y + 10,
                              width = 2, color = 0x90FFD070 }
        end
    end
    -- The laurel.
    for k = 0, 9 do
        local a = pi * (0.15 + k * 0.07)
        for _, side in ipairs({ -1, 1 }) do
            ops[#ops + 1] = { "disc", cx = 364 + side * cos(a) * 120, cy = 470 - sin(a) * 90 + 90, r = 12,
                              color = 0xFF6AB04A }
        end
    end
    meander(ops, w, h, 0xFFC8B8FF)
    ops[#ops + 1] = { "text", text = "THE FOUNDER", x = 364, y = 594, size = 30, align = "center", valign = "middle",
                      font = "DejaVuSerif-Bold.ttf", color = cream, outline = 2, outline_color = 0xFF0A0A20 }
    pic("w_puzzle_player", w, h, ops, { grid = { 7, 6 } })
end

-- The board's back, a little larger than the largest picture.
pic("w_puzzle_back", 740, 634, {
    { "fill", color = 0xFF1E1610 },
    { "gradient", x = 4, y = 4, w = 732, h = 626, from = 0xFF3A2A1C, to = 0xFF20160E },
    { "outline", w = 740, h = 634, width = 3, color = gold },
})

-- Frames and selection marks by piece size.
for _, s in ipairs({ { 121, 124 }, { 104, 103 }, { 121, 103 } }) do
    local tag = s[1] .. "x" .. s[2]
    pic("w_puzzle_frame_" .. tag, s[1], s[2], {
        { "outline", w = s[1], h = s[2], width = 2, color = 0xC0201008 },
        { "outline", x = 2, y = 2, w = s[1] - 4, h = s[2] - 4, width = 1, color = 0x60FFE8B0 },
    })
    pic("w_puzzle_select_" .. tag, s[1], s[2], {
        { "fill", color = 0x30FFF0A0 },
        { "outline", w = s[1], h = s[2], width = 4, color = 0xFFFFE070 },
    })
end

pic("w_puzzle_place", 96, 96, {
    { "radial", cx = 48, cy = 48, r = 46, from = 0xC0FFFFFF, to = 0x00FFE080, smooth = true },
    { "ring", cx = 48, cy = 48, r = 40, width = 3, color = 0x90FFF0B0 },
})

-- The play button: a round plate and its looks.
pic("w_puzzle_play_plate", 180, 180, {
    { "radial", cx = 90, cy = 90, r = 88, from = 0xC0000000, to = 0x00000000, smooth = true },
    { "disc", cx = 90, cy = 90, r = 70, color = 0xFF5A3A18 },
    { "ring", cx = 90, cy = 90, r = 70, width = 4, color = gold },
})
for _, look in ipairs({ { "normal", 0xFFE8C060 }, { "hover", 0xFFFFF0A0 }, { "pressed", 0xFFB89040 } }) do
    pic("w_puzzle_play_" .. look[1], 140, 140, {
        { "disc", cx = 70, cy = 70, r = 60, color = 0xFF7A5020 },
        { "polygon", points = { 52, 36, 52, 104, 108, 70 }, color = look[2] },
    })
end

-- The tube: its back, the hero under the picture (from the heroes' sheet), the picture's
-- frame, the abort and hint buttons and the hint bar.
pic("w_puzzle_tube_back", 230, 700, {
    { "gradient", w = 230, h = 700, from = 0xFF4A3420, to = 0xFF2A1C10, horizontal = true },
    { "outline", w = 230, h = 700, width = 4, color = gold },
})
for _, hero in ipairs({ "poseidon", "heracles", "player" }) do
    pic("w_puzzle_atlant_" .. hero, 200, 240, nil,
        { svg = "heroes/portraits.svg", id = "atlant_" .. (hero == "player" and "founder" or hero) })
end
pic("w_puzzle_tube_picture", 196, 170, {
    { "fill", color = 0xFF1A120A },
    { "outline", w = 196, h = 170, width = 4, color = gold },
})
for _, look in ipairs({ { "normal", 0xFF8A3020 }, { "hover", 0xFFC04830 }, { "pressed", 0xFF601C10 } }) do
    pic("w_puzzle_abort_" .. look[1], 160, 44, {
        { "fill", color = look[2] },
        { "outline", w = 160, h = 44, width = 2, color = gold },
        { "text", text = "Give up", x = 80, y = 22, size = 20, align = "center", valign = "middle", color = cream },
    })
end
for _, look in ipairs({ { "normal", 0xFF2A6A30 }, { "hover", 0xFF3C9A44 }, { "pressed", 0xFF1C4A20 } }) do
    pic("w_puzzle_hint_" .. look[1], 160, 44, {
        { "fill", color = look[2] },
        { "outline", w = 160, h = 44, width = 2, color = gold },
        { "text", text = "Finish it", x = 80, y = 22, size = 20, align = "center", valign = "middle", color = cream },
    })
end
pic("w_puzzle_bar", 160, 24, {
    { "fill", color = 0xFF140E08 },
    { "outline", w = 160, h = 24, width = 2, color = gold },
})
pic("w_puzzle_bar_fill", 156, 20, {
    { "gradient", w = 156, h = 20, from = 0xFF60C060, to = 0xFF2A7A30 },
})
