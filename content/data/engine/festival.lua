-- The festival: the kites and ribbons of the city's celebration (atlas
-- "m_celeb", texture group 300 with the city), their flights, and the
-- festival window 38 (atlas "a38", texture group 38, loaded while the
-- window is open) with its sounds and those of the fireworks. Pictures by
-- tools/art from art/festival_art.lua. Times in milliseconds, colours
-- {alpha, red, green, blue}.

local white = { 255, 255, 255, 255 }
local ink = { 255, 58, 36, 16 }
local data = NodeData
local curve = StepCurve

local atlas = AtlasPictures
atlas("m_celeb", 300)
atlas("a38", 38)

local pic = PictureNode

------------------------------------------------------------ kites, ribbons

for n = 1, 4 do pic("m_kite_" .. n, "m_kite_" .. n, 0, 0) end
for n = 1, 3 do pic("m_ribbon_" .. n, "m_ribbon_" .. n, 0, 0) end

-- A flight across the sky on a gentle bend, rocking in the wind; it ends
-- where its end point is, out of sight.
local function flight(id, speed, bend, rock, period)
    FX[id] = {
        stopflags = 2,
        motion = { type = 4, data = { rmin = 0.05, rmax = 0.15, angle_dir = bend, angle_spread = 30 } },
        velocity = curve(0, speed),
        angle = { type = 1, param = 0, period = period,
                  data = { 0, -rock, -rock, period / 2, rock, rock, period, -rock, -rock } },
    }
end
flight("m_kite_fly_1", 70, -90, 8, 2400)
flight("m_kite_fly_2", 55, -90, 12, 3000)
flight("m_kite_fly_3", 90, 90, 6, 1800)

------------------------------------------------------------------ window 38

pic("a38_frame", "front_frame_normal", 0, 0)
pic("a38_picture_pic", "a38_picture", 0, -20)
NODES.nt_a38_title = { type = 4, id = "nt_a38_title", font = "font_large", h_al = 1, v_al = 1,
                       text = "A festival in the city!", node_data = data(0, -158, { color = ink }) }
NODES.nt_a38_text = { type = 4, id = "nt_a38_text", font = "font_small", h_al = 1, v_al = 1,
                      text = "The castle can grow: go and choose its new part.",
                      node_data = data(0, 108, { color = ink }) }
NODES.a38_win = { type = 0, id = "a38_win", node_data = data(512, 384), fx = "win_app_normal",
                  children = { "a38_frame", "a38_picture_pic", "nt_a38_title", "nt_a38_text" } }
do
    local b = {}
    for k, v in pairs(GUI.a25_ok) do b[k] = v end
    b.id, b.name, b.node_data, b.text = "a38_ok", "a38_ok", data(0, 150), "To the castle"
    GUI.a38_ok = b
end

-------------------------------------------------------------------- sounds

SOUNDS.festival_app = { "gen\\sounds\\festival_fanfare.wav", 0, false, 75 }
for i = 1, 4 do
    local n = (i - 1) % 3 + 1
    SOUNDS["city_celeb_fw_trail_" .. i] = { "gen\\sounds\\fw_launch_" .. n .. ".wav", 0, false, 35 + i * 5 }
    SOUNDS["city_celeb_fw_fire_" .. i] = { "gen\\sounds\\fw_burst_" .. n .. ".wav", 0, false, 40 + i * 5 }
end
