-- The hero wall (window 21): where its picture area, tube and slots lie.
-- The picture area is centred at ispy_init_draw_pos; the tube slides
-- between its two positions and carries the slots (relative to it).

a21_wall.ispy_init_draw_pos = { 400, 384 }
-- The jigsaw board's top-left corner (its 726 x 620 grid centred in the
-- picture area); the light node stands there too.
a21_wall.puzzle_init_draw_pos = { 37, 74 }
a21_wall.open_hero_med_start_pos = { 400, 340 }
a21_wall.tube_show_pos = { 916, 384 }
a21_wall.tube_hide_pos = { 1140, 384 }
a21_wall.slot_pos = {}
for i = 1, 8 do
    a21_wall.slot_pos[i] = { 0, -310 + (i - 1) * 66 }
end

-- The hidden-object game: its panel, the win's start point, the hint's
-- loading times by use (the first hint is ready at once) and, per hero, the
-- game's rules from the shared scene file, with the gold it pays.
a21_wall.play_button_pos = { 400, 620 }
-- The hidden-object game's Search panel: in the middle of the picture,
-- where no hero's drop place lies.
a21_wall.ispy_play_button_pos = { 400, 430 }
a21_wall.ispy_win_object_end_pos = { 400, 330 }
a21_wall.ispy_help_loading_time = { 0, 8000, 10000, 12000, 14000, 16000, 18000, 20000, 22000, 24000 }
a21_wall.ispy_slot_pos = {}
for s = 1, 4 do
    a21_wall.ispy_slot_pos[s] = { 0, -250 + (s - 1) * 120 }
end
-- (The scenes come from p_game.lua, which knows the content folder.)
do
    for hero, scene in pairs(ISPY_SCENES) do
        a21_wall["ispy_" .. hero] = scene.structure
        g_interface["ispy_gold_" .. hero] = 500 + 100 * scene.index
    end
end
