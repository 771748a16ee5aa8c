-- Fireworks over the city: rockets (a particle head and its trail) that
-- climb along their effect, then a burst of coloured stars and a puff of
-- smoke left in the city's node pool. Presets from particles/firework_*.lua.

local white = { 255, 255, 255, 255 }
local function data()
    return { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, color = white, layer = 0 }
end
-- A particle node on a preset. A burst or a cloud ends by itself: its
-- emitter stops, and the node dies with its last particle.
local function particles(id, preset, ends)
    NODES[id] = {
        type = 3, id = id, image = "spark", ps_file = "gen\\particles\\" .. preset .. ".psi",
        move_particles = false, die_with_ps_stop = ends, live_until_all_particles_die = ends,
        emiter_affected_ndata = false, pause_before_fire = 0, node_data = data(),
    }
end

particles("m_firework_move_1", "firework_rocket", false)
particles("m_firework_trail_1", "firework_trail", false)
for n = 1, 4 do particles("m_firework_expl_" .. n, "firework_burst_" .. n, true) end
particles("m_firework_cloud_1", "firework_cloud", true)

-- The climb: up with a little sway, slowing towards the top.
local function climb(id, ms, lean)
    FX[id] = {
        stopflags = 1, lifetime = ms,
        motion = { type = 2, data = { type = 1, param = 0, data = { 0, -90 + lean, -90 + lean, ms, -90 - lean, -90 - lean } } },
        velocity = { type = 1, param = 0, data = { 0, 420, 420, ms, 120, 120 } },
    }
end
climb("m_firework_move_1", 1100, 6)
climb("m_firework_move_2", 1300, -8)
climb("m_firework_move_3", 900, 3)
