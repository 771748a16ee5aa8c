-- Pictures of the level screen's panels (data/engine/level_screen.lua):
-- the side bar with the time column, its fill and marks, rank signs, task
-- slots and their icons, and the small things that fly to the counters.
-- Colours are 0xAARRGGBB.
--
-- They are packed into one atlas, "g_int_atlas.png", so that the panels
-- draw from one texture. LEVEL_SCREEN_ATLAS names the place {x, y, w, h}
-- of each picture; the engine's data file runs this list for it.

ART = ART or {}

local pictures = {}
local function picture(file, w, h, ops)
    pictures[#pictures + 1] = { name = string.gsub(file, "%.png$", ""), w = w, h = h, ops = ops }
end

local stone_light, stone_dark = 0xFF6E5A44, 0xFF3A2E22
local gold = 0xFFF2C14E
local ink = 0xFF2A1E12

-- The side bar, 160 x 768 at the right edge of the screen. The time column
-- looks through a window at (24, 60), 40 x 300; everything else is stone.
do
    local cx, cy, cw, ch = 24, 60, 40, 300
    local ops = {
        { "gradient", x = 0, y = 0, w = 160, h = cy, from = stone_light, to = stone_dark, horizontal = true },
        { "gradient", x = 0, y = cy, w = cx, h = ch, from = stone_light, to = stone_dark, horizontal = true },
        { "gradient", x = cx + cw, y = cy, w = 160 - cx - cw, h = ch, from = stone_light, to = stone_dark,
          horizontal = true },
        { "gradient", x = 0, y = cy + ch, w = 160, h = 768 - cy - ch, from = stone_light, to = stone_dark,
          horizontal = true },
        { "outline", x = cx - 4, y = cy - 4, w = cw + 8, h = ch + 8, width = 4, color = gold },
        { "line", x1 = 1, y1 = 0, x2 = 1, y2 = 768, width = 3, color = 0xFF1E160E },
        -- Score and gold plates (level_screen.lua sets the star and the
        -- gold bars on them).
        { "fill", x = 12, y = 388, w = 136, h = 30, color = 0xFF241A10 },
        { "outline", x = 12, y = 388, w = 136, h = 30, width = 2, color = gold },
        { "fill", x = 12, y = 428, w = 136, h = 30, color = 0xFF241A10 },
        { "outline", x = 12, y = 428, w = 136, h = 30, width = 2, color = gold },
    }
    picture("g_int_bar.png", 160, 768, ops)
end

picture("g_int_timer_fill_back.png", 40, 300, { { "gradient", from = 0xFF101820, to = 0xFF1C2A36 } })
picture("g_int_timer_fill.png", 40, 300, {
    { "gradient", from = 0xFF6FD6FF, to = 0xFF1B5FA8 },
    { "gradient", x = 0, w = 12, from = 0x50FFFFFF, to = 0x00FFFFFF, horizontal = true },
})
picture("g_int_timer_fill_warning.png", 40, 300, { { "gradient", from = 0xFFFF5A3C, to = 0xFF8A1410 } })
picture("g_int_timer_glass.png", 40, 300, {
    { "gradient", x = 4, w = 8, from = 0x60FFFFFF, to = 0x10FFFFFF, horizontal = true },
})
picture("g_int_timer_fill_up.png", 40, 6, { { "gradient", from = 0xFFFFFFFF, to = 0x00FFFFFF } })
picture("g_int_timer_fill_up2.png", 8, 4, { { "fill", color = 0xC0FFFFFF } })
picture("g_int_timer_separator.png", 52, 4, { { "fill", color = gold }, { "fill", y = 3, h = 1, color = ink } })
picture("g_int_timer_warning_light.png", 96, 96, {
    { "radial", cx = 48, cy = 48, r = 48, from = 0xFFFFFFFF, to = 0x00FFFFFF, smooth = true },
})
picture("g_int_timer_bubble.png", 8, 8, { { "ring", cx = 4, cy = 4, r = 3, width = 1, color = 0xE0FFFFFF } })
picture("g_int_timer_failed.png", 40, 300, { { "fill", color = 0xA0601010 } })
picture("g_int_timer_time_add.png", 40, 300, { { "gradient", from = 0x0040FF60, to = 0xA040FF60 } })
picture("g_int_puzzle_cover.png", 40, 300, {
    { "gradient", from = 0x30FFE8B0, to = 0x10FFE8B0 },
    { "line", x1 = 0, y1 = 75, x2 = 40, y2 = 75, width = 1, color = 0x60FFE8B0 },
    { "line", x1 = 0, y1 = 150, x2 = 40, y2 = 150, width = 1, color = 0x60FFE8B0 },
    { "line", x1 = 0, y1 = 225, x2 = 40, y2 = 225, width = 1, color = 0x60FFE8B0 },
})

-- Rank signs: hero (gold), expert (silver), master (bronze), none (grey).
local function badge(file, colour, label)
    picture(file, 64, 64, {
        { "disc", cx = 32, cy = 32, r = 28, color = colour },
        { "ring", cx = 32, cy = 32, r = 28, width = 3, color = ink },
        { "text", text = label, x = 32, y = 32, align = "center", valign = "middle", size = 26, color = ink },
    })
end
badge("g_int_timer_rank_1.png", 0xFFF2C14E, "I")
badge("g_int_timer_rank_2.png", 0xFFC8CCD4, "II")
badge("g_int_timer_rank_3.png", 0xFFC07840, "III")
badge("g_int_timer_rank_empty.png", 0xFF7A7A7A, "–")

-- Task slots, 300 x 62: a card of its own on the left (all that shows at
-- the bar) and the prize drawer on the right, which the open slot reveals;
-- the gap keeps the drawer's edge out of sight while the slot is closed.
local function slot(file, top, bottom)
    picture(file, 300, 62, {
        { "gradient", w = 148, from = top, to = bottom },
        { "outline", w = 148, h = 62, width = 2, color = gold },
        { "gradient", x = 156, w = 144, from = top, to = bottom },
        { "outline", x = 156, w = 144, h = 62, width = 2, color = gold },
        { "fill", x = 53, y = 45, w = 92, h = 8, color = 0xFF1A120A },
    })
end
slot("g_int_task_obligatory.png", 0xFF5A4630, 0xFF32261A)
slot("g_int_task_optional.png", 0xFF3E4A5A, 0xFF222A34)
-- Tints over the slot: the card and the drawer, not the gap between them.
local function tint(file, colour)
    picture(file, 300, 62, { { "fill", w = 148, color = colour }, { "fill", x = 156, w = 144, color = colour } })
end
tint("g_int_task_cover.png", 0x40FFFFFF)
tint("g_int_task_completed.png", 0x6040C060)
picture("g_int_task_progress.png", 90, 6, { { "gradient", from = 0xFF9CF06C, to = 0xFF3C9A28 } })
picture("g_int_task_check.png", 32, 32, {
    { "disc", cx = 16, cy = 16, r = 15, color = 0xFF3C9A28 },
    { "line", x1 = 8, y1 = 16, x2 = 14, y2 = 23, width = 4, color = 0xFFFFFFFF },
    { "line", x1 = 14, y1 = 23, x2 = 25, y2 = 9, width = 4, color = 0xFFFFFFFF },
})
picture("g_int_task_glow.png", 96, 96, {
    { "radial", cx = 48, cy = 48, r = 48, from = 0xC0FFF0A0, to = 0x00FFF0A0, smooth = true },
})

-- Task icons, 40 x 40, and prize icons, 20 x 20: the level windows' icon
-- cells (svg/level/task_icons.svg) in their own atlas "g_task", loaded with
-- this screen.
local task_icons = { "tile", "gem", "monolith", "chest", "phoenix", "coin", "stone", "bomb", "combo", "score", "gold" }
for i = 1, 8 do task_icons[#task_icons + 1] = "chip_" .. i end
for _, name in ipairs(task_icons) do
    ART[#ART + 1] = { atlas = "g_task", name = "g_int_task_icon_" .. name, w = 40, h = 40,
                      svg = "level/task_icons.svg", id = "cell_" .. name }
end
for _, name in ipairs({ "score", "gold", "phoenix", "time", "coin", "man" }) do
    ART[#ART + 1] = { atlas = "g_task", name = "g_int_task_prize_" .. name, w = 20, h = 20,
                      svg = "level/task_icons.svg", id = "cell_" .. name }
end

-- A medal task's icon: a gold medal with a star on its red ribbon (lines
-- and discs only: the atlas packer moves those).
picture("g_int_task_icon_med.png", 40, 40, {
    { "line", x1 = 14, y1 = 1, x2 = 20, y2 = 15, width = 6, color = 0xFFC83A2A },
    { "line", x1 = 26, y1 = 1, x2 = 20, y2 = 15, width = 6, color = 0xFF9A2418 },
    { "disc", cx = 20, cy = 25, r = 13, color = 0xFFA8761C },
    { "disc", cx = 20, cy = 25, r = 11, color = 0xFFF2C14E },
    { "ring", cx = 20, cy = 25, r = 8.5, width = 1, color = 0xFFA8761C },
    { "text", text = "★", x = 20, y = 25, align = "center", valign = "middle", size = 13, color = 0xFFFFF0A0,
      outline = 1, outline_color = 0xFFA8761C },
})

-- What flies to the counters.
picture("g_int_fly_coin.png", 24, 24, {
    { "disc", cx = 12, cy = 12, r = 10, color = gold }, { "ring", cx = 12, cy = 12, r = 10, width = 2, color = 0xFF8A6420 },
})
picture("g_int_fly_tile.png", 24, 24, { { "fill", x = 3, y = 3, w = 18, h = 18, color = 0xFFB08050 },
                                        { "outline", x = 3, y = 3, w = 18, h = 18, width = 2, color = gold } })
picture("g_int_fly_phoenix.png", 24, 24, { { "radial", cx = 12, cy = 12, r = 12, from = 0xFFFFC040, to = 0x00E06030 } })
picture("g_int_fly_time.png", 24, 24, {
    { "disc", cx = 12, cy = 12, r = 10, color = 0xFF60D070 },
    { "line", x1 = 12, y1 = 12, x2 = 12, y2 = 5, width = 2, color = ink },
    { "line", x1 = 12, y1 = 12, x2 = 17, y2 = 12, width = 2, color = ink },
})
picture("g_int_flash.png", 64, 64, { { "radial", cx = 32, cy = 32, r = 32, from = 0xC0FFFFFF, to = 0x00FFFFFF } })

-- Panels of the other sides: the menu plate and the view eye at the
-- bottom left, the caption plank at the top.
picture("g_int_menu.png", 96, 36, {
    { "gradient", from = stone_light, to = stone_dark }, { "outline", w = 96, h = 36, width = 2, color = gold },
    { "text", text = "Esc – menu", x = 48, y = 18, align = "center", valign = "middle", size = 13, color = 0xFFF4E8C8 },
})
picture("g_int_view.png", 40, 28, {
    { "disc", cx = 20, cy = 14, r = 12, color = 0xFFF4E8C8 }, { "disc", cx = 20, cy = 14, r = 6, color = 0xFF3050A0 },
    { "disc", cx = 20, cy = 14, r = 3, color = ink },
})
picture("g_int_help.png", 34, 34, {
    { "disc", cx = 17, cy = 17, r = 16, color = stone_dark }, { "ring", cx = 17, cy = 17, r = 15, width = 2, color = gold },
    { "text", text = "?", x = 17, y = 17, align = "center", valign = "middle", size = 18, color = 0xFFF4E8C8 },
})
picture("g_int_up.png", 300, 26, {
    { "gradient", from = stone_light, to = stone_dark }, { "outline", w = 300, h = 26, width = 2, color = gold },
})

-- Packing: tallest first, each picture where it lies highest (then
-- leftmost) on the skyline of those placed, two pixels apart: the short
-- pictures fill the room beside the tall ones, in half the width rows
-- of shelves took.
do
    local width, height, gap = 512, 1024, 2
    local order = {}
    for i, pic in ipairs(pictures) do order[i] = pic end
    table.sort(order, function(a, b)
        if a.h ~= b.h then return a.h > b.h end
        return a.name < b.name
    end)
    -- skyline[c]: the first free row of column c (1-based).
    local skyline = {}
    for c = 1, width do skyline[c] = 0 end
    local function place(pic)
        local bestX, bestY
        for x = 0, width - pic.w do
            local y = 0
            for c = x + 1, x + pic.w do y = math.max(y, skyline[c]) end
            if not bestY or y < bestY then bestX, bestY = x, y end
        end
        if not bestY or bestY + pic.h > height then error("level screen atlas: no room for " .. pic.name) end
        for c = bestX + 1, math.min(width, bestX + pic.w + gap) do skyline[c] = bestY + pic.h + gap end
        return bestX, bestY
    end
    LEVEL_SCREEN_ATLAS = {}
    local ops = {}
    for _, pic in ipairs(order) do
        local x, y = place(pic)
        LEVEL_SCREEN_ATLAS[pic.name] = { x, y, pic.w, pic.h }
        for _, op in ipairs(pic.ops) do
            local moved = {}
            for k, v in pairs(op) do moved[k] = v end
            local kind = op[1]
            if kind == "gradient" or kind == "fill" or kind == "outline" then
                moved.w = op.w or pic.w
                moved.h = op.h or pic.h
            end
            if kind == "gradient" or kind == "fill" or kind == "outline" or kind == "text" then
                moved.x = (op.x or 0) + x
                moved.y = (op.y or 0) + y
            end
            for _, key in ipairs({ "cx", "x1", "x2" }) do
                if op[key] then moved[key] = op[key] + x end
            end
            for _, key in ipairs({ "cy", "y1", "y2" }) do
                if op[key] then moved[key] = op[key] + y end
            end
            ops[#ops + 1] = moved
        end
    end
    ART[#ART + 1] = { file = "g_int_atlas.png", w = width, h = height, ops = ops }
end
