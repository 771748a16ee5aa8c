// Fireworks over the city: the rocket's life (wait, rise along its effect,
// burst into the map's node pool, gone with its burst), the castle's volley
// of thirty rockets after a castle upgrade, and the festival's celebration:
// rockets from fixed launch points, kites and ribbons across the sky, each
// at its own random intervals, until the player leaves for the next level.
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

// One frame of a rocket in the air: a rising one bursts when its effect has
// ended (an effect that is missing has ended); a bursting one is done once
// its burst has left the pool, asked after the burst is in it, so a burst
// that could not be made is gone at once. True in the frame it bursts.
bool StepFlyingRocket(RocketState& state, bool effectEnded, const std::function<void()>& burst,
                      const std::function<bool()>& burstGone);

// One frame of a volley rocket. A waiting rocket counts its pause (it rises
// once waited > pause); a rising one bursts when its effect has ended (an
// effect that is missing has ended); a bursting one is done once its burst
// has left the pool, asked after the burst is in it (a burst that could not
// be made is gone at once). burstGone is asked only for a bursting rocket.
RocketFrame StepVolleyRocket(RocketState& state, int& waited, int pause, int frameMs, bool effectEnded,
                             const std::function<void()>& burst, const std::function<bool()>& burstGone);

// A variant number 1 to n drawn as the content counts them (1 for n of 0 or 1).
int DrawVariant(int n);

// The random wait between two spawns of one kind (ms).
struct SpawnTimer {
    int next = 0;
    int low = 0;
    int high = 0;
    int elapsed = 0;
};

// Sets the range and draws the first wait.
void StartSpawnTimer(SpawnTimer& timer, int low, int high);

// One frame of a spawn timer over its slots: the lowest free slot to fill,
// or -1. Once the wait is passed the timer restarts with a new wait, whether
// a slot is free or not; a held timer stands still.
int SpawnSlot(SpawnTimer& timer, int frameMs, const bool* used, int slots, bool held);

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

class _M_CITY_CELEB {
public:
    static constexpr int kRocketSlots = 30;
    // The city launches from the first ten.
    static constexpr int kCityRockets = 10;
    static constexpr int kKites = 10;

    bool active = false;
    SpawnTimer firework_timer;
    SpawnTimer kite_timer;
    SpawnTimer ribbon_timer;
    bool firework_used[kRocketSlots] = {};
    RocketState firework_state[kRocketSlots] = {};
    p_engine::Fx rocket_fx[kRocketSlots];
    std::shared_ptr<p_engine::ParticleSystemNode> rocket_node[kRocketSlots];
    std::shared_ptr<p_engine::ParticleSystemNode> trail_node[kRocketSlots];
    std::string burst_id[kRocketSlots];
    std::string cloud_id[kRocketSlots];
    int burst_pool_id[kRocketSlots] = {};
    bool kite_used[kKites] = {};
    int kite_pool_id[kKites] = {};
    bool ribbon_used[kKites] = {};
    int ribbon_pool_id[kKites] = {};

    // Reads the three wait ranges of `g_interface.city_celeb` and frees
    // every slot; what is already in the pool ends by itself.
    void Start();
    void Stop() { active = false; }
    // One frame: rockets (none start while the volley runs), kites, ribbons.
    void Update(_NODE_POOL_1000& pool, bool volleyRunning);
    // The rockets in use; bursts, clouds, kites and ribbons are the pool's.
    void Render();
};

}  // namespace game
