-- Small helpers every engine content file uses to build its tables; loaded
-- first, so the files after it share one copy.

local white = { 255, 255, 255, 255 }

-- Node data at (x, y) with the usual defaults; extra fields override them.
function NodeData(x, y, extra)
    local d = { x = x, y = y, z = 0, angle = 0, hscale = 1, vscale = 1, color = white, layer = 0 }
    for k, v in pairs(extra or {}) do d[k] = v end
    return d
end

-- A step curve from (time, value) pairs: each value holds until the next time.
function StepCurve(...)
    local p, d = { ... }, {}
    for i = 1, #p, 2 do
        d[#d + 1] = p[i]
        d[#d + 1] = p[i + 1]
        d[#d + 1] = p[i + 1]
    end
    return { type = 1, param = 0, data = d }
end

-- A picture node at (x, y); `extra` goes to its node data, `fields` to the node.
function PictureNode(id, image, x, y, extra, fields)
    NODES[id] = { type = 1, id = id, image = image, node_data = NodeData(x, y, extra) }
    for k, v in pairs(fields or {}) do NODES[id][k] = v end
end

-- A text node centred on (x, y); `fields` go to the node.
function TextNode(id, font, x, y, caption, color, fields)
    NODES[id] = { type = 4, id = id, font = font, h_al = 1, v_al = 1, text = caption,
                  node_data = NodeData(x, y, { color = color }) }
    for k, v in pairs(fields or {}) do NODES[id][k] = v end
end

-- A curve that holds one value.
function ConstantCurve(v) return { type = 1, param = 0, data = { 0, v, v } } end

-- Reads gen/art/atlas_<name>.lua, when tools/art made it, into a texture of
-- the given group and one image per picture. A picture is held at its own
-- hot spot when it has one, else at its centre. Options: `prefix` before
-- each image's name, `blend` (default 2, alpha), and `corner(name)` for the
-- pictures held at their top-left corner.
function AtlasPictures(name, group, options)
    local o = options or {}
    local path = "gen/art/atlas_" .. name .. ".lua"
    local file = io.open(path, "r")
    if not file then return end
    file:close()
    dofile(path)
    local sheet = ATLAS and ATLAS[name]
    if not sheet then return end
    local tex = "atlas_" .. name
    TEXTURES[tex] = { file = sheet.file, id = group }
    for pic, r in pairs(sheet.pictures) do
        local id = (o.prefix or "") .. pic
        local hot = { r[5] or r[3] / 2, r[6] or r[4] / 2 }
        if o.corner and o.corner(pic) then hot = { 0, 0 } end
        IMAGES[id] = { name = id, tex = tex, x = r[1], y = r[2], w = r[3], h = r[4], hot_spot = hot,
                       blend_mode = o.blend or 2 }
    end
end
