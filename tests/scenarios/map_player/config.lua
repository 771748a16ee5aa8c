CONFIG = {
screen_width = 1024;
screen_heigth = 768;
screen_bpp = 32;
fullscreen = 1;
custom_cursor = 1;
sound_volume = 50;
music_volume = 50;
};
