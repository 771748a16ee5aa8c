-- Where the city's twenty houses stand (bottom centre of each picture, clear
-- of the buildings and the castle's hill) and the men total at which each
-- comes up. Read by the engine's nodes and by
-- the game's tables.
return {
    spots = {
        { 260, 320 }, { 200, 300 }, { 60, 300 }, { 140, 340 }, { 30, 620 }, { 212, 648 }, { 70, 420 }, { 150, 450 },
        { 320, 540 }, { 250, 580 }, { 60, 520 }, { 230, 520 }, { 90, 740 }, { 150, 760 }, { 1000, 300 },
        { 1000, 520 }, { 960, 760 }, { 590, 745 }, { 820, 480 }, { 760, 740 },
    },
    need = { 10, 10, 12, 15, 18, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100, 120, 140, 160 },
}
