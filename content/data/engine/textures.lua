-- TEXTURES: texture id -> { file = picture path, id = group }. The pictures
-- under gen\art\ are drawn at build time from the lists in art/.
-- Groups: 0 engine-wide pictures, 1 the scene demo.

local function texture(id, file, group)
    TEXTURES[id] = { file = file, id = group }
end

texture("cursor_arrow", "gen\\art\\cursor_arrow.png", 0)
texture("digits", "gen\\art\\digits.png", 0)
texture("spark", "gen\\art\\demo_spark.png", 0)

texture("demo_background", "gen\\art\\demo_background.png", 1)
texture("demo_panel", "gen\\art\\demo_panel.png", 1)
texture("demo_chips", "gen\\art\\demo_chips.png", 1)
texture("demo_spinner", "gen\\art\\demo_spinner.png", 1)
texture("demo_mesh", "gen\\art\\demo_mesh.png", 1)
