-- Pictures of the game field, packed by tools/art into two atlases:
--   "field"      everything drawn with alpha blending: tiles, borders,
--                chips, specials, monoliths, locks, debris, flights;
--   "field_glow" light drawn additively: blinks, hints, bolts, bursts.
-- One atlas per blend mode lets a whole board go out in a few batches.
-- Colours are 0xAARRGGBB. Pictures are drawn round their centre unless
-- they give a hot spot (`hot`, pixels).

ART = ART or {}

local floor, sin, cos, pi = math.floor, math.sin, math.cos, math.pi

local function pic(atlas, name, w, h, ops, hot)
    ART[#ART + 1] = { atlas = atlas, name = name, w = w, h = h, ops = ops, hot = hot }
end

-- Colour arithmetic on 0xAARRGGBB numbers.
local function split(c)
    local a = floor(c / 0x1000000) % 256
    local r = floor(c / 0x10000) % 256
    local g = floor(c / 0x100) % 256
    local b = c % 256
    return a, r, g, b
end
local function join(a, r, g, b)
    local function q(v) return math.max(0, math.min(255, floor(v + 0.5))) end
    return q(a) * 0x1000000 + q(r) * 0x10000 + q(g) * 0x100 + q(b)
end
local function shade(c, f)
    local a, r, g, b = split(c)
    return join(a, r * f, g * f, b * f)
end
local function tint(c, f)
    local a, r, g, b = split(c)
    return join(a, r + (255 - r) * f, g + (255 - g) * f, b + (255 - b) * f)
end
local function alpha(c, a)
    local _, r, g, b = split(c)
    return join(a, r, g, b)
end

-- A unit outline as {x1, y1, x2, y2, ...} placed at (cx, cy) with radius r.
local function place(unit, cx, cy, r, dx, dy)
    local out = {}
    for i = 1, #unit, 2 do
        out[#out + 1] = cx + (dx or 0) + unit[i] * r
        out[#out + 1] = cy + (dy or 0) + unit[i + 1] * r
    end
    return out
end

local function regular(n, turn, sx)
    local out = {}
    for k = 0, n - 1 do
        local a = turn + 2 * pi * k / n
        out[#out + 1] = cos(a) * (sx or 1)
        out[#out + 1] = sin(a)
    end
    return out
end

local function star(n, inner, turn)
    local out = {}
    for k = 0, 2 * n - 1 do
        local a = turn + pi * k / n
        local r = k % 2 == 0 and 1 or inner
        out[#out + 1] = cos(a) * r
        out[#out + 1] = sin(a) * r
    end
    return out
end

local function cross(w, turn)
    local p = { -w, -1, w, -1, w, -w, 1, -w, 1, w, w, w, w, 1, -w, 1, -w, w, -1, w, -1, -w, -w, -w }
    local out = {}
    for i = 1, #p, 2 do
        out[#out + 1] = p[i] * cos(turn) - p[i + 1] * sin(turn)
        out[#out + 1] = p[i] * sin(turn) + p[i + 1] * cos(turn)
    end
    return out
end

local function heart()
    local out = {}
    for k = 0, 39 do
        local t = 2 * pi * k / 40
        out[#out + 1] = (16 * sin(t) ^ 3) / 17
        out[#out + 1] = -(13 * cos(t) - 5 * cos(2 * t) - 2 * cos(3 * t) - cos(4 * t)) / 17 - 0.1
    end
    return out
end

local function drop()
    local out = { 0, -1 }
    for k = 0, 24 do
        local a = -pi / 5 + (pi + 2 * pi / 5) * k / 24
        out[#out + 1] = cos(a) * 0.68
        out[#out + 1] = 0.3 + sin(a) * 0.68
    end
    return out
end

-- Every chip skin differs in shape as well as in colour, so that a player
-- who does not tell the colours apart still tells the skins apart.
local SKINS = {
    [0] = { 0xFFE53935, regular(36, 0) },                        -- red circle
    [1] = { 0xFF43A047, regular(4, pi / 4, 1.0) },               -- green square
    [2] = { 0xFF1E88E5, regular(3, -pi / 2) },                   -- blue triangle
    [3] = { 0xFFFDD835, regular(4, -pi / 2, 0.75) },             -- yellow diamond
    [4] = { 0xFF8E24AA, regular(5, -pi / 2) },                   -- purple pentagon
    [5] = { 0xFFFB8C00, regular(6, 0) },                         -- orange hexagon
    [6] = { 0xFF00ACC1, star(5, 0.47, -pi / 2) },                -- cyan star
    [7] = { 0xFFF06292, heart() },                               -- pink heart
    [8] = { 0xFFCFD8DC, cross(0.36, 0) },                        -- silver plus
    [9] = { 0xFF8D6E63, regular(3, pi / 2) },                    -- brown triangle down
    [10] = { 0xFFC0CA33, star(4, 0.38, -pi / 2) },               -- lime sparkle
    [11] = { 0xFF3949AB, { -0.85, -0.9, 0.85, -0.9, 0.85, 0.15, 0, 1, -0.85, 0.15 } }, -- navy shield
    [12] = { 0xFF00897B, drop() },                               -- teal drop
    [13] = { 0xFFD81B60, cross(0.3, pi / 4) },                   -- magenta X
    [14] = { 0xFFFFB300, { -0.95, 0.75, -0.95, -0.55, -0.48, 0.0, 0, -0.85, 0.48, 0.0, 0.95, -0.55, 0.95, 0.75 } }, -- gold crown
}
-- The colour used where an element has no skin.
local NO_SKIN = 20
local WHITE = 0xFFF4F4F4

local function skin_colour(s) return SKINS[s] and SKINS[s][1] or WHITE end

local function chip_ops(s, size, fill, rim)
    local c = size / 2
    local unit = SKINS[s][2]
    return {
        { "polygon", points = place(unit, c, c, size * 0.46), color = rim },
        { "polygon", points = place(unit, c, c, size * 0.41), color = fill },
        { "polygon", points = place(unit, c, c, size * 0.22, -size * 0.05, -size * 0.07), color = tint(fill, 0.35) },
        { "disc", cx = c - size * 0.14, cy = c - size * 0.17, r = size * 0.07, color = 0xB0FFFFFF },
    }
end

-- Chips, black chips, triggers, blinks.
for s = 0, 14 do
    local base = skin_colour(s)
    pic("field", "chip_" .. s, 56, 56, chip_ops(s, 56, base, shade(base, 0.45)))
    -- A black coat keeps the skin's outline in its colour.
    pic("field", "chip_black_" .. s, 56, 56, chip_ops(s, 56, 0xFF26262A, base))
    local trigger = {
        { "disc", cx = 32, cy = 32, r = 30, color = 0xFF5A4312 },
        { "ring", cx = 32, cy = 32, r = 27, width = 4, color = 0xFFFFD54F },
    }
    for k = 0, 5 do
        local a = k * pi / 3
        trigger[#trigger + 1] = { "disc", cx = 32 + 27 * cos(a), cy = 32 + 27 * sin(a), r = 3, color = 0xFFFFF3C0 }
    end
    for _, op in ipairs(chip_ops(s, 40, base, shade(base, 0.45))) do
        local o = {}
        for k, v in pairs(op) do o[k] = v end
        if o.points then o.points = place(o.points, 12, 12, 1) end
        if o.cx then o.cx, o.cy = o.cx + 12, o.cy + 12 end
        trigger[#trigger + 1] = o
    end
    pic("field", "trigger_" .. s, 64, 64, trigger)
end
for _, s in ipairs({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, NO_SKIN }) do
    pic("field_glow", "blink_" .. s, 64, 64, {
        { "radial", cx = 32, cy = 32, r = 31, from = alpha(tint(skin_colour(s), 0.5), 0xD0),
          to = alpha(skin_colour(s), 0), smooth = true },
        { "polygon", points = place(star(4, 0.18, 0), 32, 32, 28), color = 0x90FFFFFF },
    })
end

-- Chain arrows: one a direction (u, u_r, d_r, d, d_l, u_l) and colour, on
-- the side of the cell towards the next link.
local DIRECTION_ANGLES = { -90, -30, 30, 90, 150, 210 }
local ARROW = { 10, 0, -7, -8, -3, 0, -7, 8 }
for d = 0, 5 do
    local a = DIRECTION_ANGLES[d + 1] * pi / 180
    local function turned(scale)
        local out = {}
        for i = 1, #ARROW, 2 do
            local x, y = ARROW[i] * scale, ARROW[i + 1] * scale
            out[#out + 1] = 12 + x * cos(a) - y * sin(a)
            out[#out + 1] = 12 + x * sin(a) + y * cos(a)
        end
        return out
    end
    for _, s in ipairs({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, NO_SKIN }) do
        pic("field", "arrow_" .. d .. "_" .. s, 24, 24, {
            { "polygon", points = turned(1.25), color = 0xFF101010 },
            { "polygon", points = turned(1.0), color = tint(skin_colour(s), 0.2) },
        }, { 12 - 27 * cos(a), 12 - 27 * sin(a) })
    end
end

-- Hexagons of a cell: flat top, 70 wide, 62 high.
local function hex(cx, cy, r) return place(regular(6, 0), cx, cy, r) end
local function hex_lines(cx, cy, r, width, colour)
    local ops = {}
    for k = 0, 5 do
        local a, b = k * pi / 3, (k + 1) * pi / 3
        ops[#ops + 1] = { "line", x1 = cx + r * cos(a), y1 = cy + r * sin(a), x2 = cx + r * cos(b),
                          y2 = cy + r * sin(b), width = width, color = colour }
    end
    return ops
end

-- Tiles by gold layers: 0 the bare cell, then one ring of gold more a layer.
pic("field", "tile_0", 72, 64, {
    { "polygon", points = hex(36, 32, 35), color = 0x70101A2C },
    { "polygon", points = hex(36, 32, 31), color = 0x58304466 },
})
for layers = 1, 5 do
    local ops = {
        { "polygon", points = hex(36, 32, 35), color = 0xFF7A5410 },
        { "polygon", points = hex(36, 32, 31), color = 0xFFD9A530 },
    }
    for ring = 1, layers do
        local r = 31 - ring * 5
        ops[#ops + 1] = { "polygon", points = hex(36, 32, r + 1), color = 0xFF9A6B14 }
        ops[#ops + 1] = { "polygon", points = hex(36, 32, r), color = ring % 2 == 1 and 0xFFF2C84B or 0xFFE0AE34 }
    end
    pic("field", "tile_" .. layers, 72, 64, ops)
end
pic("field", "tile_select", 72, 64, hex_lines(36, 32, 32, 4, 0xFFFFF2A0))
pic("field", "tile_select_2", 72, 64, hex_lines(36, 32, 32, 4, 0xFF90F0FF))

-- Border pieces: each side's stroke in a picture of its own, its hot spot at
-- the cell's centre. The inner node is white and takes the border colour.
local SIDE_NAMES = { "u", "u_r", "d_r", "d", "d_l", "u_l" }
local SIDE_CORNERS = { { 240, 300 }, { 300, 360 }, { 0, 60 }, { 60, 120 }, { 120, 180 }, { 180, 240 } }
for i, name in ipairs(SIDE_NAMES) do
    local R = 36
    local a1, a2 = SIDE_CORNERS[i][1] * pi / 180, SIDE_CORNERS[i][2] * pi / 180
    local x1, y1, x2, y2 = R * cos(a1), R * sin(a1), R * cos(a2), R * sin(a2)
    local left, top = math.min(x1, x2) - 6, math.min(y1, y2) - 6
    local w, h = math.ceil(math.abs(x2 - x1) + 12), math.ceil(math.abs(y2 - y1) + 12)
    local function stroke(width, colour)
        return { "line", x1 = x1 - left, y1 = y1 - top, x2 = x2 - left, y2 = y2 - top, width = width, color = colour }
    end
    local hot = { -left, -top }
    pic("field", "border_" .. name, w, h, { stroke(8, 0xFF1E140A) }, hot)
    pic("field", "border2_" .. name .. "_1", w, h, { stroke(3, WHITE) }, hot)
    local dotted = { stroke(2, 0xC0FFFFFF) }
    for k = 1, 3 do
        local t = k / 4
        dotted[#dotted + 1] = { "disc", cx = x1 + (x2 - x1) * t - left, cy = y1 + (y2 - y1) * t - top, r = 2.5,
                                color = WHITE }
    end
    pic("field", "border2_" .. name .. "_2", w, h, dotted, hot)
    pic("field", "border2_" .. name .. "_3", w, h, {
        stroke(4, 0x90FFFFFF),
        { "disc", cx = (x1 + x2) / 2 - left, cy = (y1 + y2) / 2 - top, r = 3.5, color = WHITE },
    }, hot)
end

-- A small deterministic generator, so that every build draws the same rocks.
local seed = 12345
local function rnd()
    seed = (seed * 1103515245 + 12345) % 2147483648
    return seed / 2147483648
end
local function rock(n, rough)
    local out = {}
    for k = 0, n - 1 do
        local a = 2 * pi * k / n
        local r = 1 - rough * rnd()
        out[#out + 1] = cos(a) * r
        out[#out + 1] = sin(a) * r
    end
    return out
end

-- Stones: five grey boulders.
for v = 0, 4 do
    local unit = rock(9, 0.25)
    pic("field", "stone_" .. v, 56, 56, {
        { "polygon", points = place(unit, 28, 29, 25), color = 0xFF3A3A3E },
        { "polygon", points = place(unit, 28, 28, 22), color = 0xFF8A8A90 },
        { "polygon", points = place(unit, 28, 28, 11, -5, -6), color = 0xFFB4B4BA },
        { "line", x1 = 20, y1 = 30 + v, x2 = 34, y2 = 38 - v, width = 1.5, color = 0xFF505056 },
    })
end

-- Gems with the number of gems still to come; the other picture is green.
local function gem(name, colour, n)
    local unit = regular(8, pi / 8)
    pic("field", name, 56, 56, {
        { "polygon", points = place(unit, 28, 28, 26), color = shade(colour, 0.4) },
        { "polygon", points = place(unit, 28, 28, 23), color = colour },
        { "polygon", points = place(regular(4, 0), 28, 28, 14), color = tint(colour, 0.4) },
        { "polygon", points = { 14, 16, 26, 8, 22, 20 }, color = 0xA0FFFFFF },
        { "text", text = tostring(n), x = 28, y = 29, size = 18, align = "center", valign = "middle",
          color = 0xFFFFFFFF, outline = 2, outline_color = 0xFF300010 },
    })
end
for n = 0, 15 do
    gem("gem_" .. n, 0xFFD81B3C, n)
    gem("gem_a_" .. n, 0xFF1FA855, n)
end
for v = 0, 2 do
    local colour = ({ 0xFF1B9E4B, 0xFF26C281, 0xFF0E7A5A })[v + 1]
    local unit = regular(6, pi / 6 * v)
    pic("field", "emerald_" .. v, 56, 56, {
        { "polygon", points = place(unit, 28, 28, 25), color = shade(colour, 0.45) },
        { "polygon", points = place(unit, 28, 28, 21), color = colour },
        { "polygon", points = place(unit, 28, 28, 10, -4, -5), color = tint(colour, 0.5) },
    })
end

-- Specials.
local function medallion(name, colour, ops)
    local all = {
        { "disc", cx = 28, cy = 28, r = 26, color = shade(colour, 0.4) },
        { "disc", cx = 28, cy = 28, r = 23, color = colour },
        { "ring", cx = 28, cy = 28, r = 19, width = 1.5, color = tint(colour, 0.5) },
    }
    for _, op in ipairs(ops) do all[#all + 1] = op end
    pic("field", name, 56, 56, all)
end
local function hand(angle, length, width, colour)
    local a = angle * pi / 180
    return { "line", x1 = 28, y1 = 28, x2 = 28 + length * cos(a), y2 = 28 + length * sin(a), width = width,
             color = colour }
end
medallion("time", 0xFF2E7DBA, {
    { "disc", cx = 28, cy = 28, r = 15, color = 0xFFF4F4F4 },
    hand(-90, 11, 2.5, 0xFF202020), hand(0, 8, 2.5, 0xFF202020),
})
medallion("points", 0xFF7E57C2, {
    { "polygon", points = place(star(5, 0.45, -pi / 2), 28, 28, 15), color = 0xFFFFE082 },
})
-- Bonus patterns: lines through the centre in the directions they fire.
local PATTERNS = { { 2, 5 }, { 1, 4 }, { 3, 6 }, { 2, 3, 5, 6 }, { 1, 2, 3, 4, 5, 6 } }
for k, dirs in ipairs(PATTERNS) do
    local ops = {}
    for _, d in ipairs(dirs) do
        ops[#ops + 1] = hand(DIRECTION_ANGLES[d], 20, 4, 0xFFFFF59D)
    end
    ops[#ops + 1] = { "disc", cx = 28, cy = 28, r = 5, color = 0xFFFFFFFF }
    medallion("bonus_" .. (k - 1), 0xFF00838F, ops)
end
pic("field", "bomb", 56, 56, {
    { "disc", cx = 27, cy = 31, r = 20, color = 0xFF141418 },
    { "disc", cx = 21, cy = 25, r = 6, color = 0xFF56565E },
    { "line", x1 = 36, y1 = 16, x2 = 44, y2 = 8, width = 3, color = 0xFF9C7A4A },
    { "disc", cx = 45, cy = 7, r = 4, color = 0xFFFFB300 },
})
pic("field", "megabomb", 56, 56, {
    { "disc", cx = 28, cy = 31, r = 23, color = 0xFF5A0E0E },
    { "disc", cx = 28, cy = 31, r = 19, color = 0xFFB71C1C },
    { "disc", cx = 21, cy = 24, r = 6, color = 0xFFEF9A9A },
    { "line", x1 = 28, y1 = 10, x2 = 28, y2 = 3, width = 3, color = 0xFF9C7A4A },
    { "line", x1 = 18, y1 = 12, x2 = 12, y2 = 5, width = 3, color = 0xFF9C7A4A },
    { "line", x1 = 38, y1 = 12, x2 = 44, y2 = 5, width = 3, color = 0xFF9C7A4A },
    { "disc", cx = 28, cy = 3, r = 3, color = 0xFFFFB300 },
})
local function coin_ops(cx, cy, r)
    return {
        { "disc", cx = cx, cy = cy, r = r, color = 0xFF8A6100 },
        { "disc", cx = cx, cy = cy, r = r - 3, color = 0xFFFFC107 },
        { "ring", cx = cx, cy = cy, r = r - 7, width = 2, color = 0xFFFFE082 },
        { "disc", cx = cx - r * 0.35, cy = cy - r * 0.35, r = r * 0.18, color = 0xB0FFFFFF },
    }
end
pic("field", "coin", 56, 56, coin_ops(28, 28, 22))
do
    local ops = {}
    for _, c in ipairs({ { 20, 34 }, { 36, 34 }, { 28, 20 } }) do
        for _, op in ipairs(coin_ops(c[1], c[2], 15)) do ops[#ops + 1] = op end
    end
    pic("field", "coin_bundle", 56, 56, ops)
end
pic("field", "chest", 56, 56, {
    { "fill", x = 6, y = 20, w = 44, h = 28, color = 0xFF5D3A1A },
    { "fill", x = 8, y = 22, w = 40, h = 24, color = 0xFF8D5A2B },
    { "polygon", points = { 6, 22, 10, 10, 46, 10, 50, 22 }, color = 0xFFA06A35 },
    { "fill", x = 6, y = 20, w = 44, h = 4, color = 0xFFD4A23A },
    { "fill", x = 24, y = 24, w = 8, h = 10, color = 0xFFFFD54F },
})
do
    local ops = {}
    local colours = { 0xFFE53935, 0xFFFB8C00, 0xFFFDD835, 0xFF43A047, 0xFF1E88E5, 0xFF8E24AA }
    for k = 1, 6 do
        local a1, a2 = (k - 1) * pi / 3, k * pi / 3
        ops[#ops + 1] = { "polygon", points = { 28, 28, 28 + 24 * cos(a1), 28 + 24 * sin(a1),
                                                28 + 24 * cos((a1 + a2) / 2), 28 + 24 * sin((a1 + a2) / 2),
                                                28 + 24 * cos(a2), 28 + 24 * sin(a2) }, color = colours[k] }
    end
    ops[#ops + 1] = { "ring", cx = 28, cy = 28, r = 24, width = 2, color = 0xFFFFFFFF }
    ops[#ops + 1] = { "disc", cx = 28, cy = 28, r = 8, color = 0xFFFFFFFF }
    pic("field", "combo", 56, 56, ops)
end
-- Keys and doors of the three types: bronze, silver, gold, with one to three
-- bits and studs, so the type reads without its colour.
local METALS = { 0xFFB87333, 0xFFC0C8D0, 0xFFFFC83A }
for t = 1, 3 do
    local m = METALS[t]
    local key = {
        { "ring", cx = 17, cy = 28, r = 10, width = 6, color = shade(m, 0.55) },
        { "ring", cx = 17, cy = 28, r = 10, width = 4, color = m },
        { "fill", x = 26, y = 25, w = 24, h = 6, color = m },
    }
    for b = 1, t do key[#key + 1] = { "fill", x = 50 - b * 7, y = 31, w = 4, h = 8, color = m } end
    pic("field", "key_" .. t, 56, 56, key)
    local door = {
        { "fill", x = 8, y = 6, w = 40, h = 46, color = 0xFF3E2712 },
        { "polygon", points = { 10, 50, 10, 16, 28, 7, 46, 16, 46, 50 }, color = 0xFF7B4B22 },
        { "fill", x = 26, y = 14, w = 4, h = 36, color = 0xFF5A3618 },
        { "disc", cx = 38, cy = 32, r = 3, color = m },
    }
    for b = 1, t do door[#door + 1] = { "disc", cx = 16 + (b - 1) * 12, cy = 44, r = 4, color = m } end
    pic("field", "door_" .. t, 56, 56, door)
end
pic("field", "feather", 40, 40, {
    { "polygon", points = { 8, 36, 14, 22, 24, 10, 34, 4, 30, 16, 22, 28 }, color = 0xFFFF7043 },
    { "polygon", points = { 14, 26, 22, 14, 30, 8, 26, 18, 20, 26 }, color = 0xFFFFCA28 },
    { "line", x1 = 6, y1 = 38, x2 = 30, y2 = 10, width = 1.5, color = 0xFF6D2B10 },
}, { 12, 28 })
pic("field", "aim_mark", 64, 64, {
    { "ring", cx = 32, cy = 32, r = 26, width = 3, color = 0xFFFF5252 },
    { "line", x1 = 32, y1 = 2, x2 = 32, y2 = 16, width = 3, color = 0xFFFF5252 },
    { "line", x1 = 32, y1 = 48, x2 = 32, y2 = 62, width = 3, color = 0xFFFF5252 },
    { "line", x1 = 2, y1 = 32, x2 = 16, y2 = 32, width = 3, color = 0xFFFF5252 },
    { "line", x1 = 48, y1 = 32, x2 = 62, y2 = 32, width = 3, color = 0xFFFF5252 },
})

-- Monoliths by level (0 small and light, 2 tall and dark) and variant: 0..2
-- differ in their cracks, 3..12 carry variant - 2 gems.
local MONOLITH = { { 0xFFA7A29A, 22 }, { 0xFF7F776C, 26 }, { 0xFF5A524A, 29 } }
for level = 0, 2 do
    local colour, r = MONOLITH[level + 1][1], MONOLITH[level + 1][2]
    for v = 0, 12 do
        local unit = regular(6, pi / 6)
        local ops = {
            { "polygon", points = place(unit, 32, 33, r + 3), color = shade(colour, 0.4) },
            { "polygon", points = place(unit, 32, 32, r), color = colour },
            { "polygon", points = place(unit, 32, 32, r * 0.55, -3, -4), color = tint(colour, 0.25) },
        }
        for k = 0, level do
            local a = (v * 47 + k * 110) * pi / 180
            ops[#ops + 1] = { "line", x1 = 32, y1 = 32, x2 = 32 + r * 0.9 * cos(a), y2 = 32 + r * 0.9 * sin(a),
                              width = 1.5, color = shade(colour, 0.35) }
        end
        for g = 1, v - 2 do
            local a = 2 * pi * g / math.max(1, v - 2) - pi / 2
            local ring = g <= 6 and 12 or 5
            ops[#ops + 1] = { "disc", cx = 32 + ring * cos(a), cy = 32 + ring * sin(a), r = 3.5, color = 0xFFE0204A }
        end
        pic("field", "monolith_" .. level .. "_" .. v, 64, 64, ops)
    end
end
pic("field", "megamonolith", 96, 96, {
    { "polygon", points = place(regular(6, 0), 48, 50, 46), color = 0xFF1E1A16 },
    { "polygon", points = place(regular(6, 0), 48, 48, 42), color = 0xFF4A4038 },
    { "polygon", points = place(regular(6, 0), 48, 48, 26, -4, -6), color = 0xFF6E625A },
    { "line", x1 = 20, y1 = 40, x2 = 70, y2 = 62, width = 2, color = 0xFF1E1A16 },
    { "line", x1 = 48, y1 = 14, x2 = 40, y2 = 80, width = 2, color = 0xFF1E1A16 },
})

-- Locks 1..5: a padlock with as many bars as levels; aimed, with a red rim.
for level = 1, 5 do
    local function lock(rim)
        local ops = {
            { "ring", cx = 28, cy = 20, r = 11, width = 5, color = 0xFF5F6A72 },
            { "fill", x = 12, y = 22, w = 32, h = 26, color = rim },
            { "fill", x = 14, y = 24, w = 28, h = 22, color = 0xFF9AA6AE },
        }
        for b = 1, level do
            ops[#ops + 1] = { "fill", x = 15 + (b - 1) * 5.5, y = 40, w = 3.5, h = 4, color = 0xFF37474F }
        end
        ops[#ops + 1] = { "disc", cx = 28, cy = 31, r = 3.5, color = 0xFF263238 }
        return ops
    end
    pic("field", "lock_" .. level, 56, 56, lock(0xFF37474F))
    pic("field", "lock_select_" .. level, 56, 56, lock(0xFFE53935))
end

-- Debris fragments: small shards in the colours of what broke.
local DEBRIS = {
    { "kam", 6, 0xFF8A8A90 }, { "zam", 6, 0xFF9AA6AE }, { "mono_0", 13, 0xFFA7A29A }, { "mono_1", 4, 0xFF7F776C },
    { "mono_2", 8, 0xFF5A524A }, { "megamono", 17, 0xFF4A4038 }, { "ch_f", 14, 0xFF303034 },
}
for _, d in ipairs(DEBRIS) do
    for n = 1, d[2] do
        local size = 10 + (n % 4) * 3
        local unit = rock(3 + n % 4, 0.5)
        pic("field", "shard_" .. d[1] .. "_" .. n, size, size, {
            { "polygon", points = place(unit, size / 2, size / 2, size / 2 - 0.5), color = shade(d[3], 0.55) },
            { "polygon", points = place(unit, size / 2, size / 2, size / 2 - 2), color = tint(d[3], (n % 3) * 0.12) },
        })
    end
end

-- Soft shapes for effects (alpha blended).
pic("field", "puff", 64, 64, {
    { "radial", cx = 32, cy = 32, r = 31, from = 0xE0FFFFFF, to = 0x00FFFFFF, inner = 8, smooth = true },
})
pic("field", "boulder", 48, 48, {
    { "polygon", points = place(rock(10, 0.2), 24, 24, 22), color = 0xFF4E4238 },
    { "polygon", points = place(rock(10, 0.2), 24, 24, 18), color = 0xFF8D7B68 },
})
pic("field", "club", 64, 24, {
    { "polygon", points = { 2, 10, 40, 6, 62, 2, 62, 22, 40, 18, 2, 14 }, color = 0xFF6D4C2E },
    { "polygon", points = { 40, 8, 60, 5, 60, 12, 40, 12 }, color = 0xFF9C7248 },
})
pic("field", "spear", 64, 16, {
    { "fill", x = 0, y = 7, w = 48, h = 2, color = 0xFFD7C49E },
    { "polygon", points = { 46, 2, 63, 8, 46, 14 }, color = 0xFFE0E0E8 },
})
pic("field", "cloud", 128, 64, {
    { "radial", cx = 40, cy = 36, r = 26, from = 0xF0606878, to = 0x00606878, inner = 14, smooth = true },
    { "radial", cx = 70, cy = 28, r = 30, from = 0xF0707888, to = 0x00707888, inner = 16, smooth = true },
    { "radial", cx = 96, cy = 38, r = 24, from = 0xF0586070, to = 0x00586070, inner = 12, smooth = true },
})

-- Light, drawn additively: glints, hint glows, bolts, flashes and bursts.
pic("field_glow", "tile_glint", 72, 64, {
    { "polygon", points = hex(36, 32, 33), color = 0x50FFE27A },
    { "polygon", points = hex(36, 32, 24), color = 0x60FFF0B0 },
})
pic("field_glow", "tile_flash", 72, 64, {
    { "polygon", points = hex(36, 32, 34), color = 0x90FFFFFF },
})
pic("field_glow", "glow", 64, 64, {
    { "radial", cx = 32, cy = 32, r = 31, from = 0xFFFFFFFF, to = 0x00FFFFFF, smooth = true },
})
pic("field_glow", "ring", 64, 64, {
    { "ring", cx = 32, cy = 32, r = 27, width = 5, color = 0xC0FFFFFF },
    { "ring", cx = 32, cy = 32, r = 27, width = 2, color = 0xFFFFFFFF },
})
pic("field_glow", "sparkle", 32, 32, {
    { "polygon", points = place(star(4, 0.16, 0), 16, 16, 15), color = 0xFFFFFFFF },
    { "radial", cx = 16, cy = 16, r = 8, from = 0xFFFFFFFF, to = 0x00FFFFFF },
})
pic("field_glow", "burst", 96, 96, {
    { "radial", cx = 48, cy = 48, r = 46, from = 0xFFFFF1C0, to = 0x00FF6A00, inner = 6, smooth = true },
    { "polygon", points = place(star(8, 0.35, 0), 48, 48, 44), color = 0x70FFD080 },
})
pic("field_glow", "fireball", 48, 48, {
    { "radial", cx = 24, cy = 24, r = 23, from = 0xFFFFF7D0, to = 0x00FF3D00, inner = 4, smooth = true },
})
pic("field_glow", "splash", 64, 64, {
    { "radial", cx = 32, cy = 32, r = 31, from = 0xE0B3E5FC, to = 0x000277BD, inner = 6, smooth = true },
})
-- A bolt along each direction, from the cell it leaves towards the next.
for d = 0, 5 do
    local a = DIRECTION_ANGLES[d + 1] * pi / 180
    local ops = {}
    local points = { { 48, 48 } }
    for k = 1, 5 do
        local t = k * 8
        local off = k == 5 and 0 or (k % 2 == 0 and 4 or -4)
        points[#points + 1] = { 48 + t * cos(a) - off * sin(a), 48 + t * sin(a) + off * cos(a) }
    end
    for k = 1, #points - 1 do
        local p, q = points[k], points[k + 1]
        ops[#ops + 1] = { "line", x1 = p[1], y1 = p[2], x2 = q[1], y2 = q[2], width = 7, color = 0x6080C0FF }
        ops[#ops + 1] = { "line", x1 = p[1], y1 = p[2], x2 = q[1], y2 = q[2], width = 2.5, color = 0xFFFFFFFF }
    end
    pic("field_glow", "bolt_" .. d, 96, 96, ops)
end
