-- A 1024x768 window without vsync, as bench_scene --window opens it.
function love.conf(t)
    t.window.title = "love scene"
    t.window.width = 1024
    t.window.height = 768
    t.window.vsync = 0
    t.modules.audio = false
    t.modules.sound = false
    t.modules.joystick = false
    t.modules.physics = false
end
