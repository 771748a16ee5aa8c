-- What each hero power does on the field, by hero id. Times are in
-- milliseconds; `fire_num` is given per rank 1..3.
--   fire_num          zeus: percent of the free chips swapped in pairs;
--                     athena, poseidon, cyclop: strikes; heracles: cells of
--                     the aim; aphrodite: coins
--   fire_pause        delay between the throw and the hit (zeus: {min, max}
--                     of both waits of a pair)
--   fire_timeout      {min, max} of the wait before a strike (aphrodite:
--                     before the coins are thrown)
--   fire_time         prometheus: wait before the fireball's strikes
--   fire_lasttimeout  wait after the last strike before the field refills
--   fire_move_pause   zeus: {distance in pixels, slowest rate, fastest rate}
--   fire_dpos         {sideways shift, height} of the point strikes come from
g_heroes = g_heroes or {}
-- The field's keys join whatever else a hero's entry holds.
local function tune(name, keys)
    local hero = g_heroes[name] or {}
    for k, v in pairs(keys) do
        hero[k] = v
    end
    g_heroes[name] = hero
end

tune("zeus", {
    fire_num = { 20, 30, 40 },
    fire_pause = { 200, 700 },
    fire_move_pause = { 300, 1, 2 },
    fire_lasttimeout = 300,
})
tune("prometheus", {
    fire_time = 100,
    fire_pause = 150,
    fire_dpos = { 120, -60 },
    fire_lasttimeout = 400,
})
tune("athena", {
    fire_num = { 3, 5, 8 },
    fire_timeout = { 100, 900 },
    fire_pause = 300,
    fire_dpos = { 0, -60 },
    fire_lasttimeout = 400,
})
tune("poseidon", {
    fire_num = { 1, 2, 4 },
    fire_timeout = { 100, 700 },
    fire_pause = 200,
    fire_dpos = { -150, -80 },
    fire_lasttimeout = 400,
})
tune("cyclop", {
    fire_num = { 1, 2, 4 },
    fire_timeout = { 100, 700 },
    fire_pause = 200,
    fire_dpos = { 200, -80 },
    fire_lasttimeout = 400,
})
tune("heracles", {
    fire_num = { 3, 5, 8 },
    fire_timeout = { 100, 600 },
    fire_pause = 200,
    fire_dpos = { -180, -80 },
    fire_lasttimeout = 400,
})
tune("aphrodite", {
    fire_num = { 3, 5, 8 },
    fire_timeout = { 300, 600 },
    fire_lasttimeout = 600,
})
