-- Sound descriptors: { file, class, loop, volume }.
-- Class 0 is an effect, 1 music played from a sample, 2 a music module;
-- the volume (0 to 100) is scaled by the player's volume of the class.

SOUNDS.button_cover = { "gen\\sounds\\button_cover.wav", 0, false, 60 }
SOUNDS.button_click = { "gen\\sounds\\button_click.wav", 0, false, 80 }

-- Screen transitions.
SOUNDS.trans_cloud_start = { "gen\\sounds\\trans_cloud_start.wav", 0, false, 80 }
SOUNDS.trans_cloud_end = { "gen\\sounds\\trans_cloud_end.wav", 0, false, 80 }

-- Treasures hall: an ambient loop that fades, so it is of the music class.
SOUNDS.treasures_ambient_water_loop = { "gen\\sounds\\treasures_ambient_water_loop.wav", 1, true, 60 }

-- Music.
SOUNDS.music_menu = { "gen\\sounds\\music_menu.wav", 1, true, 90 }
SOUNDS.music_map = { "gen\\sounds\\music_map.wav", 1, true, 90 }
SOUNDS.music_hall = { "gen\\sounds\\music_hall.wav", 1, true, 90 }
SOUNDS.music_hero = { "gen\\sounds\\music_hero.mod", 2, true, 100 }
SOUNDS.music_level_1 = { "gen\\sounds\\music_level_1.wav", 1, true, 90 }
SOUNDS.music_level_2 = { "gen\\sounds\\music_level_2.wav", 1, true, 90 }
SOUNDS.music_level_3 = { "gen\\sounds\\music_level_3.wav", 1, true, 90 }
SOUNDS.music_bonus = { "gen\\sounds\\music_bonus.wav", 1, true, 90 }
