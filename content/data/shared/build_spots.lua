-- Where each kind of building stands on the city map: the bottom centre of
-- its picture, a second level standing where its first did, none under the
-- map interface's panels. Read by the engine's nodes, the game's tables and
-- the hit areas.
return {
    lighthouse = { 400, 125 }, port = { 690, 140 }, mill = { 655, 245 }, nika = { 975, 195 }, area = { 625, 345 },
    aqueduct = { 365, 305 }, zeus = { 235, 415 }, theatre = { 765, 415 }, wall = { 452, 212 }, garden = { 565, 475 },
    academy = { 720, 525 }, barn = { 128, 688 }, forge = { 485, 605 }, stable = { 660, 625 }, stadium = { 860, 690 },
    oracle = { 140, 600 },
}
