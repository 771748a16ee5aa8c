-- Where the 27 trophy places of the treasures hall stand: four shelf rows,
-- each spread about the middle of the screen. Read by the hall's pictures,
-- its hit areas and the game's table of trophies alike.

-- A row's third number is the widest its places may spread: the row at the
-- wall torches' height keeps clear of them.
local rows = {
    { 110, { "picture" } },
    { 228, { "horn", "apples", "medallion", "spearman", "gorgon", "horseman", "woman" } },
    { 384, { "hydra", "swordman", "sphinx", "leo", "helmet", "redvase", "smalljug", "horse", "minotaur" }, 700 },
    { 540, { "womanjug", "grape", "juggold", "fish", "fleece", "emerald", "fatlyre", "vase", "lyre", "ship" } },
}
local places = {}
for _, row in ipairs(rows) do
    local n = #row[2]
    local step = n == 1 and 0 or math.min(104, (row[3] or 780) / (n - 1))
    for i, name in ipairs(row[2]) do
        places[name] = { math.floor(512 + (i - (n + 1) / 2) * step), row[1] }
    end
end
return places
