-- The hidden-object scenes of the hero wall: for each hero with such a
-- game, its four hidden places and where each part lies in the picture
-- (screen pixels; the picture spans 40..760 by 84..684), with the game's
-- rules. Read by the pictures, the hit areas and the game's table alike.

local structure = {
    num_parts = { 3, 3, 2, 2 },
    -- Object 2's last part shows once place 1 is used; objects 3 and 4
    -- each have a part behind the place before.
    part_depend = { { 0, 0, 0 }, { 0, 0, 1 }, { 0, 2 }, { 0, 3 } },
    object_to_hidden = { 1, 2, 3, 4 },
    hidden_depend = { 0, 1, 2, 3 },
}

local heroes = { "prometheus", "athena", "cyclop", "odysseus", "aphrodite" }
local place_sets = {
    { { 170, 230 }, { 620, 200 }, { 230, 560 }, { 600, 540 } },
    { { 600, 240 }, { 180, 210 }, { 610, 560 }, { 200, 520 } },
    { { 400, 200 }, { 150, 420 }, { 650, 420 }, { 400, 580 } },
    { { 160, 560 }, { 620, 560 }, { 200, 220 }, { 600, 230 } },
    { { 250, 300 }, { 560, 320 }, { 140, 580 }, { 660, 600 } },
}

local scenes = {}
for k, hero in ipairs(heroes) do
    local places = place_sets[k]
    -- Free spots on a grid, away from the places, taken in a hero's own order.
    local spots = {}
    for gy = 0, 6 do
        for gx = 0, 8 do
            local x, y = 80 + gx * 80, 124 + gy * 80
            local free = true
            for _, p in ipairs(places) do
                if math.abs(p[1] - x) < 90 and math.abs(p[2] - y) < 90 then free = false end
            end
            if free then spots[#spots + 1] = { x, y } end
        end
    end
    local seed = k * 7919
    local parts = {}
    for n = 1, 4 do
        parts[n] = {}
        for m = 1, structure.num_parts[n] do
            seed = (seed * 16807) % 2147483647
            local i = seed % #spots + 1
            parts[n][m] = table.remove(spots, i)
        end
    end
    scenes[hero] = { index = k, places = places, parts = parts, structure = structure }
end
return scenes
