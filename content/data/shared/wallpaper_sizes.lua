-- The sizes each opened hero's scene is drawn at for the desktop wallpaper,
-- in the picture's 6:5 shape: the full height of a 1920 x 1080 and of a
-- 3840 x 2160 desktop. The smallest that covers the picture fitted to the
-- desktop is scaled to it (the largest for a larger desktop; the 720 x 600
-- picture itself for a small one). Read by the art list and by the hero
-- wall.
return { { 1296, 1080 }, { 2592, 2160 } }
