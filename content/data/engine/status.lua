-- The town status window 45: the scroll with its laurel, borders, status
-- medallion (the map interface's, larger), one line per opened building,
-- the flowers that grow on its edge, its fireworks and sounds, and each
-- building's line. Pictures from the atlas "a45" (texture group 45), drawn
-- by tools/art from art/status_art.lua. Colours {a, r, g, b}.

local white = { 255, 255, 255, 255 }
local ink = { 255, 58, 36, 16 }
local data = NodeData
local curve = StepCurve

do
    local path = "gen/art/atlas_a45.lua"
    local file = io.open(path, "r")
    if file then
        file:close()
        dofile(path)
        local sheet = ATLAS and ATLAS.a45
        if sheet then
            TEXTURES.atlas_a45 = { file = sheet.file, id = 45 }
            for name, r in pairs(sheet.pictures) do
                IMAGES[name] = { name = name, tex = "atlas_a45", x = r[1], y = r[2], w = r[3], h = r[4],
                                 hot_spot = { r[5] or r[3] / 2, r[6] or r[4] / 2 }, blend_mode = 2 }
            end
        end
    end
end

local pic = PictureNode
local text = TextNode

-- The scroll unrolls downwards in two steps.
pic("a45_scroll_pic", "a45_scroll", 0, 0)
text("nt_a45_title", "font_large", 0, -150, "The town has grown!", ink)
NODES.a45_win_normal = { type = 0, id = "a45_win_normal", node_data = data(512, 384),
                         children = { "a45_scroll_pic", "nt_a45_title" } }
FX.win_app_scrool = { stopflags = 1, lifetime = 250, vscale = curve(0, 0.05, 250, 0.5), color_a = curve(0, 0, 120, 255) }
FX.win_app_scrool2 = { stopflags = 1, lifetime = 300, vscale = curve(0, 0.5, 220, 1.04, 300, 1) }
pic("a45_win_logo", "a45_laurel", 0, -262)
pic("a45_border_1", "a45_border", 0, -200)
pic("a45_border_2", "a45_border", 0, 200)
for i = 1, 9 do pic("a45_status_logo_" .. i, "a3_status_" .. i, -150, -95, { hscale = 1.6, vscale = 1.6 }) end
text("a45_nt_status", "font_large", 30, -95, "", ink)
for i = 1, 8 do text("a45_nt_build_" .. i, "font_small", 0, -45 + (i - 1) * 24, "", ink) end
do
    local g = {}
    for k, v in pairs(GUI.a25_ok) do g[k] = v end
    g.id, g.name, g.node_data, g.text = "a45_ok", "a45_ok", data(0, 160), "OK"
    GUI.a45_ok = g
end
-- Flowers along the scroll's left and right edge, two waves.
FX.a45_flower_grow = { stopflags = 1, lifetime = 400, hscale = curve(0, 0, 300, 1.2, 400, 1),
                       vscale = curve(0, 0, 300, 1.2, 400, 1) }
for k = 1, 14 do
    local side = k % 2 == 1 and -1 or 1
    local row = math.floor((k - 1) / 2)
    pic("a45_flower_" .. k, "a45_flower", side * 266, -150 + row * 50, nil, { fx = "a45_flower_grow" })
end
-- Fireworks over the screen.
pic("a45_fw", "a45_burst", 0, 0)
FX.a45_fw = { stopflags = 1, lifetime = 900, hscale = curve(0, 0.1, 500, 1.3, 900, 1.5),
              vscale = curve(0, 0.1, 500, 1.3, 900, 1.5), color_a = curve(0, 255, 500, 220, 900, 0) }
-- A glint over the map's status medallion once the window has gone.
pic("a3_status_build", "a45_burst", 440, 40, { hscale = 0.6, vscale = 0.6 })
FX.a3_status_build = { stopflags = 1, lifetime = 800, hscale = curve(0, 0.2, 800, 1), vscale = curve(0, 0.2, 800, 1),
                       color_a = curve(0, 255, 800, 0) }

-- A building's line: "%1%" takes its name.
texts.a45_newstatus = texts.a45_newstatus or {}
for _, id in ipairs(CITY_BUILD_IDS) do texts.a45_newstatus[id] = "%1% can now be built" end
