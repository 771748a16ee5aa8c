-- The medal of each chapter, in chapter order (entry c + 1 is chapter c):
-- the hero it opens on the hero wall and its parts, one per medal level of
-- the chapter (at most five, the places of the medal's frame). Read by the
-- game's chapter rows and medal table, the engine's medal nodes and the art
-- that draws the parts, so all of them change together.
return {
    { hero = "zeus", parts = 1 },
    { hero = "prometheus", parts = 2 },
    { hero = "athena", parts = 3 },
    { hero = "poseidon", parts = 3 },
    { hero = "cyclop", parts = 4 },
    { hero = "heracles", parts = 4 },
    { hero = "odysseus", parts = 5 },
    { hero = "aphrodite", parts = 4 },
}
