-- The hero wall's jigsaw and its tube (table a21_wall): where the board and
-- its play button stand, the tints of pieces not yet home and home, how fast
-- a swap's pieces fly by the distance between their cells, the tube's
-- positions and the hint that finishes a jigsaw. Entries the wall shares
-- (the board's corner, the play button, the tube positions) are the wall's.
--   puzzle_color_close/_open   {alpha, red, green, blue} 0..255
--   puzzle_piece_move_pause_len  distances L1, L2 in pixels
--   puzzle_piece_move_pause_k    the flight's time factor up to L1 and from
--                                L2 on (above 0; linear in between)
--   tube_hide_pos, tube_show_pos  the side panel out of sight and in
--   tube_puzzle_pic_pos        the small picture's corner in the tube
--   puzzle_is_help             the hint bar is offered
--   puzzle_help_loading_time   ms until the hint can be used

a21_wall = a21_wall or {}
a21_wall.puzzle_color_close = { 255, 190, 176, 160 }
a21_wall.puzzle_color_open = { 255, 255, 255, 255 }
a21_wall.puzzle_piece_move_pause_len = { 150, 600 }
a21_wall.puzzle_piece_move_pause_k = { 1, 2 }
a21_wall.tube_hide_pos = a21_wall.tube_hide_pos or { 1150, 384 }
a21_wall.tube_show_pos = a21_wall.tube_show_pos or { 890, 384 }
a21_wall.tube_puzzle_pic_pos = { -91, -307 }
a21_wall.puzzle_is_help = true
a21_wall.puzzle_help_loading_time = 180000
