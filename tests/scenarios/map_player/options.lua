mouse_sen = 6;
sound_volume = 50;
music_volume = 50;
game_mode = 0;
is_cursor_system = false;
