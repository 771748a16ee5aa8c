-- Pictures of the hero wall (window 21) and its message window (42): the
-- stone frame round the picture area, the closed-hero back, each hero's
-- opened picture (also the wallpaper), the hero tube with its slots, and
-- the panel of a mini-game still to come. Colours are 0xAARRGGBB.

ART = ART or {}

local function picture(file, w, h, ops)
    ART[#ART + 1] = { file = file, w = w, h = h, ops = ops }
end

local serif = "DejaVuSerif-Bold.ttf"
local gold, gold_dark = 0xFFE0B850, 0xFF8A6420
local stone, stone_dark = 0xFF6E6252, 0xFF3C342A

-- The heroes by slot, as the sheet of portraits names their pictures.
local heroes = { "prometheus", "athena", "poseidon", "cyclop", "heracles", "odysseus", "aphrodite", "player" }
local function drawn(file, w, h, id, ops)
    ART[#ART + 1] = { file = file, w = w, h = h, svg = "heroes/portraits.svg", id = id, ops = ops }
end
local function sheet_name(hero) return hero == "player" and "founder" or hero end

-- The frame round the picture area: columns at the sides, bands at the top
-- and bottom and their ornaments. The columns leave 732 px
-- between them, room for the widest jigsaw board (728 px from x 37).
picture("w_back_side.png", 34, 768, {
    { "gradient", from = stone, to = stone_dark, horizontal = true },
    { "line", x1 = 4, y1 = 0, x2 = 4, y2 = 768, width = 2, color = gold_dark },
    { "line", x1 = 30, y1 = 0, x2 = 30, y2 = 768, width = 2, color = gold_dark },
})
picture("w_back_band.png", 800, 72, {
    { "gradient", from = stone, to = stone_dark },
    { "line", x1 = 0, y1 = 4, x2 = 800, y2 = 4, width = 2, color = gold_dark },
    { "line", x1 = 0, y1 = 68, x2 = 800, y2 = 68, width = 2, color = gold_dark },
})
do
    local ops = {}
    for x = 24, 800, 48 do
        ops[#ops + 1] = { "polygon", points = { x - 10, 10, x, 2, x + 10, 10, x, 18 }, color = gold }
    end
    picture("w_back_ornament.png", 800, 20, ops)
end

-- The picture area: closed back, the light, and each hero's picture.
picture("w_game_closed_back.png", 720, 600, {
    { "gradient", from = 0xFF2A2430, to = 0xFF14101A },
    { "outline", x = 0, y = 0, w = 720, h = 600, width = 6, color = gold_dark },
    { "ring", cx = 360, cy = 270, r = 120, width = 10, color = 0xFF5A4E40 },
    { "fill", x = 330, y = 250, w = 60, h = 70, color = 0xFF5A4E40 },
    { "ring", cx = 360, cy = 245, r = 24, width = 8, color = 0xFF5A4E40 },
    { "text", text = "Win this chapter's medal", font = serif, x = 360, y = 450, size = 28, align = "center",
      valign = "middle", color = 0xFFD8C8A8 },
    { "text", text = "to free the hero", font = serif, x = 360, y = 490, size = 28, align = "center",
      valign = "middle", color = 0xFFD8C8A8 },
})
picture("w_game_effect_light.png", 720, 600, {
    { "radial", cx = 360, cy = 300, r = 360, from = 0xC0FFF4C0, to = 0x00FFF4C0 },
})
-- Each opened hero in a scene of his own; the wallpaper is the same scene
-- drawn at the desktop sizes of data/shared/wallpaper_sizes.lua.
local here = debug.getinfo(1, "S").source:match("^@(.*[/\\])") or ""
local wallpaper_sizes = dofile(here .. "../data/shared/wallpaper_sizes.lua")
for _, hero in ipairs(heroes) do
    drawn("w_pic_open_" .. hero .. ".png", 720, 600, "open_" .. sheet_name(hero))
    for _, size in ipairs(wallpaper_sizes) do
        drawn(string.format("w_wallpaper_%s_%dx%d.png", hero, size[1], size[2]), size[1], size[2],
              "open_" .. sheet_name(hero))
    end
end

-- The panel that stands in for a mini-game to come.
picture("w_game_not_built.png", 720, 600, {
    { "gradient", from = 0xFF302A24, to = 0xFF1A1612 },
    { "outline", x = 0, y = 0, w = 720, h = 600, width = 6, color = gold_dark },
})

-- The side panels: the hero tube's and each mini-game's, headed by its name.
for file, heading in pairs({ w_tube_back = "Heroes", w_tube_ispy_back = "Hidden objects",
                             w_tube_jigsaw_back = "Jigsaw" }) do
    picture(file .. ".png", 216, 768, {
        { "gradient", from = 0xFF4A3E30, to = 0xFF2A2218, horizontal = true },
        { "line", x1 = 3, y1 = 0, x2 = 3, y2 = 768, width = 4, color = gold_dark },
        -- Sized so that the longest heading keeps clear of the panel's edges.
        { "text", text = heading, font = serif, x = 108, y = 24, size = 20, align = "center", valign = "middle",
          color = 0xFFFFE6A0 },
    })
end
-- The hero tube: slot pictures, cover, selection and to-play mark.
-- Each slot's name beside its portrait, between x 56 and 148; "The ..." on
-- two lines.
local tube_names = { "Prometheus", "Athena", "Poseidon", { "The", "Cyclops" }, "Heracles", "Odysseus", "Aphrodite",
                     { "The", "Founder" } }
local function name_ops(name)
    local function line(text, y, size)
        return { "text", text = text, font = serif, x = 102, y = y, size = size, align = "center", valign = "middle",
                 color = 0xFFFFF4D8, outline = 2, outline_color = 0xD01A1008 }
    end
    if type(name) == "table" then return { line(name[1], 18, 11), line(name[2], 38, 15) } end
    return { line(name, 29, 13) }
end
for i, hero in ipairs(heroes) do
    local slot = i - 1
    drawn("w_tube_hero_slot_hero_" .. slot .. "_open.png", 150, 58, "tube_slot_" .. sheet_name(hero),
          name_ops(tube_names[i]))
    picture("w_tube_hero_slot_hero_" .. slot .. "_close.png", 150, 58, {
        { "fill", color = 0xFF2A241E },
        { "outline", x = 0, y = 0, w = 150, h = 58, width = 2, color = 0xFF5A4E40 },
        { "ring", cx = 75, cy = 26, r = 10, width = 4, color = 0xFF6A5E50 },
        { "fill", x = 66, y = 28, w = 18, h = 16, color = 0xFF6A5E50 },
    })
end
picture("w_tube_hero_slot_cover.png", 150, 58, {
    { "fill", color = 0x50FFF4C0 },
})
picture("w_tube_hero_slot_select.png", 158, 66, {
    { "outline", x = 0, y = 0, w = 158, h = 66, width = 4, color = 0xFFFFE060 },
})
picture("w_puzzle_anim.png", 28, 28, {
    { "radial", cx = 14, cy = 14, r = 14, from = 0xFFFFF4A0, to = 0x00FFC040 },
    { "disc", cx = 14, cy = 14, r = 5, color = 0xFFFFFFFF },
})

-- The hidden-object game: a crowded place per hero, the four objects, their
-- parts and the niches they go to before and after use, drawn in the
-- game's own sheet; then the place's cover, glows and the ispy tube's pieces.
do
    local function spy(file, w, h, id)
        ART[#ART + 1] = { file = file, w = w, h = h, svg = "ispy/ispy.svg", id = id }
    end
    for _, hero in ipairs({ "prometheus", "athena", "cyclop", "odysseus", "aphrodite" }) do
        spy("w_game_ispy_" .. hero .. "_back.png", 720, 600, "scene_" .. hero)
    end
    for n = 1, 4 do
        spy("w_ispy_place_" .. n .. "_before.png", 110, 110, "place_" .. n .. "_before")
        spy("w_ispy_place_" .. n .. "_after.png", 110, 110, "place_" .. n .. "_after")
        spy("w_ispy_part_" .. n .. ".png", 40, 40, "part_" .. n)
        spy("w_ispy_object_" .. n .. ".png", 90, 90, "object_" .. n)
    end
    picture("w_ispy_place_cover.png", 120, 120, {
        { "ring", cx = 60, cy = 60, r = 54, width = 6, color = 0xFFFFE060 },
    })
    picture("w_ispy_glow.png", 128, 128, {
        { "radial", cx = 64, cy = 64, r = 64, from = 0xFFFFF8D0, to = 0x00FFE080 },
    })
    picture("w_button_play_ch.png", 320, 100, {
        { "gradient", from = 0xE0302418, to = 0xE0181008 },
        { "outline", x = 0, y = 0, w = 320, h = 100, width = 3, color = gold },
    })
    -- The parts still to find wait, greyed, on a pale shelf: dark on dark
    -- they could not be told apart. The count stays on the dark above it.
    picture("w_tube_ispy_slot_back.png", 160, 100, {
        { "fill", color = 0xFF2A221A },
        { "fill", x = 6, y = 52, w = 148, h = 42, color = 0xFFE6D8B4 },
        { "outline", x = 6, y = 52, w = 148, h = 42, width = 1, color = gold_dark },
        { "outline", x = 0, y = 0, w = 160, h = 100, width = 2, color = gold_dark },
    })
    picture("w_ispy_slot_done.png", 160, 100, {
        { "fill", color = 0x80203010 },
        { "line", x1 = 50, y1 = 52, x2 = 72, y2 = 74, width = 8, color = 0xFF70E060 },
        { "line", x1 = 70, y1 = 74, x2 = 112, y2 = 28, width = 8, color = 0xFF70E060 },
    })
    picture("w_ispy_slot_complete.png", 160, 100, {
        { "outline", x = 0, y = 0, w = 160, h = 100, width = 4, color = 0xFFFFE060 },
    })
    picture("w_tube_ispy_bar.png", 140, 16, {
        { "fill", color = 0xFF201810 },
        { "outline", x = 0, y = 0, w = 140, h = 16, width = 2, color = gold_dark },
    })
    picture("w_tube_ispy_fill.png", 140, 16, {
        { "gradient", from = 0xFFFFE080, to = 0xFFE08020 },
    })
end
