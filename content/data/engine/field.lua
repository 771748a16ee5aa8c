-- The game field's pictures: two atlases drawn and packed at build time by
-- tools/art from art/field.lua. The art tool writes where each picture lies
-- (gen/art/atlas_<name>.lua); every picture becomes the image "gf_<name>".
-- "field" is drawn with alpha blending, "field_glow" additively: the
-- elements of a board share one texture and one blend, and so do its glows.

local function atlas_images(atlas, blend)
    local path = "gen/art/atlas_" .. atlas .. ".lua"
    local file = io.open(path, "r")
    if not file then return end
    file:close()
    dofile(path)
    local sheet = ATLAS and ATLAS[atlas]
    if not sheet then return end
    local tex = "atlas_" .. atlas
    TEXTURES[tex] = { file = sheet.file, id = 0 }
    for name, r in pairs(sheet.pictures) do
        local id = "gf_" .. name
        -- A picture is held at its own hot spot when it has one, else at its centre.
        local hot = r[5] and { r[5], r[6] } or { r[3] / 2, r[4] / 2 }
        IMAGES[id] = { name = id, tex = tex, x = r[1], y = r[2], w = r[3], h = r[4], hot_spot = hot,
                       blend_mode = blend }
    end
end

atlas_images("field", 2)
atlas_images("field_glow", 0)
