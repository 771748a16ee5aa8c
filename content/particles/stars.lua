-- Stars: golden glitter that twinkles up along the outline of a
-- five-pointed star and fades where it was born.
local points = {}
for i = 0, 9 do
    local r = (i % 2 == 0) and 60 or 24
    local a = i * math.pi / 5 - math.pi / 2
    points[#points + 1] = r * math.cos(a)
    points[#points + 1] = r * math.sin(a)
end

PARTICLE = {
    emission = 40,
    lifetime = -1,
    life = { 0.8, 1.4 },
    direction = 0,
    spread = 360,
    speed = { 4, 14 },
    gravity_mode = "none",
    size = { start = 0.2, finish = 0.6, var = 0.5 },
    color_start = { 255, 255, 235, 120 },
    color_end = { 0, 255, 200, 60 },
    color_var = 0.2,
    blend = "add",
    shape = { type = "polyline", points = points },
}
