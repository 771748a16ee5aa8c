-- Pictures of the level screen's hero slots (atlas "g_hero", texture group
-- 110) and of the medal show (atlas "g_med", group 101): the slot's back,
-- its three tracks of beads that fill as chips arrive, the rank spots, each
-- hero's face and buttons, the glows of rank-ups and reminders, the aiming
-- cursor, the medal frame and its pieces. Colours are 0xAARRGGBB.

ART = ART or {}

local sin, cos, pi, floor = math.sin, math.cos, math.pi, math.floor

local function pic(atlas, name, w, h, ops)
    ART[#ART + 1] = { atlas = atlas, name = name, w = w, h = h, ops = ops }
end
-- A picture drawn from the heroes' sheet: the element of that id, with
-- `ops` painted over it.
local function drawn(atlas, name, w, h, id, ops)
    ART[#ART + 1] = { atlas = atlas, name = name, w = w, h = h, svg = "heroes/portraits.svg", id = id, ops = ops }
end

local gold = 0xFFF2C14E
local size, c = 80, 40  -- a slot's pictures share one square and centre

-- Bead k (0-based) of a track of ten, clockwise from the top.
local function bead(radius, k)
    local a = -pi / 2 + 2 * pi * k / 10
    return c + cos(a) * radius, c + sin(a) * radius
end
local track_radius = { 21, 26.5, 32 }
local track_colour = { 0xFFF2C14E, 0xFFFF9A3C, 0xFFFF5A5A }

pic("g_hero", "g_hero_back", size, size, {
    { "disc", cx = c, cy = c, r = 35, color = 0xFF241A10 },
    { "radial", cx = c, cy = c - 5, r = 32, from = 0xFF5A4632, to = 0xFF2E2418 },
    { "ring", cx = c, cy = c, r = 35, width = 2, color = 0xFF8A6420 },
})
do
    local ops = {}
    for r = 1, 3 do
        for k = 0, 9 do
            local x, y = bead(track_radius[r], k)
            ops[#ops + 1] = { "ring", cx = x, cy = y, r = 2.3, width = 1, color = 0x90F4E8C8 }
        end
    end
    pic("g_hero", "g_hero_ring", size, size, ops)
end
-- Image n of track r lights its first n beads.
for r = 1, 3 do
    for n = 1, 10 do
        local ops = {}
        for k = 0, n - 1 do
            local x, y = bead(track_radius[r], k)
            ops[#ops + 1] = { "disc", cx = x, cy = y, r = 2.5, color = track_colour[r] }
        end
        pic("g_hero", "g_hero_fill_" .. r .. "_" .. n, size, size, ops)
    end
end
-- Rank spots below the slot, left to right.
local spot_x = { 26, 40, 54 }
for r = 1, 3 do
    pic("g_hero", "g_hero_spot_passive_" .. r, size, size, {
        { "disc", cx = spot_x[r], cy = 72, r = 4, color = 0xFF3A2E22 },
        { "ring", cx = spot_x[r], cy = 72, r = 4, width = 1, color = 0xFF8A6420 },
    })
    pic("g_hero", "g_hero_spot_active_" .. r, size, size, {
        { "radial", cx = spot_x[r], cy = 72, r = 4, from = 0xFFFFFFFF, to = track_colour[r], smooth = true },
    })
    pic("g_hero", "g_hero_spot_glow_" .. r, size, size, {
        { "radial", cx = spot_x[r], cy = 72, r = 4, from = 0xFFFFFFFF, to = 0x00FFFFFF, smooth = true },
    })
end
pic("g_hero", "g_hero_glow", size, size, {
    { "radial", cx = c, cy = c, r = 36, from = 0xA0FFF4C0, to = 0x00FFF4C0, smooth = true },
})
pic("g_hero", "g_hero_halo", size, size, { { "ring", cx = c, cy = c, r = 34, width = 3, color = 0xC0FFE8A0 } })
pic("g_hero", "g_hero_button_cover", size, size, { { "disc", cx = c, cy = c, r = 16, color = 0x50FFFFFF } })
pic("g_hero", "g_hero_aim", 32, 32, {
    { "ring", cx = 16, cy = 16, r = 11, width = 2, color = 0xFFFFE0A0 },
    { "line", x1 = 16, y1 = 0, x2 = 16, y2 = 10, width = 2, color = 0xFFFFE0A0 },
    { "line", x1 = 16, y1 = 22, x2 = 16, y2 = 32, width = 2, color = 0xFFFFE0A0 },
    { "line", x1 = 0, y1 = 16, x2 = 10, y2 = 16, width = 2, color = 0xFFFFE0A0 },
    { "line", x1 = 22, y1 = 16, x2 = 32, y2 = 16, width = 2, color = 0xFFFFE0A0 },
})

-- Each hero's colour, that of the button behind the portrait.
local hero_colours = {
    zeus = 0xFF3C78F0, prometheus = 0xFFE0402C, athena = 0xFFE8C230, poseidon = 0xFF2CC0C8,
    cyclop = 0xFF9A50D0, heracles = 0xFF48B048, odysseus = 0xFFF08A2C, aphrodite = 0xFFF070B0,
}
local function dim(colour, f)
    local a = floor(colour / 0x1000000) % 256
    local r = floor(floor(colour / 0x10000) % 256 * f)
    local g = floor(floor(colour / 0x100) % 256 * f)
    local b = floor(colour % 256 * f)
    return a * 0x1000000 + r * 0x10000 + g * 0x100 + b
end
for hero, colour in pairs(hero_colours) do
    pic("g_hero", "g_hero_" .. hero .. "_but_passive", size, size, {
        { "disc", cx = c, cy = c, r = 16, color = dim(colour, 0.35) },
    })
    pic("g_hero", "g_hero_" .. hero .. "_but_active", size, size, {
        { "radial", cx = c, cy = c, r = 16, from = 0xFFFFFFFF, to = colour, inner = 5 },
    })
    pic("g_hero", "g_hero_" .. hero .. "_but_down", size, size, {
        { "disc", cx = c, cy = c, r = 16, color = dim(colour, 0.6) },
    })
    -- The portrait inside the button, whose colour shows round it.
    drawn("g_hero", "g_hero_" .. hero .. "_face", size, size, "face_" .. hero)
    -- The icon of a task that asks for the hero, the portrait on a coin.
    drawn("g_hero", "g_hero_task_" .. hero, 40, 40, "icon_" .. hero)
    pic("g_hero", "g_hero_" .. hero .. "_chip", 24, 24, {
        { "radial", cx = 12, cy = 12, r = 12, from = 0xFFFFFFFF, to = dim(colour, 1) - 0xFF000000, inner = 3 },
    })
end

-- The medal: a frame with five places and the ring over the placed parts.
local mw = 260
pic("g_med", "g_med_frame", mw, mw, {
    { "disc", cx = 130, cy = 130, r = 128, color = 0xFF3A2A18 },
    -- The light sits a little high, its circle kept inside the disc.
    { "radial", cx = 130, cy = 122, r = 118, from = 0xFF6A5034, to = 0xFF2E2214 },
    { "ring", cx = 130, cy = 130, r = 127, width = 4, color = gold },
    { "ring", cx = 130, cy = 130, r = 102, width = 2, color = 0x80F2C14E },
})
pic("g_med", "g_med_ring", mw, mw, {
    { "ring", cx = 130, cy = 130, r = 104, width = 6, color = gold },
})
-- Each chapter's medal, from the list the game and the engine's nodes read
-- too (data/shared/medals.lua, found from this file's own folder): the
-- hero's portrait on a coin, cut into as many slices as the chapter has
-- medal levels; the whole coin, glowing, shows the medal complete (and on
-- the hero wall when it opens its hero). The sheet calls the player's own
-- figure the founder.
local function sheet_name(hero) return hero == "player" and "founder" or hero end
local here = debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
for _, medal in ipairs(dofile(here .. "../data/shared/medals.lua")) do
    local hero, sheet = medal.hero, sheet_name(medal.hero)
    for k = 0, medal.parts - 1 do
        drawn("g_med", "g_med_" .. hero .. "_part_" .. k, mw, mw, "part_" .. sheet .. "_" .. k)
    end
    drawn("g_med", "g_med_" .. hero .. "_full", mw, mw, "full_" .. sheet, {
        { "radial", cx = 130, cy = 130, r = 128, from = 0x00FFFFFF, to = 0x90FFF0A0, inner = 96 },
    })
    drawn("g_med", "g_med_" .. hero .. "_piece", 48, 48, "piece_" .. sheet)
end
pic("g_med", "g_med_flash", 128, 128, {
    { "radial", cx = 64, cy = 64, r = 64, from = 0xE0FFFFFF, to = 0x00FFF0A0, smooth = true },
})
