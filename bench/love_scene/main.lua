-- bench_scene --window's scene drawn by LÖVE, for a side-by-side figure on
-- the same display: the same background, the same 64x64 strip of eight
-- frames, the same grid, spin, scale and alpha, one texture, LÖVE's own
-- automatic batching. Prints the main thread's processor time per frame,
-- best of 5 blocks of 60 frames after 20 frames of warm-up, then quits.
--
-- love bench/love_scene <content folder> <sprites>

local WARM_UP, BLOCKS, PER_BLOCK = 20, 5, 60
local background, strip, quads = nil, nil, {}
local sprites = {}
local frame, last, blocks = 0, 0, {}
local count = 1000

-- This thread's user and system time in ms (clock ticks of 10 ms).
local function threadCpuMs()
    local f = io.open("/proc/thread-self/stat", "r")
    local line = f:read("*l")
    f:close()
    local rest = line:sub(line:find(")", 1, true) + 2)
    local fields = {}
    for w in rest:gmatch("%S+") do fields[#fields + 1] = w end
    -- utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
    return (tonumber(fields[12]) + tonumber(fields[13])) * 10
end

local function image(path)
    local f = assert(io.open(path, "rb"))
    local bytes = f:read("*a")
    f:close()
    local data = love.filesystem.newFileData(bytes, path)
    local img = love.graphics.newImage(love.image.newImageData(data))
    img:setFilter("linear", "linear")
    return img
end

function love.load(args)
    local content = args[1] or "content"
    count = tonumber(args[2]) or count
    background = image(content .. "/gen/art/demo_background.png")
    strip = image(content .. "/gen/art/demo_spinner.png")
    for i = 0, 7 do
        quads[i] = love.graphics.newQuad((i % 4) * 64, math.floor(i / 4) * 64, 64, 64, strip:getDimensions())
    end
    local columns = 1
    while columns * columns * 3 < count * 4 do columns = columns + 1 end
    local rows = math.floor((count + columns - 1) / columns)
    for i = 0, count - 1 do
        sprites[i + 1] = {
            x = 16 + (i % columns) * 992 / columns,
            y = 24 + math.floor(i / columns) * 720 / rows,
            t = ((i * 37) % 640) * 0.08,
            speed = 60 + (i % 61),
        }
    end
    last = threadCpuMs()
end

function love.update(dt)
    for _, s in ipairs(sprites) do s.t = s.t + dt end
end

function love.draw()
    love.graphics.setColor(1, 1, 1, 1)
    love.graphics.draw(background, 0, 0)
    for _, s in ipairs(sprites) do
        local scale = 0.35 + 0.05 * math.sin(s.t * 2 * math.pi / 1.5)
        local alpha = (197.5 + 57.5 * math.cos(s.t * 2 * math.pi / 2.0)) / 255
        love.graphics.setColor(1, 1, 1, alpha)
        love.graphics.draw(strip, quads[math.floor(s.t / 0.08) % 8], s.x, s.y, math.rad(s.t * s.speed), scale, scale, 32, 32)
    end
    local now = threadCpuMs()
    if frame > WARM_UP then
        local b = math.floor((frame - WARM_UP - 1) / PER_BLOCK) + 1
        if b <= BLOCKS then blocks[b] = (blocks[b] or 0) + now - last end
    end
    last = now
    frame = frame + 1
    if frame > WARM_UP + BLOCKS * PER_BLOCK + 1 then
        local best = math.huge
        for _, v in ipairs(blocks) do best = math.min(best, v) end
        print(string.format("love scene window: %.3f ms main-thread CPU per frame at %d sprites", best / PER_BLOCK, count))
        love.event.quit()
    end
end
