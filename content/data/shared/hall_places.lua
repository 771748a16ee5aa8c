-- Where the 27 trophy places of the treasures hall stand. Read by the
-- hall's pictures, its hit areas and the game's table of trophies alike.
--
-- The statue of Zeus has the middle of the hall to itself, in its niche
-- (x 412..612, y 170..484): the two middle rows stand three places on each
-- side of it, between the niche and the wall torches (x 72..108 and
-- 916..952); the top row has a short shelf of its own, right of the "Hall
-- of heroes" sign and above the niche.
local sides = { 160, 260, 360, 664, 764, 864 }
local rows = {
    { 110, { 304, 408, 512, 616, 720 }, { "horn", "medallion", "picture", "apples", "spearman" } },
    { 228, sides, { "gorgon", "horseman", "woman", "hydra", "swordman", "sphinx" } },
    { 384, sides, { "leo", "helmet", "redvase", "smalljug", "horse", "minotaur" } },
    { 540, nil, { "womanjug", "grape", "juggold", "fish", "fleece", "emerald", "fatlyre", "vase", "lyre", "ship" } },
}
local places = {}
for _, row in ipairs(rows) do
    local names = row[3]
    for i, name in ipairs(names) do
        local x = row[2] and row[2][i] or math.floor(512 + (i - (#names + 1) / 2) * 780 / (#names - 1))
        places[name] = { x, row[1] }
    end
end
return places
