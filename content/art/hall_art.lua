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
    -- The statue's niche in the middle: an arch cut into the back wall,
    -- framed in gold, darker and lit from above.
    local function arch(x0, x1, spring, rise, bottom)
        local pts = { x0, bottom }
        for i = 0, 24 do
            local a = math.pi - i * math.pi / 24
            pts[#pts + 1] = (x0 + x1) / 2 + (x1 - x0) / 2 * math.cos(a)
            pts[#pts + 1] = spring - rise * math.sin(a)
        end
        pts[#pts + 1] = x1
        pts[#pts + 1] = bottom
        return pts
    end
    ops[#ops + 1] = { "polygon", points = arch(406, 618, 250, 80, 488), color = gold_dark }
    ops[#ops + 1] = { "polygon", points = arch(412, 612, 250, 74, 486), color = 0xFF2A2036 }
    ops[#ops + 1] = { "radial", cx = 512, cy = 230, r = 120, from = 0x50FFE8A0, to = 0x00FFE8A0 }
    ops[#ops + 1] = { "fill", x = 396, y = 484, w = 232, h = 10, color = 0xFF7A5E3C }
    ops[#ops + 1] = { "line", x1 = 396, y1 = 484, x2 = 628, y2 = 484, width = 2, color = 0xFFC8A060 }
    -- Shelves under the rows of trophies: the top row's short one, the two
    -- middle rows' on either side of the niche, the bottom row's across.
    local shelves = { { 248, 776, 154 }, { 60, 406, 272 }, { 618, 964, 272 }, { 60, 406, 428 }, { 618, 964, 428 },
                      { 60, 964, 584 } }
    for _, s in ipairs(shelves) do
        ops[#ops + 1] = { "fill", x = s[1], y = s[3], w = s[2] - s[1], h = 14, color = 0xFF7A5E3C }
        ops[#ops + 1] = { "line", x1 = s[1], y1 = s[3], x2 = s[2], y2 = s[3], width = 2, color = 0xFFC8A060 }
    end
    -- Floor tiles.
    for x = -200, 1224, 96 do
        ops[#ops + 1] = { "line", x1 = 512 + (x - 512) * 0.55, y1 = 620, x2 = x, y2 = 768, width = 1, color = 0x40FFE0B0 }
    end
    -- The arch to the hero wall.
    ops[#ops + 1] = { "fill", x = 60, y = 40, w = 170, h = 110, color = 0xFF2A2036 }
    ops[#ops + 1] = { "outline", x = 60, y = 40, w = 170, h = 110, width = 5, color = gold }
    ops[#ops + 1] = { "radial", cx = 145, cy = 95, r = 70, from = 0x60FFE8A0, to = 0x00FFE8A0 }
    ops[#ops + 1] = { "text", text = "To the", font = serif, x = 145, y = 76, size = 20, align = "center",
                      valign = "middle", color = 0xFFFFE6A0, outline = 2, outline_color = 0xFF3A2410 }
    ops[#ops + 1] = { "text", text = "hero wall", font = serif, x = 145, y = 108, size = 26, align = "center",
                      valign = "middle", color = 0xFFFFE6A0, outline = 2, outline_color = 0xFF3A2410 }
    -- The title over the statue.
    ops[#ops + 1] = { "text", text = "Treasures of Tollamir", font = serif, x = 512, y = 40, size = 30,
                      align = "center", valign = "middle", color = 0xFFFFE6A0, outline = 2, outline_color = 0xFF3A2410 }
    picture("a25_back.png", 1024, 768, ops)
end

-- Drawn in the hall's sheet: the statue of Zeus, the fountains' lion head
-- (the right one is mirrored by its node), the trophies and their place.
local function drawn(file, w, h, id, ops)
    ART[#ART + 1] = { file = file, w = w, h = h, svg = "hall/hall.svg", id = id, ops = ops }
end
drawn("a25_zeus.png", 180, 300, "statue")
drawn("a25_lion.png", 120, 110, "lion")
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

-- Trophies, each on its gold plinth, by the list of the hall's places
-- (data/shared/hall_places.lua, found from this file's own folder), and the
-- empty place: the plinth with a faint mark.
local here = debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
for name in pairs(dofile(here .. "../data/shared/hall_places.lua")) do
    drawn("a25_trophy_" .. name .. ".png", 96, 96, "trophy_" .. name)
end
drawn("a25_place.png", 96, 96, "place", {
    { "text", text = "?", font = serif, x = 48, y = 40, size = 26, align = "center", valign = "middle",
      color = 0x60FFE8A0 },
})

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
