-- Pictures of the festival: the kites and ribbons that cross the city's sky
-- during the celebration (atlas "m_celeb", texture group 300 with the
-- city), and the festival window's picture (atlas "a38", its own texture
-- group 38). Colours are 0xAARRGGBB.

ART = ART or {}

local sin, pi = math.sin, math.pi

local function pic(atlas, name, w, h, ops, hot)
    ART[#ART + 1] = { atlas = atlas, name = name, w = w, h = h, ops = ops, hot = hot }
end

-- A diamond kite with its spars, held at its middle, and a tail of bows
-- swinging down from its lower tip.
local function kite(n, light, dark, bow)
    local cx, top, mid, low = 28, 2, 26, 70
    local ops = {
        { "polygon", points = { cx, top, 54, mid, cx, low, 2, mid }, color = dark },
        { "polygon", points = { cx, top, 54, mid, cx, mid + 4 }, color = light },
        { "polygon", points = { cx, mid + 4, 2, mid, cx, low }, color = light },
        { "line", x1 = cx, y1 = top, x2 = cx, y2 = low, width = 2, color = 0xFF5A3A18 },
        { "line", x1 = 2, y1 = mid, x2 = 54, y2 = mid, width = 2, color = 0xFF5A3A18 },
    }
    local px, py = cx, low
    for k = 1, 4 do
        local x, y = cx + 7 * sin(k * 1.7), low + k * 10
        ops[#ops + 1] = { "line", x1 = px, y1 = py, x2 = x, y2 = y, width = 1.5, color = 0xFF3A2A18 }
        ops[#ops + 1] = { "polygon", points = { x - 6, y - 3, x, y, x - 6, y + 3 }, color = bow }
        ops[#ops + 1] = { "polygon", points = { x + 6, y - 3, x, y, x + 6, y + 3 }, color = bow }
        px, py = x, y
    end
    pic("m_celeb", "m_kite_" .. n, 56, 116, ops, { 28, 36 })
end
kite(1, 0xFFE84A3A, 0xFFA82818, 0xFFFFD040)
kite(2, 0xFF4A8AE8, 0xFF2050A0, 0xFFFFFFFF)
kite(3, 0xFF6AC84A, 0xFF2E7A22, 0xFFFF9A30)
kite(4, 0xFFC070E0, 0xFF7A3098, 0xFFFFE070)

-- A ribbon streaming behind its knot: a band that waves and narrows.
local function ribbon(n, face, edge)
    local w, h, top, bottom = 150, 40, {}, {}
    for i = 0, 20 do
        local x = 8 + i * (w - 12) / 20
        local y = h / 2 + 9 * sin(i * pi / 6)
        local half = 7 * (1 - i / 26)
        top[#top + 1] = { x, y - half }
        bottom[#bottom + 1] = { x, y + half }
    end
    local points = {}
    for _, p in ipairs(top) do
        points[#points + 1] = p[1]
        points[#points + 1] = p[2]
    end
    for i = #bottom, 1, -1 do
        points[#points + 1] = bottom[i][1]
        points[#points + 1] = bottom[i][2]
    end
    pic("m_celeb", "m_ribbon_" .. n, w, h, {
        { "polygon", points = points, color = face },
        { "line", x1 = 8, y1 = h / 2, x2 = 30, y2 = h / 2 + 8, width = 1.5, color = edge },
        { "disc", cx = 8, cy = h / 2, r = 6, color = edge },
    }, { 8, h / 2 })
end
ribbon(1, 0xFFFF5A6A, 0xFFB02030)
ribbon(2, 0xFFFFD24A, 0xFFB08010)
ribbon(3, 0xFF5AD0E8, 0xFF1A7890)

-- The festival: a night over the city's roofs, garlands of flags and
-- lanterns, and rockets bursting over them.
do
    local w, h = 440, 220
    local ops = {
        { "gradient", w = w, h = h, from = 0xFF141C48, to = 0xFF5A3A78 },
    }
    local bursts = { { 90, 70, 46, 0xFFFFD060 }, { 230, 50, 58, 0xFFFF7080 }, { 360, 80, 44, 0xFF80E0FF },
                     { 300, 130, 30, 0xFFB0FF80 } }
    for _, b in ipairs(bursts) do
        local x, y, r, c = b[1], b[2], b[3], b[4]
        ops[#ops + 1] = { "radial", cx = x, cy = y, r = r, from = c % 0x1000000 + 0x60000000, to = c % 0x1000000 }
        for k = 0, 11 do
            local a = k * pi / 6
            ops[#ops + 1] = { "line", x1 = x + 0.3 * r * math.cos(a), y1 = y + 0.3 * r * sin(a),
                              x2 = x + r * math.cos(a), y2 = y + r * sin(a), width = 2, color = c }
            ops[#ops + 1] = { "disc", cx = x + r * math.cos(a), cy = y + r * sin(a), r = 2.5, color = 0xFFFFFFFF }
        end
    end
    -- Roofs and towers.
    local roofs = { { 0, 165, 70 }, { 60, 145, 60 }, { 115, 175, 80 }, { 190, 125, 50 }, { 235, 160, 70 },
                    { 300, 140, 60 }, { 355, 170, 90 } }
    for _, r in ipairs(roofs) do
        local x, y, rw = r[1], r[2], r[3]
        ops[#ops + 1] = { "fill", x = x, y = y, w = rw, h = h - y, color = 0xFF2A1C30 }
        ops[#ops + 1] = { "polygon", points = { x - 4, y, x + rw / 2, y - 24, x + rw + 4, y }, color = 0xFF3A2438 }
        for wx = x + 10, x + rw - 14, 18 do
            ops[#ops + 1] = { "fill", x = wx, y = y + 16, w = 7, h = 10, color = 0xFFFFD070 }
        end
    end
    -- Two garlands of flags with lanterns between them.
    local flags = { 0xFFE84A3A, 0xFFFFD040, 0xFF4A8AE8, 0xFF6AC84A }
    for g = 0, 1 do
        local y0 = 96 + g * 28
        local px, py
        for i = 0, 22 do
            local x = i * w / 22
            local y = y0 + 16 * sin(i * pi / 11 + g)
            if px then ops[#ops + 1] = { "line", x1 = px, y1 = py, x2 = x, y2 = y, width = 1.5, color = 0xFF1A1010 } end
            if i < 22 then
                ops[#ops + 1] = { "polygon", points = { x + 2, y, x + 16, y + 1, x + 9, y + 15 },
                                  color = flags[(i + g) % #flags + 1] }
            end
            if i % 5 == 2 then
                ops[#ops + 1] = { "radial", cx = x, cy = y + 10, r = 12, from = 0xC0FFC060, to = 0x00FFC060 }
                ops[#ops + 1] = { "disc", cx = x, cy = y + 10, r = 5, color = 0xFFFF9A30 }
            end
            px, py = x, y
        end
    end
    ops[#ops + 1] = { "outline", w = w, h = h, width = 3, color = 0xFFE0B850 }
    pic("a38", "a38_picture", w, h, ops)
end
