// Fireworks over the city: the rocket's life (wait, rise along its effect,
// burst into the map's node pool, gone with its burst) and the castle's
// volley of thirty rockets after a castle upgrade.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/p_fx.h"
#include "engine/p_node.h"
#include "engine/p_particle_node.h"

namespace game {

struct _NODE_POOL_1000;

enum RocketState { kRocketWaiting = 0, kRocketRising = 1, kRocketBursting = 2, kRocketDone = 3 };

// What one frame of a rocket asks of its owner.
struct RocketFrame {
    bool rises = false;   // play the launch sound; it moves from the next frame
    bool bursts = false;  // its effect ended: stop its particles, put burst and cloud into the pool
};

// One frame of a volley rocket. A waiting rocket counts its pause (it rises
// once waited > pause); a rising one bursts when its effect has ended (an
// effect that is missing has ended); a bursting one is done once its burst
// has left the pool, asked after the burst is in it (a burst that could not
// be made is gone at once). burstGone is asked only for a bursting rocket.
RocketFrame StepVolleyRocket(RocketState& state, int& waited, int pause, int frameMs, bool effectEnded,
                             const std::function<void()>& burst, const std::function<bool()>& burstGone);

// A variant number 1 to n drawn as the content counts them (1 for n of 0 or 1).
int DrawVariant(int n);

class _M_CASTLE_CELEB {
public:
    static constexpr int kRockets = 30;

    bool active = false;
    int slot_count = 0;
    RocketState firework_state[kRockets] = {};
    float launch_point[kRockets][2] = {};
    p_engine::Fx rocket_fx[kRockets];
    std::shared_ptr<p_engine::ParticleSystemNode> rocket_node[kRockets];
    std::shared_ptr<p_engine::ParticleSystemNode> trail_node[kRockets];
    int launch_pause[kRockets] = {};
    int waited[kRockets] = {};
    std::string burst_id[kRockets];
    std::string cloud_id[kRockets];
    int burst_pool_id[kRockets] = {};

    // Prepares the thirty rockets from `g_interface.castle_celeb`.
    void Start();
    // One frame of every rocket into the pool; the volley ends when every
    // rocket is done.
    void Update(_NODE_POOL_1000& pool);
    // Rising, bursting and done rockets (their stopped particles).
    void Render();
};

}  // namespace game
