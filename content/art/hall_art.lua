-- Pictures of the treasures hall (window 25) and its windows: the hall, its
-- statue, lions, water, pillars, torches, rays and coins, the 27 trophies
-- and their empty places, the fireworks, and the frames of the trophy card,
-- the statistics scroll, the credits and the high-score table.
-- Colours are 0xAARRGGBB.

ART = ART or {}

local function picture(file, w, h, ops)
    ART[#ART + 1] = { file = file, w = w, h = h, ops = ops }
end

local serif = "DejaVuSerif-Bold.ttf"
local marble = 0xFFE8E0CC
local marble_shade = 0xFFB8AE98
local gold = 0xFFE0B850
local gold_dark = 0xFF8A6420

-- The hall: a dark vaulted room, a lit back wall with shelves, a floor, and
-- the arch of the hero wall at the top left.
do
    local ops = {
        { "gradient", from = 0xFF1C1630, to = 0xFF3A2C40 },
        { "gradient", x = 80, y = 20, w = 864, h = 600, from = 0xFF4A3C50, to = 0xFF6A5250 },
        { "gradient", y = 620, h = 148, from = 0xFF5A4634, to = 0xFF2A2018 },
    }
    -- Shelves under the three rows of trophies.
    for _, y in ipairs({ 272, 428, 584 }) do
        ops[#ops + 1] = { "fill", x = 60, y = y, w = 904, h = 14, color = 0xFF7A5E3C }
        ops[#ops + 1] = { "line", x1 = 60, y1 = y, x2 = 964, y2 = y, width = 2, color = 0xFFC8A060 }
    end
    -- Floor tiles.
    for x = -200, 1224, 96 do
        ops[#ops + 1] = { "line", x1 = 512 + (x - 512) * 0.55, y1 = 620, x2 = x, y2 = 768, width = 1, color = 0x40FFE0B0 }
    end
    -- The arch to the hero wall.
    ops[#ops + 1] = { "fill", x = 60, y = 40, w = 170, h = 110, color = 0xFF2A2036 }
    ops[#ops + 1] = { "outline", x = 60, y = 40, w = 170, h = 110, width = 5, color = gold }
    ops[#ops + 1] = { "radial", cx = 145, cy = 95, r = 70, from = 0x60FFE8A0, to = 0x00FFE8A0 }
    ops[#ops + 1] = { "text", text = "Hall of", x = 145, y = 78, size = 20, align = "center", valign = "middle",
                      color = 0xFFFFE6A0 }
    ops[#ops + 1] = { "text", text = "heroes", font = serif, x = 145, y = 108, size = 26, align = "center",
                      valign = "middle", color = 0xFFFFE6A0, outline = 2, outline_color = 0xFF3A2410 }
    -- The title over the statue.
    ops[#ops + 1] = { "text", text = "Treasures of Tollamir", font = serif, x = 512, y = 40, size = 30,
                      align = "center", valign = "middle", color = 0xFFFFE6A0, outline = 2, outline_color = 0xFF3A2410 }
    picture("a25_back.png", 1024, 768, ops)
end

-- Zeus: a marble figure raising his sceptre.
picture("a25_zeus.png", 180, 300, {
    { "polygon", points = { 60, 300, 120, 300, 130, 170, 150, 110, 120, 80, 60, 80, 30, 110, 50, 170 },
      color = marble },
    { "disc", cx = 90, cy = 55, r = 30, color = marble },
    { "polygon", points = { 60, 70, 120, 70, 110, 100, 70, 100 }, color = marble_shade },
    { "line", x1 = 150, y1 = 110, x2 = 165, y2 = 10, width = 6, color = gold },
    { "disc", cx = 165, cy = 10, r = 8, color = gold },
    { "line", x1 = 70, y1 = 180, x2 = 64, y2 = 290, width = 2, color = marble_shade },
    { "line", x1 = 110, y1 = 180, x2 = 116, y2 = 290, width = 2, color = marble_shade },
})

-- A lion's head spouting water (the right one is mirrored by its node).
picture("a25_lion.png", 120, 110, {
    { "disc", cx = 60, cy = 55, r = 50, color = 0xFFB08040 },
    { "disc", cx = 60, cy = 58, r = 34, color = 0xFFD8A860 },
    { "disc", cx = 46, cy = 48, r = 5, color = 0xFF3A2410 },
    { "disc", cx = 74, cy = 48, r = 5, color = 0xFF3A2410 },
    { "disc", cx = 60, cy = 76, r = 10, color = 0xFF5A3410 },
})
picture("a25_water.png", 30, 140, {
    { "gradient", x = 6, y = 0, w = 18, h = 140, from = 0xC080C8F0, to = 0x6040A0E0 },
    { "line", x1 = 12, y1 = 0, x2 = 12, y2 = 140, width = 2, color = 0x80FFFFFF },
})
picture("a25_pool.png", 220, 60, {
    { "disc", cx = 110, cy = 30, r = 30, color = 0xFF6A5A48 },
    { "fill", x = 20, y = 8, w = 180, h = 44, color = 0xFF6A5A48 },
    { "gradient", x = 28, y = 14, w = 164, h = 30, from = 0xFF70B8E0, to = 0xFF2C6A9C },
})
picture("a25_pillar.png", 90, 768, {
    { "gradient", x = 10, y = 40, w = 70, h = 690, from = marble, to = marble_shade, horizontal = true },
    { "fill", x = 0, y = 0, w = 90, h = 40, color = marble_shade },
    { "fill", x = 0, y = 728, w = 90, h = 40, color = marble_shade },
    { "line", x1 = 30, y1 = 40, x2 = 30, y2 = 728, width = 2, color = 0x40000000 },
    { "line", x1 = 60, y1 = 40, x2 = 60, y2 = 728, width = 2, color = 0x40000000 },
})
picture("a25_torch.png", 36, 120, {
    { "fill", x = 14, y = 40, w = 8, h = 80, color = 0xFF5A3A20 },
    { "polygon", points = { 4, 40, 32, 40, 24, 56, 12, 56 }, color = gold_dark },
    { "disc", cx = 18, cy = 26, r = 13, color = 0xFFFF9A30 },
    { "disc", cx = 18, cy = 22, r = 7, color = 0xFFFFF0A0 },
})
picture("a25_glow.png", 128, 128, {
    { "radial", cx = 64, cy = 64, r = 64, from = 0x90FFE8A0, to = 0x00FFE8A0 },
})
picture("a25_coin.png", 16, 16, {
    { "radial", cx = 8, cy = 8, r = 8, from = 0xFFFFFFFF, to = 0x00FFE070 },
    { "line", x1 = 8, y1 = 0, x2 = 8, y2 = 16, width = 1, color = 0xC0FFFFFF },
    { "line", x1 = 0, y1 = 8, x2 = 16, y2 = 8, width = 1, color = 0xC0FFFFFF },
})
picture("a25_ray.png", 120, 600, {
    { "polygon", points = { 50, 0, 70, 0, 120, 600, 0, 600 }, color = 0x18FFF0C0 },
    { "polygon", points = { 56, 0, 64, 0, 90, 600, 30, 600 }, color = 0x18FFF0C0 },
})
picture("a25_road.png", 400, 150, {
    { "polygon", points = { 150, 0, 250, 0, 400, 150, 0, 150 }, color = 0xFF8A2A24 },
    { "polygon", points = { 160, 0, 240, 0, 380, 150, 20, 150 }, color = 0xFFA8382C },
    { "line", x1 = 150, y1 = 0, x2 = 0, y2 = 150, width = 3, color = gold },
    { "line", x1 = 250, y1 = 0, x2 = 400, y2 = 150, width = 3, color = gold },
})
picture("a25_border.png", 1024, 24, {
    { "fill", w = 1024, h = 24, color = 0xFF5A4428 },
    { "line", x1 = 0, y1 = 3, x2 = 1024, y2 = 3, width = 2, color = gold },
    { "line", x1 = 0, y1 = 20, x2 = 1024, y2 = 20, width = 2, color = gold },
})
picture("a25_spark.png", 32, 32, {
    { "radial", cx = 16, cy = 16, r = 16, from = 0xFFFFFFFF, to = 0x00FFFFFF },
})
-- A burst of rays for the fireworks, tinted by its node.
do
    local ops = {}
    for i = 0, 15 do
        local a = i * math.pi / 8
        ops[#ops + 1] = { "line", x1 = 64 + 14 * math.cos(a), y1 = 64 + 14 * math.sin(a),
                          x2 = 64 + 60 * math.cos(a), y2 = 64 + 60 * math.sin(a), width = 3, color = 0xFFFFFFFF }
        ops[#ops + 1] = { "disc", cx = 64 + 60 * math.cos(a), cy = 64 + 60 * math.sin(a), r = 4, color = 0xFFFFFFFF }
    end
    ops[#ops + 1] = { "radial", cx = 64, cy = 64, r = 30, from = 0xFFFFFFFF, to = 0x00FFFFFF }
    picture("a25_burst.png", 128, 128, ops)
end
picture("a25_bolt.png", 80, 300, {
    { "polygon", points = { 44, 0, 54, 0, 36, 120, 60, 120, 26, 300, 34, 150, 14, 150 }, color = 0xFFFFFFD0 },
    { "polygon", points = { 47, 0, 50, 0, 38, 126, 52, 126, 30, 280, 36, 146, 22, 146 }, color = 0xFFFFFFFF },
})
picture("a25_ring.png", 128, 128, {
    { "ring", cx = 64, cy = 64, r = 56, width = 8, color = 0xFFFFE8A0 },
    { "radial", cx = 64, cy = 64, r = 60, from = 0x00FFFFFF, to = 0x60FFE8A0 },
})

-- Trophies. Each is a figure of a few shapes on a small gold plinth; the
-- empty place is the plinth with a faint outline.
local function plinth(ops)
    ops[#ops + 1] = { "fill", x = 14, y = 78, w = 68, h = 14, color = gold_dark }
    ops[#ops + 1] = { "fill", x = 20, y = 72, w = 56, h = 8, color = gold }
    return ops
end

local function vase(c1, c2, narrow)
    local n = narrow and 8 or 0
    return { { "polygon", points = { 36 + n, 12, 60 - n, 12, 56 - n, 22, 72, 44, 62, 70, 34, 70, 24, 44, 40 + n, 22 },
               color = c1 },
             { "line", x1 = 28, y1 = 44, x2 = 68, y2 = 44, width = 3, color = c2 } }
end
local function jug(c1, c2)
    return { { "disc", cx = 46, cy = 50, r = 20, color = c1 },
             { "fill", x = 38, y = 14, w = 16, h = 24, color = c1 },
             { "ring", cx = 68, cy = 40, r = 10, width = 4, color = c1 },
             { "line", x1 = 30, y1 = 52, x2 = 62, y2 = 52, width = 2, color = c2 } }
end
local function lyre(c1, c2)
    return { { "ring", cx = 48, cy = 50, r = 20, width = 6, color = c1 },
             { "fill", x = 26, y = 14, w = 6, h = 36, color = c1 },
             { "fill", x = 64, y = 14, w = 6, h = 36, color = c1 },
             { "fill", x = 26, y = 12, w = 44, h = 5, color = c1 },
             { "line", x1 = 40, y1 = 17, x2 = 40, y2 = 66, width = 1, color = c2 },
             { "line", x1 = 48, y1 = 17, x2 = 48, y2 = 68, width = 1, color = c2 },
             { "line", x1 = 56, y1 = 17, x2 = 56, y2 = 66, width = 1, color = c2 } }
end
local function figure(c1, c2, extra)
    local ops = { { "disc", cx = 48, cy = 20, r = 10, color = c1 },
                  { "polygon", points = { 36, 32, 60, 32, 64, 70, 32, 70 }, color = c1 },
                  { "line", x1 = 36, y1 = 36, x2 = 22, y2 = 56, width = 5, color = c1 } }
    for _, op in ipairs(extra or {}) do ops[#ops + 1] = op end
    ops[#ops + 1] = { "line", x1 = 38, y1 = 50, x2 = 58, y2 = 50, width = 2, color = c2 }
    return ops
end
local function beast(c1, c2, extra)
    local ops = { { "polygon", points = { 16, 46, 70, 42, 78, 70, 20, 70 }, color = c1 },
                  { "disc", cx = 74, cy = 32, r = 14, color = c1 },
                  { "disc", cx = 78, cy = 28, r = 3, color = c2 } }
    for _, op in ipairs(extra or {}) do ops[#ops + 1] = op end
    return ops
end
local function disc(c1, c2, r)
    return { { "disc", cx = 48, cy = 42, r = r or 26, color = c1 },
             { "ring", cx = 48, cy = 42, r = (r or 26) - 6, width = 3, color = c2 } }
end

local silver = 0xFFD0D8E0
local bronze = 0xFFC07838
local red = 0xFFB83828
local green = 0xFF3C9A50
local blue = 0xFF3C6AC8
local dark = 0xFF3A2410
local trophies = {
    ship = { { "polygon", points = { 10, 56, 86, 56, 74, 70, 22, 70 }, color = bronze },
             { "line", x1 = 48, y1 = 10, x2 = 48, y2 = 56, width = 3, color = dark },
             { "polygon", points = { 50, 12, 78, 48, 50, 48 }, color = 0xFFF4ECD8 },
             { "polygon", points = { 46, 16, 24, 48, 46, 48 }, color = 0xFFE8DCC0 } },
    lyre = lyre(gold, dark),
    vase = vase(0xFFD87838, dark),
    fatlyre = lyre(silver, dark),
    fleece = { { "disc", cx = 36, cy = 46, r = 18, color = gold }, { "disc", cx = 58, cy = 44, r = 20, color = gold },
               { "disc", cx = 48, cy = 30, r = 16, color = 0xFFFFE080 }, { "disc", cx = 70, cy = 30, r = 8, color = gold } },
    fish = { { "polygon", points = { 14, 44, 58, 24, 78, 44, 58, 64 }, color = silver },
             { "polygon", points = { 78, 44, 92, 30, 92, 58 }, color = silver },
             { "disc", cx = 28, cy = 42, r = 3, color = dark } },
    emerald = { { "polygon", points = { 48, 10, 74, 34, 62, 68, 34, 68, 22, 34 }, color = green },
                { "polygon", points = { 48, 18, 64, 36, 48, 60, 32, 36 }, color = 0xFF8CE0A0 } },
    womanjug = figure(0xFFE8C8A0, dark, jug(bronze, dark)),
    grape = (function()
        local ops = {}
        for _, p in ipairs({ { 40, 24 }, { 56, 24 }, { 32, 38 }, { 48, 38 }, { 64, 38 }, { 40, 52 }, { 56, 52 }, { 48, 64 } }) do
            ops[#ops + 1] = { "disc", cx = p[1], cy = p[2], r = 9, color = 0xFF7A3A9A }
        end
        ops[#ops + 1] = { "line", x1 = 48, y1 = 6, x2 = 48, y2 = 16, width = 3, color = green }
        return ops
    end)(),
    juggold = jug(gold, dark),
    minotaur = beast(0xFF6A3A20, red, { { "line", x1 = 66, y1 = 18, x2 = 60, y2 = 8, width = 4, color = marble },
                                        { "line", x1 = 82, y1 = 18, x2 = 88, y2 = 8, width = 4, color = marble } }),
    horse = beast(0xFFF0ECE4, dark, { { "line", x1 = 66, y1 = 20, x2 = 58, y2 = 44, width = 5, color = dark } }),
    smalljug = jug(blue, 0xFFFFFFFF),
    redvase = vase(red, dark, true),
    helmet = { { "disc", cx = 48, cy = 44, r = 24, color = bronze }, { "fill", x = 24, y = 44, w = 48, h = 26, color = bronze },
               { "fill", x = 42, y = 40, w = 12, h = 30, color = dark }, { "polygon", points = { 30, 22, 66, 22, 48, 4 }, color = red } },
    swordman = figure(silver, dark, { { "line", x1 = 60, y1 = 36, x2 = 82, y2 = 10, width = 4, color = 0xFFFFFFFF } }),
    hydra = (function()
        local ops = { { "polygon", points = { 20, 70, 76, 70, 64, 46, 32, 46 }, color = green } }
        for _, x in ipairs({ 26, 48, 70 }) do
            ops[#ops + 1] = { "line", x1 = 48, y1 = 50, x2 = x, y2 = 20, width = 6, color = green }
            ops[#ops + 1] = { "disc", cx = x, cy = 18, r = 8, color = green }
        end
        return ops
    end)(),
    spearman = figure(bronze, dark, { { "line", x1 = 66, y1 = 4, x2 = 66, y2 = 70, width = 3, color = dark },
                                      { "polygon", points = { 60, 12, 72, 12, 66, 0 }, color = silver } }),
    medallion = disc(gold, gold_dark, 26),
    horn = { { "polygon", points = { 14, 22, 30, 14, 80, 56, 70, 70 }, color = gold },
             { "disc", cx = 74, cy = 62, r = 10, color = 0xFFFF8040 }, { "disc", cx = 62, cy = 66, r = 7, color = green } },
    leo = beast(0xFFD8A040, dark, { { "disc", cx = 74, cy = 32, r = 20, color = 0xA0B06020 } }),
    sphinx = beast(0xFFE0C080, dark, { { "fill", x = 64, y = 16, w = 20, h = 8, color = blue } }),
    horseman = figure(0xFFE8C8A0, dark, beast(0xFF6A4020, dark)),
    woman = figure(0xFFF0E0D0, dark, { { "polygon", points = { 30, 70, 66, 70, 58, 40, 38, 40 }, color = 0xFFF8F4EC } }),
    gorgon = disc(0xFF8A9A70, 0xFF3A5A30, 24),
    apples = { { "disc", cx = 34, cy = 52, r = 14, color = gold }, { "disc", cx = 60, cy = 52, r = 14, color = gold },
               { "disc", cx = 47, cy = 30, r = 14, color = 0xFFFFE080 }, { "line", x1 = 47, y1 = 16, x2 = 52, y2 = 8, width = 2, color = green } },
    picture = { { "fill", x = 10, y = 8, w = 76, h = 60, color = gold },
                { "gradient", x = 16, y = 14, w = 64, h = 48, from = 0xFF5A8ACA, to = 0xFF3C7A3C },
                { "disc", cx = 66, cy = 26, r = 6, color = 0xFFFFE080 } },
}
for name, shapes in pairs(trophies) do
    local ops = {}
    for _, op in ipairs(shapes) do ops[#ops + 1] = op end
    picture("a25_trophy_" .. name .. ".png", 96, 96, plinth(ops))
end
picture("a25_place.png", 96, 96, plinth({
    { "ring", cx = 48, cy = 40, r = 24, width = 2, color = 0x50FFE8A0 },
    { "text", text = "?", font = serif, x = 48, y = 40, size = 26, align = "center", valign = "middle",
      color = 0x60FFE8A0 },
}))

-- The hover window of a trophy place.
picture("a25_popup.png", 300, 130, {
    { "gradient", x = 3, y = 3, w = 294, h = 124, from = 0xF02A2036, to = 0xF0181222 },
    { "outline", w = 300, h = 130, width = 3, color = gold },
})

-- Window frames: the scroll of the statistics and the credits, the trophy
-- card and the table of high scores.
local function scroll(file, w, h)
    picture(file, w, h, {
        { "gradient", x = 20, y = 16, w = w - 40, h = h - 32, from = 0xFFF3E4C0, to = 0xFFD9BE8A },
        { "fill", x = 0, y = 0, w = w, h = 22, color = 0xFF8A5A28 },
        { "fill", x = 0, y = h - 22, w = w, h = 22, color = 0xFF8A5A28 },
        { "line", x1 = 0, y1 = 11, x2 = w, y2 = 11, width = 2, color = gold },
        { "line", x1 = 0, y1 = h - 11, x2 = w, y2 = h - 11, width = 2, color = gold },
        { "outline", x = 20, y = 16, w = w - 40, h = h - 32, width = 2, color = 0xFF7A5224 },
    })
end
scroll("a24_scroll.png", 560, 600)
-- Wide enough to cover the options dialog it opens over: one parchment.
scroll("a12_scroll.png", 720, 600)
picture("a24_logo.png", 200, 60, {
    { "text", text = "Statistics", font = serif, x = 100, y = 30, size = 30, align = "center", valign = "middle",
      color = 0xFF5A3410 },
})
picture("a12_logo.png", 260, 80, {
    { "text", text = "Tollamir 2", font = serif, x = 130, y = 40, size = 36, align = "center", valign = "middle",
      color = 0xFF5A3410 },
})
picture("a6_mark.png", 480, 34, {
    { "gradient", w = 480, h = 34, from = 0x60FFD040, to = 0x20FFD040, horizontal = true },
    { "outline", w = 480, h = 34, width = 2, color = 0xFFB07818 },
})
