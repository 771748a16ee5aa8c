-- Pictures of the map interface (window 3) and the view mode (window 31),
-- in the atlas "a3_map": panel plates, buy-place signs and their button,
-- resource stars and icons, town-status medallions, the men bar and its
-- upgrade mark, the building pop-up's frame, lights and change signs.
-- Colours are 0xAARRGGBB.

ART = ART or {}

local function pic(name, w, h, ops, hot)
    ART[#ART + 1] = { atlas = "a3_map", name = name, w = w, h = h, ops = ops, hot = hot }
end

-- A parchment plate with a golden rim; opaque, so that nothing of the city
-- shows through a panel standing over it.
local function plate(name, w, h, from, to)
    pic(name, w, h, {
        { "gradient", x = 3, y = 3, w = w - 6, h = h - 6, from = from or 0xFFEAD7A8, to = to or 0xFFC9AE74 },
        { "outline", w = w, h = h, width = 3, color = 0xFF8A6424 },
        { "outline", x = 5, y = 5, w = w - 10, h = h - 10, width = 1, color = 0x90FFF4D0 },
    })
end
plate("a3_up_plate", 600, 70)
plate("a3_info_plate", 230, 330)
plate("a3_gold_plate", 250, 56)
plate("a3_gold_warn_plate", 250, 56, 0xFFF0A080, 0xFFC05040)
plate("a3_view_plate", 220, 70)
plate("a3_bbwin_frame", 330, 200, 0xFFF4E6C0, 0xFFDCC890)
plate("a3_sign_yes", 150, 74, 0xF0D8EEB0, 0xF09CC070)
plate("a3_sign_no", 150, 74, 0xF0E0D0C8, 0xF0B09890)

-- The buy button of a sign: normal, covered and pressed.
for _, look in ipairs({ { "normal", 0xFF3C8A2E, 0xFF24641A }, { "hover", 0xFF55B040, 0xFF34822A },
                        { "pressed", 0xFF24641A, 0xFF1A4A12 } }) do
    pic("a3_buy_" .. look[1], 70, 26, {
        { "gradient", x = 2, y = 2, w = 66, h = 22, from = look[2], to = look[3] },
        { "outline", w = 70, h = 26, width = 2, color = 0xFFF4E2A0 },
        { "text", text = "Buy", x = 35, y = 13, size = 15, align = "center", valign = "middle", color = 0xFFFFFFFF },
    })
end

-- A five-pointed star, lit or dim.
local function star_points(cx, cy, r1, r2)
    local pts = {}
    for i = 0, 9 do
        local a = -math.pi / 2 + i * math.pi / 5
        local r = (i % 2 == 0) and r1 or r2
        pts[#pts + 1] = cx + r * math.cos(a)
        pts[#pts + 1] = cy + r * math.sin(a)
    end
    return pts
end
pic("a3_star_on", 20, 20, { { "polygon", points = star_points(10, 10.5, 9.5, 4), color = 0xFFFFD040 },
                            { "polygon", points = star_points(10, 10.5, 5, 2), color = 0xFFFFF4B0 } })
pic("a3_star_off", 20, 20, { { "polygon", points = star_points(10, 10.5, 9.5, 4), color = 0x80504030 } })

-- Resource icons: a sheaf for food, a shield for defence, a lyre for
-- culture, and the three together. Small for the signs, big for the pop-up.
local function icon_ops(kind, s)
    if kind == "food" then
        return { { "disc", cx = 10 * s, cy = 10 * s, r = 9 * s, color = 0xFF8A6A18 },
                 { "polygon", points = { 10 * s, 2 * s, 15 * s, 16 * s, 5 * s, 16 * s }, color = 0xFFF4C838 },
                 { "line", x1 = 10 * s, y1 = 4 * s, x2 = 10 * s, y2 = 17 * s, width = s, color = 0xFF8A6A18 } }
    elseif kind == "defence" then
        return { { "polygon", points = { 2 * s, 3 * s, 18 * s, 3 * s, 17 * s, 11 * s, 10 * s, 18 * s, 3 * s, 11 * s },
                   color = 0xFF3A5C9C },
                 { "polygon", points = { 5 * s, 5 * s, 15 * s, 5 * s, 14 * s, 10 * s, 10 * s, 15 * s, 6 * s, 10 * s },
                   color = 0xFFB8CCF0 } }
    else
        return { { "disc", cx = 10 * s, cy = 10 * s, r = 9 * s, color = 0xFF7A3A8C },
                 { "ring", cx = 10 * s, cy = 9 * s, r = 5 * s, width = 1.5 * s, color = 0xFFF0D8FF },
                 { "line", x1 = 8 * s, y1 = 6 * s, x2 = 8 * s, y2 = 16 * s, width = s, color = 0xFFF0D8FF },
                 { "line", x1 = 12 * s, y1 = 6 * s, x2 = 12 * s, y2 = 16 * s, width = s, color = 0xFFF0D8FF } }
    end
end
for _, kind in ipairs({ "food", "defence", "culture" }) do
    pic("a3_icon_" .. kind, 20, 20, icon_ops(kind, 1))
    pic("a3_icon_" .. kind .. "_big", 40, 40, icon_ops(kind, 2))
end
do
    local ops = {}
    for i, kind in ipairs({ "food", "defence", "culture" }) do
        for _, op in ipairs(icon_ops(kind, 0.6)) do
            local o = {}
            for k, v in pairs(op) do o[k] = v end
            local dx, dy = (i - 1) * 7, (i == 2) and 8 or 0
            if o.cx then o.cx, o.cy = o.cx + dx, o.cy + dy end
            if o.x1 then o.x1, o.x2, o.y1, o.y2 = o.x1 + dx, o.x2 + dx, o.y1 + dy, o.y2 + dy end
            if o.points then
                local p = {}
                for j = 1, #o.points, 2 do p[j], p[j + 1] = o.points[j] + dx, o.points[j + 1] + dy end
                o.points = p
            end
            ops[#ops + 1] = o
        end
    end
    pic("a3_icon_multi", 26, 22, ops)
end

-- Town-status medallions 1 to 9.
local numerals = { "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX" }
for i, n in ipairs(numerals) do
    pic("a3_status_" .. i, 44, 44, {
        { "disc", cx = 22, cy = 22, r = 21, color = 0xFF8A6424 },
        { "radial", cx = 22, cy = 20, r = 18, from = 0xFFFFE89A, to = 0xFFD0A040, smooth = true },
        { "text", text = n, x = 22, y = 22, size = #n > 2 and 12 or 16, align = "center", valign = "middle",
          color = 0xFF5A3A10 },
    })
end

-- The men bar: its groove, its fill (shown from the left), an upgrade mark.
pic("a3_bar_back", 208, 18, { { "fill", color = 0xFF5A4420 }, { "fill", x = 2, y = 2, w = 204, h = 14, color = 0xFF2E2410 } })
pic("a3_bar_fill", 200, 10, { { "gradient", from = 0xFF8CE060, to = 0xFF3C9A28 } }, { 0, 5 })
pic("a3_mark", 10, 24, { { "polygon", points = { 0, 0, 10, 0, 5, 8 }, color = 0xFFE04020 },
                         { "fill", x = 4, y = 6, w = 2, h = 18, color = 0xFFE04020 } }, { 5, 12 })
pic("a3_olympia", 40, 40, {
    { "polygon", points = { 4, 34, 36, 34, 36, 38, 4, 38 }, color = 0xFF8A6424 },
    { "polygon", points = { 20, 4, 38, 14, 2, 14 }, color = 0xFF8A6424 },
    { "fill", x = 8, y = 16, w = 4, h = 17, color = 0xFFF4ECD8 },
    { "fill", x = 18, y = 16, w = 4, h = 17, color = 0xFFF4ECD8 },
    { "fill", x = 28, y = 16, w = 4, h = 17, color = 0xFFF4ECD8 },
})
pic("a3_man", 30, 30, { { "disc", cx = 15, cy = 8, r = 6, color = 0xFF5A3A10 },
                        { "polygon", points = { 5, 29, 9, 15, 21, 15, 25, 29 }, color = 0xFF5A3A10 } })

-- A warning mark, the buttons' glow and the change signs.
pic("a3_warn", 22, 22, { { "disc", cx = 11, cy = 11, r = 10, color = 0xFFD03020 },
                         { "text", text = "!", x = 11, y = 11, size = 15, align = "center", valign = "middle",
                           color = 0xFFFFFFFF } })
pic("a3_glow", 240, 90, { { "radial", cx = 120, cy = 45, r = 45, from = 0xA0FFF0A0, to = 0x00FFF0A0, smooth = true } })
pic("a3_rise", 18, 18, { { "polygon", points = { 9, 1, 17, 11, 12, 11, 12, 17, 6, 17, 6, 11, 1, 11 },
                           color = 0xFF3CB030 } })
pic("a3_fall", 18, 18, { { "polygon", points = { 9, 17, 17, 7, 12, 7, 12, 1, 6, 1, 6, 7, 1, 7 },
                           color = 0xFFD03020 } })
