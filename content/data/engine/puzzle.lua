-- The hero wall's jigsaw and its tube: pictures from the atlas that
-- art/puzzle_art.lua draws (each hero's picture and the rectangles of its
-- pieces), the board's nodes, the play button, the flights and placement
-- effects, the tube with its hint bar, texts and sounds. Times in
-- milliseconds, colours 0..255 {alpha, red, green, blue}. Pieces, frames,
-- marks and full pictures hold their top-left corner: the board places them
-- at the corners of its cells.

local white = { 255, 255, 255, 255 }
local cream = { 255, 255, 240, 200 }

local data = NodeData
local curve = StepCurve
local constant = ConstantCurve

-- Pieces, frames, marks and full pictures hold their top-left corner.
local function at_corner(name)
    return name:find("^w_puzzle_poseidon") or name:find("^w_puzzle_heracles") or name:find("^w_puzzle_player")
        or name:find("^w_puzzle_frame_") or name:find("^w_puzzle_select_") or name == "w_puzzle_back"
end
AtlasPictures("w_puzzle", 830, { corner = at_corner })
-- The fill of the hint bar grows from its left end.
if IMAGES.w_puzzle_bar_fill then IMAGES.w_puzzle_bar_fill.hot_spot = { 0, IMAGES.w_puzzle_bar_fill.h / 2 } end
if IMAGES.w_puzzle_back then IMAGES.w_puzzle_back.hot_spot = { 7, 7 } end

local function node(id, img, x, y, extra)
    NODES[id] = { type = img and 1 or 0, id = id, image = img, node_data = data(x or 0, y or 0) }
    for k, v in pairs(extra or {}) do NODES[id][k] = v end
end
local function text(id, font, x, y, color, extra)
    NODES[id] = { type = 4, id = id, font = font, h_al = 1, v_al = 1, text = "",
                  node_data = data(x, y, { color = color or white }) }
    for k, v in pairs(extra or {}) do NODES[id][k] = v end
end
local function fade(id, ms, from, to)
    FX[id] = { stopflags = 1, lifetime = ms, color_a = curve(0, from, ms, to) }
end

NODES.empty = NODES.empty or { type = 0, id = "empty", node_data = data(0, 0) }
FX.noalpha = FX.noalpha or { stopflags = 1, lifetime = 0, color_a = constant(0) }

-- The board ------------------------------------------------------------------

-- Each jigsaw hero: its picture's grid and piece size (the frame and mark).
local heroes = {
    poseidon = { 6, 5, "121x124" }, heracles = { 6, 6, "121x103" }, player = { 7, 6, "104x103" },
}
for hero, g in pairs(heroes) do
    for c = 1, g[1] do
        for r = 1, g[2] do
            node("w_game_puzzle_pic_" .. hero .. "_" .. c .. "_" .. r, "w_puzzle_" .. hero .. "_" .. c .. "_" .. r)
        end
    end
    node("w_game_puzzle_pic_full_" .. hero, "w_puzzle_" .. hero)
    node("w_game_puzzle_pic_small_" .. hero, "w_puzzle_" .. hero, 0, 0,
         { node_data = data(0, 0, { hscale = 0.25, vscale = 0.25 }) })
    node("w_game_puzzle_frame_" .. hero, "w_puzzle_frame_" .. g[3])
    node("w_game_puzzle_select_" .. hero, "w_puzzle_select_" .. g[3], 0, 0, { fx = "noalpha" })
    node("w_game_puzzle_place_" .. hero, "w_puzzle_place", 0, 0, { fx = "w_puzzle_place", die_with_fx_stop = true })
    -- The hero under the small picture in the tube.
    node("w_game_puzzle_atlant_" .. hero, "w_puzzle_atlant_" .. hero, 0, -20)
end
node("w_game_puzzle_back", "w_puzzle_back")
-- The plate behind the play button is the wall's, shared with its other game.
if not NODES.w_button_play_ch then node("w_button_play_ch", "w_puzzle_play_plate") end

-- The play button, a round plate in the middle of the board.
node("w_puzzle_play_normal", "w_puzzle_play_normal")
node("w_puzzle_play_hover", "w_puzzle_play_hover")
node("w_puzzle_play_pressed", "w_puzzle_play_pressed")
text("w_puzzle_btn_text", "font_large", 0, 0, cream)
FX.w_puzzle_btn_keep = { stopflags = 1, lifetime = 0, pos = { 0, 0, -1000, -1000 } }
FX.w_puzzle_btn_show = { stopflags = 1, lifetime = 120, pos = { 0, 0, -1000, -1000 }, color_a = curve(0, 0, 120, 255) }
FX.w_puzzle_btn_hide = { stopflags = 1, lifetime = 250, pos = { 0, 0, -1000, -1000 }, color_a = curve(0, 255, 250, 0) }
local function button(id, look, w, h)
    GUI[id] = {
        fx_normal_cover = "w_puzzle_btn_keep", fx_normal_uncover = "w_puzzle_btn_keep",
        fx_txt_normal_cover = "w_puzzle_btn_keep", fx_txt_normal_uncover = "w_puzzle_btn_keep",
        fx_cover_cover = "w_puzzle_btn_show", fx_cover_uncover = "w_puzzle_btn_hide",
        fx_txt_cover_cover = "w_puzzle_btn_keep", fx_txt_cover_uncover = "w_puzzle_btn_keep",
        type = 1, id = id, name = id, node_data = data(0, 0), width = w, height = h,
        cover_sound = "button_cover", up_sound = "button_click",
        normal_visual = look .. "_normal", cover_visual = look .. "_hover", pressed_visual = look .. "_pressed",
        normal_text = "w_puzzle_btn_text", cover_text = "w_puzzle_btn_text", pressed_text = "w_puzzle_btn_text",
        text = "",
    }
end
button("w_game_puzzle_start", "w_puzzle_play", 120, 120)
fade("w_puzzle_button_dis", 300, 255, 0)
fade("w_puzzle_button_app", 300, 0, 255)

-- The first pick's mark pulses gently while it waits for the second.
FX.w_puzzle_piece_select = { stopflags = 1, lifetime = 900, restarts = -1,
                             color_a = curve(0, 255, 450, 150, 900, 255) }
-- A swap: both pieces glide to each other's cell, quicker in the middle of
-- the way; the board slows or speeds the whole flight by its distance.
FX.w_puzzle_piece_move = { stopflags = 2, motion = { type = 1 },
                           velocity = { type = 1, param = 1, data = { 0, 500, 500, 50, 1300, 1300, 100, 500, 500 } } }
-- A piece home: its tinted look and frame fade away over the open picture.
fade("w_puzzle_piece_close_dis", 600, 255, 0)
FX.w_puzzle_place = { stopflags = 1, lifetime = 700, color_a = curve(0, 0, 140, 255, 700, 0),
                      hscale = curve(0, 0.6, 700, 1.8), vscale = curve(0, 0.6, 700, 1.8) }
fade("w_puzzle_win_full_app", 1000, 0, 255)

-- The start and win texts, over the middle of the board; they leave by themselves.
FX.w_puzzle_text = { stopflags = 1, lifetime = 1600, color_a = curve(0, 0, 200, 255, 1200, 255, 1600, 0),
                     hscale = curve(0, 0.6, 200, 1, 1600, 1.1), vscale = curve(0, 0.6, 200, 1, 1600, 1.1) }
text("nt_w_puzzle_start", "font_title", 400, 384, { 255, 255, 226, 160 },
     { text = "Swap the pieces!", fx = "w_puzzle_text", die_with_fx_stop = true })
text("nt_w_puzzle_win", "font_title", 400, 384, { 255, 255, 226, 160 },
     { text = "The picture is whole!", fx = "w_puzzle_text", die_with_fx_stop = true })

-- The tube ---------------------------------------------------------------------

if not NODES.w_tube_jigsaw_back then node("w_tube_jigsaw_back", "w_puzzle_tube_back") end
node("w_tube_puzzle_picture", "w_puzzle_tube_picture", 0, -230)
node("w_puzzle_abort_normal", "w_puzzle_abort_normal")
node("w_puzzle_abort_hover", "w_puzzle_abort_hover")
node("w_puzzle_abort_pressed", "w_puzzle_abort_pressed")
node("w_puzzle_hint_normal", "w_puzzle_hint_normal")
node("w_puzzle_hint_hover", "w_puzzle_hint_hover")
node("w_puzzle_hint_pressed", "w_puzzle_hint_pressed")
button("w_tube_puzzle_back", "w_puzzle_abort", 160, 44)
GUI.w_tube_puzzle_back.node_data = data(0, 290)
button("w_tube_puzzle_help", "w_puzzle_hint", 160, 44)
GUI.w_tube_puzzle_help.node_data = data(0, 180)
node("w_button_phelp_loading_1", "w_puzzle_bar", 0, 180)
node("w_button_phelp_loading_2", "w_puzzle_bar_fill", -78, 180)
-- Slides of the side panels; the hero tube may have given them already.
FX.w_tube_show = FX.w_tube_show or { stopflags = 2, motion = { type = 1 },
                                     velocity = { type = 1, param = 1, data = { 0, 900, 900, 70, 900, 900, 100, 250, 250 } } }
FX.w_tube_hide = FX.w_tube_hide or { stopflags = 2, motion = { type = 1 },
                                     velocity = { type = 1, param = 1, data = { 0, 900, 900, 70, 900, 900, 100, 250, 250 } } }

local function sound(id, file, volume)
    SOUNDS[id] = { "gen\\sounds\\" .. file .. ".wav", 0, false, volume }
end
sound("w_puzzle_select", "w_puzzle_select", 70)
sound("w_puzzle_fly", "w_puzzle_fly", 60)
sound("w_puzzle_placed", "w_puzzle_placed", 75)
sound("w_puzzle_start", "w_puzzle_start", 80)
sound("w_puzzle_win", "w_puzzle_win", 90)
if not SOUNDS.w_tube_show then sound("w_tube_show", "trans_cloud_start", 50) end
if not SOUNDS.w_tube_hide then sound("w_tube_hide", "trans_cloud_end", 50) end
