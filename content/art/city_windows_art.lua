-- Pictures of the map's help (window 43), the game help (44) and the end
-- message (47): a large scroll, the three header ornaments, the mark of
-- the chosen help mode. Colours are 0xAARRGGBB.

ART = ART or {}

local function picture(file, w, h, ops)
    ART[#ART + 1] = { file = file, w = w, h = h, ops = ops }
end

local serif = "DejaVuSerif-Bold.ttf"
local gold = 0xFFE0B850
local wood = 0xFF8A5A28

-- A scroll unrolled between two wooden rods.
local function scroll(file, w, h)
    picture(file, w, h, {
        { "gradient", x = 20, y = 16, w = w - 40, h = h - 32, from = 0xFFF5E8C8, to = 0xFFDCC290 },
        { "fill", x = 0, y = 0, w = w, h = 24, color = wood },
        { "fill", x = 0, y = h - 24, w = w, h = 24, color = wood },
        { "line", x1 = 0, y1 = 12, x2 = w, y2 = 12, width = 2, color = gold },
        { "line", x1 = 0, y1 = h - 12, x2 = w, y2 = h - 12, width = 2, color = gold },
        { "outline", x = 20, y = 16, w = w - 40, h = h - 32, width = 2, color = 0xFF7A5224 },
        { "outline", x = 30, y = 28, w = w - 60, h = h - 56, width = 1, color = 0x607A5224 },
    })
end
scroll("a43_scroll.png", 680, 560)
scroll("a44_scroll.png", 700, 620)
scroll("a47_scroll.png", 620, 400)

-- The header ornaments: a laurel-lit plate with the window's name.
local function logo(file, caption)
    picture(file, 300, 76, {
        { "radial", cx = 150, cy = 38, r = 140, from = 0x70FFE8A0, to = 0x00FFE8A0 },
        { "gradient", x = 30, y = 10, w = 240, h = 56, from = 0xFFB8862E, to = 0xFF7A5018 },
        { "outline", x = 30, y = 10, w = 240, h = 56, width = 3, color = gold },
        { "text", text = caption, font = serif, x = 150, y = 38, size = 28, align = "center", valign = "middle",
          color = 0xFFFFF4D8, outline = 2, outline_color = 0xA0301808 },
    })
end
logo("a43_logo.png", "City help")
logo("a44_logo.png", "Game help")
logo("a47_logo.png", "Tollamir")

-- The chosen mode's button is framed in gold.
picture("a44_active.png", 214, 62, {
    { "outline", w = 214, h = 62, width = 4, color = 0xFFFFD040 },
    { "outline", x = 4, y = 4, w = 206, h = 54, width = 1, color = 0x90FFF4B0 },
})
