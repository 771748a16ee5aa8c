-- The game's own pictures, drawn at build time by tools/art into gen/art/.
-- Colours are 0xAARRGGBB. Every file named in data/engine/textures.lua must
-- be drawn here.

ART = ART or {}

local function picture(file, w, h, ops, fill)
    ART[#ART + 1] = { file = file, w = w, h = h, ops = ops, fill = fill }
end

-- Scene demo backdrop: dusk sky, a few soft lights and a ground band.
do
    local ops = {
        { "gradient", from = 0xFF101A3A, to = 0xFF2E6A8C },
        { "gradient", y = 600, h = 168, from = 0xFF24402A, to = 0xFF142418 },
    }
    local lights = {
        { 120, 90, 40 }, { 300, 160, 24 }, { 520, 70, 56 }, { 760, 140, 30 }, { 930, 60, 20 },
    }
    for _, l in ipairs(lights) do
        ops[#ops + 1] = { "radial", cx = l[1], cy = l[2], r = l[3], from = 0x60FFF4C0, to = 0x00FFF4C0 }
    end
    for x = 0, 1023, 64 do
        ops[#ops + 1] = { "line", x1 = x, y1 = 600, x2 = x + 32, y2 = 768, width = 2, color = 0x30FFFFFF }
    end
    picture("demo_background.png", 1024, 768, ops)
end

-- A framed panel with its caption.
picture("demo_panel.png", 256, 128, {
    { "gradient", x = 4, y = 4, w = 248, h = 120, from = 0xE0303850, to = 0xE0181C2C },
    { "outline", w = 256, h = 128, width = 4, color = 0xFFC8A050 },
    { "outline", x = 6, y = 6, w = 244, h = 116, width = 1, color = 0x80FFE0A0 },
    { "text", text = "Scene demo", x = 128, y = 64, size = 26, align = "center", valign = "middle",
      color = 0xFFFFE8B0, outline = 2, outline_color = 0xC0000000 },
})

-- Five chips in a strip of 64x64 frames.
do
    local colours = {
        { 0xFFFF8080, 0xFFA01818 }, { 0xFF90FF90, 0xFF1C8028 }, { 0xFF90B0FF, 0xFF1C3CA0 },
        { 0xFFFFF080, 0xFFB08C10 }, { 0xFFE0A0FF, 0xFF6C2090 },
    }
    local ops = {}
    for i, c in ipairs(colours) do
        local cx = (i - 1) * 64 + 32
        ops[#ops + 1] = { "radial", cx = cx, cy = 32, r = 28, from = c[1], to = c[2] }
        ops[#ops + 1] = { "ring", cx = cx, cy = 32, r = 28, width = 2, color = 0xC0000000 }
        ops[#ops + 1] = { "disc", cx = cx - 9, cy = 22, r = 6, color = 0x90FFFFFF }
    end
    picture("demo_chips.png", 320, 64, ops)
end

-- Spinner: eight 64x64 frames on two rows, a bright dot going round a ring.
do
    local ops = {}
    for frame = 0, 7 do
        local ox = (frame % 4) * 64 + 32
        local oy = math.floor(frame / 4) * 64 + 32
        ops[#ops + 1] = { "ring", cx = ox, cy = oy, r = 26, width = 2, color = 0x60FFFFFF }
        for dot = 0, 7 do
            local a = dot * math.pi / 4 - math.pi / 2
            local lit = (dot - frame) % 8
            local alpha = ({ 0xFF, 0xB0, 0x80, 0x60, 0x50, 0x50, 0x50, 0x50 })[lit + 1]
            ops[#ops + 1] = { "disc", cx = ox + 20 * math.cos(a), cy = oy + 20 * math.sin(a), r = 5,
                              color = alpha * 0x1000000 + 0xFFE070 }
        end
    end
    picture("demo_spinner.png", 256, 128, ops)
end

-- Mesh texture for the distortion demo: a checker with grid lines, so every
-- bend of the mesh shows.
do
    local ops = {}
    for y = 0, 7 do
        for x = 0, 7 do
            local c = (x + y) % 2 == 0 and 0xFF3C6E8C or 0xFF8CC0D8
            ops[#ops + 1] = { "fill", x = x * 32, y = y * 32, w = 32, h = 32, color = c }
        end
    end
    for i = 0, 8 do
        ops[#ops + 1] = { "fill", x = i * 32 - 1, y = 0, w = 2, h = 256, color = 0xFFF0F0F0 }
        ops[#ops + 1] = { "fill", x = 0, y = i * 32 - 1, w = 256, h = 2, color = 0xFFF0F0F0 }
    end
    ops[#ops + 1] = { "ring", cx = 128, cy = 128, r = 80, width = 6, color = 0xFFFFC040 }
    picture("demo_mesh.png", 256, 256, ops)
end

-- Mouse cursor: a white arrow with a dark rim; its tip is at (1, 1).
do
    local rim = { 0, 0, 0, 23, 6, 18, 10, 27, 14, 25, 10, 17, 17, 17 }
    local body = { 2, 4, 2, 19, 6.5, 15, 10.5, 23.5, 12, 23, 8, 15, 13, 15 }
    picture("cursor_arrow.png", 32, 32, {
        { "polygon", points = rim, color = 0xFF101010 },
        { "polygon", points = body, color = 0xFFFFFFFF },
    })
end

-- Counter digits 0..9 in a strip of 32x48 frames.
do
    local ops = {}
    for d = 0, 9 do
        ops[#ops + 1] = { "text", text = tostring(d), x = d * 32 + 16, y = 24, size = 34, align = "center",
                          valign = "middle", color = 0xFFFFFFFF, outline = 2, outline_color = 0xFF202040 }
    end
    picture("digits.png", 320, 48, ops)
end

-- A soft spark for particles and glows.
picture("demo_spark.png", 32, 32, {
    { "radial", cx = 16, cy = 16, r = 15, from = 0xFFFFFFFF, to = 0x00FFD080 },
})
