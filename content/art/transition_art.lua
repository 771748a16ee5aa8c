-- Pictures of the screen transitions: a sky for the veil and three cloud
-- puffs that drift over it (data/engine/transitions.lua). Colours are
-- 0xAARRGGBB.

ART = ART or {}

-- Sky, top to bottom; stretched over the whole screen, so a narrow strip
-- will do. Every channel stays well lit: the covered screen must read as
-- bright all over.
ART[#ART + 1] = {
    file = "trans_sky.png", w = 16, h = 256,
    ops = { { "gradient", from = 0xFFAFCDEE, to = 0xFFE4ECF8 } },
}

-- Transparent pixels keep the cloud's own colour, so the scaled puffs fade
-- out to white-blue rather than to a dark fringe.
local clear = 0x00EEF3FA
local shade = 0xFFC3CEE2
local body = 0xFFF4F7FC
local glow = 0xC0FFFFFF

-- A puff is a heap of round lobes {cx, cy, r}: a grey-blue underside shifted
-- down, the white body over it, and a faint light on the upper left of the
-- lobes that make the top of the heap (a light on every lobe reads as
-- bubbles). Every disc is solid in its middle and eases out to nothing at
-- its rim.
local function cloud(file, w, h, lobes)
    local ops = {}
    local function soft(cx, cy, r, colour, core)
        if cx - r < 0 or cy - r < 0 or cx + r > w or cy + r > h then
            error(string.format("%s: lobe at %g,%g r %g leaves the picture", file, cx, cy, r))
        end
        ops[#ops + 1] = { "radial", cx = cx, cy = cy, r = r, from = colour, to = clear, inner = r * core,
                          smooth = true }
    end
    -- Lower lobes first, so the ones above hide their rims.
    table.sort(lobes, function(a, b) return a[2] > b[2] end)
    local top = h
    for _, l in ipairs(lobes) do top = math.min(top, l[2] - l[3]) end
    for _, l in ipairs(lobes) do soft(l[1], l[2] + l[3] * 0.2, l[3], shade, 0.45) end
    for _, l in ipairs(lobes) do soft(l[1], l[2], l[3] * 0.92, body, 0.6) end
    for _, l in ipairs(lobes) do
        if l[2] - l[3] < top + h * 0.15 then soft(l[1] - l[3] * 0.15, l[2] - l[3] * 0.15, l[3] * 0.7, glow, 0) end
    end
    ART[#ART + 1] = { file = file, w = w, h = h, fill = clear, ops = ops }
end

-- A long bank, flat below.
cloud("trans_cloud_1.png", 512, 320, {
    { 70, 200, 55 }, { 140, 170, 85 }, { 235, 130, 105 }, { 335, 140, 95 }, { 420, 185, 70 },
    { 460, 220, 45 }, { 185, 220, 75 }, { 300, 215, 80 }, { 390, 230, 60 },
})

-- A tall heap.
cloud("trans_cloud_2.png", 384, 320, {
    { 80, 220, 60 }, { 140, 165, 85 }, { 215, 120, 95 }, { 285, 175, 75 }, { 320, 230, 50 },
    { 180, 220, 80 }, { 260, 235, 60 },
})

-- A small round tuft.
cloud("trans_cloud_3.png", 320, 224, {
    { 70, 140, 50 }, { 130, 105, 70 }, { 200, 110, 65 }, { 255, 145, 45 }, { 165, 150, 60 },
})
