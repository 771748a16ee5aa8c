-- The castle on the city map: the bottom centre of its picture (its hill's
-- foot), clear of the map interface's panels, and where each part its
-- upgrades add stands on the hill, as {picture, dx, dy, scale} from that
-- foot (dy up is negative). The castle's picture is 210x190; it sorts
-- among the map's nodes at `depth` above its foot, the back of its
-- courtyard: parts standing behind that line (the back towers and walls)
-- are drawn behind it, the rest in front. Read by the engine's nodes (the
-- map's and, 2.4 times larger, the castle screen's) and the hit areas.
return {
    at = { 830, 262 },
    size = { 210, 190 },
    depth = 104,
    parts = {
        -- Behind the courtyard: towers at its back corners, walls between.
        west_tower = { { "m_castle_tower", -67, -106, 0.75 } },
        great_tower = { { "m_castle_tower", -67, -106, 0.9 } },
        east_tower = { { "m_castle_tower", 67, -106, 0.75 } },
        north_wall = { { "m_castle_wall", -39, -110, 0.8 }, { "m_castle_wall", 39, -110, 0.8 } },
        high_banner = { { "m_castle_banner", 8, -180 } },
        -- In the courtyard, either side of the great keep.
        keep = { { "m_castle_keep", -45, -94 } },
        west_keep = { { "m_castle_keep", -49, -94, 1.2 } },
        east_keep = { { "m_castle_keep", 50, -94, 1.2 } },
        banners = { { "m_castle_banner", -56, -93 }, { "m_castle_banner", 72, -93 } },
        -- Before the curtain wall: the gatehouse, a chapel beside it, and an
        -- outer wall along the hill's foot, open where the path runs.
        chapel = { { "m_castle_chapel", -41, -28, 0.65 } },
        gatehouse = { { "m_castle_gate", 0, -25 } },
        south_wall = { { "m_castle_wall", -49, -2, 0.9 }, { "m_castle_wall", 49, -2, 0.9 } },
    },
}
