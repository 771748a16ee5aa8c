-- Pictures of the front-end windows: dialog frames and buttons, the main
-- menu's panels, the logos and the loading screen, the exit question's
-- figure and the comic panels. Colours are 0xAARRGGBB.

ART = ART or {}

local function picture(file, w, h, ops)
    ART[#ART + 1] = { file = file, w = w, h = h, ops = ops }
end

local serif = "DejaVuSerif-Bold.ttf"
local gold = 0xFFD8B060
local ink = 0xFF3A2410

-- A parchment panel with a double gold rim.
local function panel(w, h, extra)
    local ops = {
        { "gradient", x = 6, y = 6, w = w - 12, h = h - 12, from = 0xFFF3E4C0, to = 0xFFD9BE8A },
        { "outline", w = w, h = h, width = 6, color = 0xFF7A5224 },
        { "outline", x = 3, y = 3, w = w - 6, h = h - 6, width = 2, color = gold },
        { "outline", x = 14, y = 14, w = w - 28, h = h - 28, width = 1, color = 0x807A5224 },
    }
    for _, c in ipairs({ { 14, 14 }, { w - 14, 14 }, { 14, h - 14 }, { w - 14, h - 14 } }) do
        ops[#ops + 1] = { "disc", cx = c[1], cy = c[2], r = 7, color = gold }
        ops[#ops + 1] = { "ring", cx = c[1], cy = c[2], r = 7, width = 2, color = 0xFF7A5224 }
    end
    for _, op in ipairs(extra or {}) do ops[#ops + 1] = op end
    return ops
end

picture("front_frame_normal.png", 560, 380, panel(560, 380))
picture("front_frame_small.png", 480, 260, panel(480, 260))
picture("front_frame_tall.png", 680, 560, panel(680, 560))
-- The high scores' table, as wide as the main menu's panel and its gap.
picture("front_frame_table.png", 560, 560, panel(560, 560))
-- The pause menu's, five and six buttons high.
picture("front_frame_pause.png", 560, 432, panel(560, 432))
picture("front_frame_pause_p.png", 560, 494, panel(560, 494))

-- Buttons: a gem-blue face, lighter when covered, darker when pressed.
local function button(file, w, h, top, bottom, rim)
    picture(file, w, h, {
        { "gradient", x = 3, y = 3, w = w - 6, h = h - 6, from = top, to = bottom },
        { "outline", w = w, h = h, width = 3, color = rim },
        { "line", x1 = 6, y1 = 6, x2 = w - 6, y2 = 6, width = 2, color = 0x60FFFFFF },
    })
end
button("front_button_normal.png", 200, 48, 0xFF4C6EA8, 0xFF22386A, 0xFFB08840)
button("front_button_hover.png", 200, 48, 0xFF7FA4DE, 0xFF3C5A98, 0xFFF0CC70)
button("front_button_pressed.png", 200, 48, 0xFF22386A, 0xFF1A2A50, 0xFF906C30)
button("front_play_normal.png", 260, 76, 0xFFE0A040, 0xFF9A5A14, 0xFFFFE7A0)
button("front_play_hover.png", 260, 76, 0xFFF8C468, 0xFFBC7420, 0xFFFFF4CC)
button("front_play_pressed.png", 260, 76, 0xFF9A5A14, 0xFF6E3E0C, 0xFFD8B060)

-- The light under the selected player slot: a bright gold plate with a
-- dark rim, so that the chosen name stands out rather than fades.
picture("front_slot_light.png", 320, 48, {
    { "gradient", x = 0, y = 0, w = 320, h = 48, from = 0xFFFBE6A6, to = 0xFFE9BE5C },
    { "radial", cx = 160, cy = 24, r = 150, from = 0x60FFFFFF, to = 0x00FFFFFF },
    { "outline", w = 320, h = 48, width = 3, color = 0xFF8A5A18 },
})

-- Main menu: a stone column for the buttons, a banner for the player line,
-- a small plinth each for exit and view, and the game's name.
picture("a2_column.png", 300, 500, {
    { "gradient", x = 10, y = 0, w = 280, h = 500, from = 0xFFC8BCA6, to = 0xFF9A8C74, horizontal = true },
    { "outline", x = 10, y = 0, w = 280, h = 500, width = 4, color = 0xFF6C5A40 },
    { "fill", x = 0, y = 0, w = 300, h = 24, color = 0xFFB8A888 },
    { "fill", x = 0, y = 476, w = 300, h = 24, color = 0xFFB8A888 },
    { "outline", x = 0, y = 0, w = 300, h = 24, width = 2, color = 0xFF6C5A40 },
    { "outline", x = 0, y = 476, w = 300, h = 24, width = 2, color = 0xFF6C5A40 },
})
picture("a2_banner.png", 600, 64, panel(600, 64))
picture("a2_plinth.png", 220, 80, panel(220, 80))
-- The name stands free over the map: no plate behind it, its outline
-- carries it on any ground.
picture("a2_logo.png", 340, 130, {
    { "text", text = "Tollamir 2", font = serif, x = 170, y = 60, size = 46, align = "center", valign = "middle",
      color = 0xFFFFE6A0, outline = 3, outline_color = 0xFF5A3410 },
    { "text", text = "The city of heroes", x = 170, y = 108, size = 16, align = "center", valign = "middle",
      color = 0xFFFFF4D8, outline = 2, outline_color = 0xC0402008 },
})
-- A round glow fading to nothing at its edge; the menu squeezes it flat.
picture("a2_glow.png", 300, 300, {
    { "radial", cx = 150, cy = 150, r = 150, from = 0xC0FFF4C0, to = 0x00FFF4C0, inner = 40, smooth = true },
})

-- The exit question's figure: a bearded head, calm, glad or grave.
local function head(file, mouth)
    local ops = {
        { "disc", cx = 70, cy = 66, r = 46, color = 0xFFF0C8A0 },
        { "ring", cx = 70, cy = 66, r = 46, width = 3, color = 0xFF6A4420 },
        { "polygon", points = { 30, 80, 110, 80, 96, 134, 70, 140, 44, 134 }, color = 0xFFF4F4F4 },
        { "disc", cx = 54, cy = 58, r = 6, color = 0xFF30405A },
        { "disc", cx = 86, cy = 58, r = 6, color = 0xFF30405A },
        { "line", x1 = 42, y1 = 44, x2 = 64, y2 = 46, width = 4, color = 0xFFE8E8E8 },
        { "line", x1 = 76, y1 = 46, x2 = 98, y2 = 44, width = 4, color = 0xFFE8E8E8 },
        { "polygon", points = { 28, 40, 40, 10, 58, 30, 70, 4, 82, 30, 100, 10, 112, 40 }, color = gold },
    }
    for _, op in ipairs(mouth) do ops[#ops + 1] = op end
    picture(file, 140, 144, ops)
end
head("a10_zeus_normal.png", { { "line", x1 = 56, y1 = 92, x2 = 84, y2 = 92, width = 4, color = 0xFF803020 } })
head("a10_zeus_yes.png", {
    { "line", x1 = 52, y1 = 88, x2 = 62, y2 = 96, width = 4, color = 0xFF803020 },
    { "line", x1 = 62, y1 = 96, x2 = 78, y2 = 96, width = 4, color = 0xFF803020 },
    { "line", x1 = 78, y1 = 96, x2 = 88, y2 = 88, width = 4, color = 0xFF803020 },
})
head("a10_zeus_no.png", {
    { "line", x1 = 52, y1 = 98, x2 = 62, y2 = 90, width = 4, color = 0xFF803020 },
    { "line", x1 = 62, y1 = 90, x2 = 78, y2 = 90, width = 4, color = 0xFF803020 },
    { "line", x1 = 78, y1 = 90, x2 = 88, y2 = 98, width = 4, color = 0xFF803020 },
})

-- Logos, one after another on a black screen.
picture("logo_1.png", 640, 320, {
    { "fill", color = 0xFF000000 },
    { "radial", cx = 320, cy = 120, r = 90, from = 0xFFFFE080, to = 0xFFE07018 },
    { "ring", cx = 320, cy = 120, r = 110, width = 4, color = 0xFFFFC040 },
    { "text", text = "Pellimor Games", font = serif, x = 320, y = 270, size = 44, align = "center",
      valign = "middle", color = 0xFFFFE8C0 },
})
picture("logo_2.png", 640, 320, {
    { "fill", color = 0xFF000000 },
    { "polygon", points = { 220, 200, 320, 60, 420, 200 }, color = 0xFF3C8CC8 },
    { "polygon", points = { 270, 200, 320, 130, 370, 200 }, color = 0xFFA8DCFF },
    { "text", text = "made with p_engine", x = 320, y = 262, size = 32, align = "center", valign = "middle",
      color = 0xFFD0E8FF },
})
picture("logo_3.png", 640, 320, {
    { "fill", color = 0xFF000000 },
    { "text", text = "Tollamir 2", font = serif, x = 320, y = 140, size = 72, align = "center", valign = "middle",
      color = 0xFFFFE6A0, outline = 3, outline_color = 0xFF7A4410 },
    { "text", text = "a puzzle of the old gods", x = 320, y = 230, size = 24, align = "center", valign = "middle",
      color = 0xFFE8D8B8 },
})

-- The loading screen.
do
    local ops = {
        { "gradient", from = 0xFF1C2A4C, to = 0xFF6A86B0 },
        { "gradient", y = 560, h = 208, from = 0xFF5A6A48, to = 0xFF2A3420 },
        -- A temple on the hill.
        { "polygon", points = { 312, 430, 512, 330, 712, 430 }, color = 0xFFE8DCC0 },
        { "fill", x = 330, y = 430, w = 364, h = 16, color = 0xFFD8CCB0 },
        { "fill", x = 310, y = 540, w = 404, h = 20, color = 0xFFD8CCB0 },
    }
    for i = 0, 6 do
        ops[#ops + 1] = { "fill", x = 350 + i * 50, y = 446, w = 22, h = 94, color = 0xFFF0E6D0 }
    end
    ops[#ops + 1] = { "text", text = "Tollamir 2", font = serif, x = 512, y = 150, size = 80, align = "center",
                      valign = "middle", color = 0xFFFFE6A0, outline = 4, outline_color = 0xFF3A2008 }
    picture("a13_back.png", 1024, 768, ops)
end
picture("a13_bar_frame.png", 440, 44, {
    { "fill", x = 4, y = 4, w = 432, h = 36, color = 0xC0101828 },
    { "outline", w = 440, h = 44, width = 4, color = gold },
})
picture("a13_bar_fill.png", 420, 26, {
    { "gradient", from = 0xFFFFE890, to = 0xFFD08020 },
})
picture("a13_bar_end.png", 24, 40, {
    { "radial", cx = 12, cy = 20, r = 12, from = 0xFFFFFFFF, to = 0x00FFE890 },
})

-- Comics: a backdrop, a frame round the reel, a curtain that closes over
-- it and a scroll for the texts; then the panels of each comic.
picture("a23_back.png", 1024, 768, {
    { "gradient", from = 0xFF2A1A10, to = 0xFF5A3A20 },
})
picture("a23_frame.png", 640, 420, {
    { "outline", w = 640, h = 420, width = 12, color = 0xFFB08840 },
    { "outline", x = 4, y = 4, w = 632, h = 412, width = 2, color = 0xFFFFE6A0 },
})
-- The curtain: deep red folds under a gold pelmet with a fringe.
do
    local ops = {}
    for i = 0, 10 do
        ops[#ops + 1] = { "gradient", x = i * 56, w = 28, from = 0xFF4A0C0C, to = 0xFF8A2020, horizontal = true }
        ops[#ops + 1] = { "gradient", x = i * 56 + 28, w = 28, from = 0xFF8A2020, to = 0xFF4A0C0C, horizontal = true }
    end
    ops[#ops + 1] = { "gradient", h = 34, from = 0xFFE0B050, to = 0xFF9A7020 }
    for i = 0, 43 do
        ops[#ops + 1] = { "polygon", points = { i * 14, 34, i * 14 + 14, 34, i * 14 + 7, 46 }, color = 0xFFC89838 }
    end
    picture("a23_cover.png", 616, 396, ops)
end
picture("a23_scroll.png", 820, 150, {
    { "gradient", x = 4, y = 4, w = 812, h = 142, from = 0xE0283048, to = 0xE0101420 },
    { "outline", w = 820, h = 150, width = 4, color = gold },
})

-- The comic panels are scenes of svg/comics/comics.svg, one slice of the
-- sheet each; the text box under the reel says each panel's words.
for _, name in ipairs({ "intro_1", "intro_2", "intro_3", "final_1", "final_2", "final_3", "final_4" }) do
    ART[#ART + 1] = { file = "comic_" .. name .. ".png", w = 616, h = 396, svg = "comics/comics.svg",
                      id = "comic_" .. name }
end
