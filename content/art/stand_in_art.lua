-- The ground of a screen drawn as a plain panel under others
-- (game/shell/stand_in): a town on its hill at the end of the day, seen from
-- the meadow. Colours are 0xAARRGGBB.

ART = ART or {}

do
    local ops = {
        { "gradient", h = 470, from = 0xFF2C4A7A, to = 0xFFE8C890 },
        { "radial", cx = 700, cy = 330, r = 300, from = 0x70FFE8B0, to = 0x00FFE8B0 },
        { "disc", cx = 700, cy = 330, r = 34, color = 0xFFFFF0C8 },
        -- Far mountains, then the town's hill.
        { "polygon", color = 0xFF7A7E9C, points = { 0, 420, 90, 360, 180, 392, 300, 330, 420, 380, 540, 340,
                                                    660, 395, 800, 345, 920, 372, 1024, 350, 1024, 768, 0, 768 } },
        { "polygon", color = 0xFF5F7A68, points = { 0, 470, 200, 440, 380, 400, 520, 372, 700, 380, 860, 420,
                                                    1024, 450, 1024, 768, 0, 768 } },
    }
    local function add(op) ops[#ops + 1] = op end
    local wall, roof, shade = 0xFFE6D8BC, 0xFFA8583C, 0xFFB8A88C
    -- Houses along the ridge: {x, y of the ground, w, h}.
    for _, h in ipairs({ { 330, 404, 40, 30 }, { 376, 398, 34, 38 }, { 414, 392, 46, 28 }, { 640, 382, 42, 30 },
                         { 688, 386, 36, 36 }, { 730, 392, 48, 26 }, { 784, 400, 34, 30 }, { 290, 414, 32, 24 } }) do
        local x, g, w, ht = h[1], h[2], h[3], h[4]
        add({ "fill", x = x, y = g - ht, w = w, h = ht + 14, color = wall })
        add({ "fill", x = x + w - 8, y = g - ht, w = 8, h = ht + 14, color = shade })
        add({ "polygon", color = roof, points = { x - 4, g - ht, x + w / 2, g - ht - 14, x + w + 4, g - ht } })
    end
    -- The temple on the crown of the hill.
    add({ "fill", x = 470, y = 360, w = 150, h = 12, color = 0xFFD8CCB0 })
    add({ "fill", x = 478, y = 352, w = 134, h = 8, color = 0xFFEEE4CC })
    for x = 486, 600, 19 do add({ "fill", x = x, y = 300, w = 8, h = 52, color = 0xFFF4ECD8 }) end
    add({ "fill", x = 474, y = 290, w = 142, h = 10, color = 0xFFEEE4CC })
    add({ "polygon", color = 0xFFE0D2B4, points = { 468, 290, 545, 262, 622, 290 } })
    -- The meadow, a path up to the town and a few cypresses.
    add({ "gradient", y = 470, h = 298, from = 0xFF6E9448, to = 0xFF2E4A22 })
    add({ "polygon", color = 0xFF7FA452, points = { 0, 480, 260, 462, 520, 470, 800, 458, 1024, 476, 1024, 520,
                                                    0, 520 } })
    add({ "polygon", color = 0xFFC8B48A, points = { 520, 470, 556, 470, 700, 768, 430, 768 } })
    for _, c in ipairs({ { 250, 470, 70 }, { 282, 474, 56 }, { 860, 468, 80 }, { 900, 472, 60 }, { 960, 480, 90 } }) do
        local x, g, ht = c[1], c[2], c[3]
        add({ "polygon", color = 0xFF24402A, points = { x, g - ht, x + 12, g - ht / 2, x + 9, g, x - 9, g,
                                                        x - 12, g - ht / 2 } })
    end
    ART[#ART + 1] = { file = "stand_in_ground.png", w = 1024, h = 768, ops = ops }
end
