-- Town statuses: the buildings each status opens for purchase (indexes of
-- the city's building order) and the gold a player is expected to hold on
-- reaching it; gold above it raises the new buildings' prices.

local opens = {
    [0] = { 0, 1, 2 },
    { 4, 6 },
    { 8, 10, 3 },
    { 12, 14, 5 },
    { 16, 18, 7, 9 },
    { 20, 22, 11, 13 },
    { 24, 25, 15, 17, 19 },
    { 26, 27, 21, 23 },
}
-- At least what the status's buildings cost together, so gold above it
-- priced into them leaves all of them affordable at once; the last status
-- leaves out its oracle, which the player saves for.
local nominal = { [0] = 0, 400, 700, 900, 1400, 1600, 4000, 2100 }
for s = 0, 7 do
    local chapter = g_interface["chapter_" .. s]
    chapter.build_open = opens[s]
    chapter.gold_nominal = nominal[s]
end
