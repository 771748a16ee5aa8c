-- The medal of each chapter, in chapter order (entry c + 1 is chapter c):
-- the hero it opens on the hero wall, which is the wall's slot c (hero id
-- c + 1: prometheus first, the player's own slot last), and its parts, one
-- per medal level of the chapter (at most five, the places of the medal's
-- frame). Read by the game's chapter rows and medal table, the engine's
-- medal nodes, the hero wall and the art that draws the parts, so all of
-- them change together.
return {
    { hero = "prometheus", parts = 1 },
    { hero = "athena", parts = 2 },
    { hero = "poseidon", parts = 3 },
    { hero = "cyclop", parts = 3 },
    { hero = "heracles", parts = 4 },
    { hero = "odysseus", parts = 4 },
    { hero = "aphrodite", parts = 5 },
    { hero = "player", parts = 4 },
}
