/*
 * Animates the city's fireworks, kites and ribbons. StepFlyingRocket and StepVolleyRocket move a
 * rocket from waiting through rising and bursting to done, and SpawnSlot turns a random timer into
 * a free slot; both celebration classes call them each frame with lambdas that put the burst into
 * the node pool and ask whether it has left. A rocket's effect and its rocket and trail particles
 * stay with the celebration, which moves and draws them, while bursts, clouds, kites and ribbons
 * go to the pool. A missing g_interface table leaves a celebration inactive.
 */
#include "game/city/m_firework.h"

#include <algorithm>
#include <iterator>

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "game/shell/game_config.h"
#include "game/shell/game_time.h"
#include "game/shell/lua_text.h"
#include "game/shell/node_pool.h"

namespace game {

namespace {

using p_engine::Lua::StackValue;

// Formats an id with a drawn variant, e.g. "m_firework_expl_%1%" with a draw of 2 becomes
// m_firework_expl_2.
std::string Variant(const char* format, int n) { return (boost::format(format) % DrawVariant(n)).str(); }

std::shared_ptr<p_engine::ParticleSystemNode> Particles(const std::string& id, const p_engine::Fx& at) {
    // A missing node, or one that is not a particle system, gives a null pointer; Follow, Draw and
    // Burst all check for it.
    auto node = std::dynamic_pointer_cast<p_engine::ParticleSystemNode>(p_engine::GetTypedNode(id, 3));
    if (node) node->SetPosition(at.GetX(), at.GetY(), true);
    return node;
}

void Follow(const std::shared_ptr<p_engine::ParticleSystemNode>& node, const p_engine::Fx& fx) {
    if (node) node->SetPosition(fx.GetX(), fx.GetY(), false);
}

// A rising rocket's frame: its effect moves on, the rocket and its trail follow.
void Fly(p_engine::Fx& fx, const std::shared_ptr<p_engine::ParticleSystemNode>& rocket,
         const std::shared_ptr<p_engine::ParticleSystemNode>& trail) {
    fx.Update(-1);
    Follow(rocket, fx);
    Follow(trail, fx);
}

// A table of `g_interface`; nil (said once here) when it is missing.
StackValue Tunables(const char* name, const char* without) {
    StackValue c = GameConfigState().GetGlobal("g_interface");
    // When g_interface itself is not a table, c keeps that non-table value, so one check below
    // covers a missing global and a missing field.
    c = c.IsTable() ? c.GetField(name) : c;
    // Logs at every call that finds the table missing, so callers read it once per Start or per
    // spawn.
    if (!c.IsTable())
        P_LOG(p_engine::LOG_ERROR, "m_firework",
              boost::format("table [g_interface.%1%] not found: %2%") % name % without);
    return c;
}

// A missing range table reads as 0, so both RandomInt bounds become 0.
int Entry(const StackValue& t, int k) { return t.IsTable() ? LuaToInt(t.GetIndex(k)) : 0; }
int Number(const StackValue& t, const char* key) { return LuaToInt(t.GetField(key)); }

void Draw(const std::shared_ptr<p_engine::ParticleSystemNode>& node) {
    if (node) p_engine::UpdateAndRenderNode(node);
}

void PlayNumbered(const char* format) {
    p_engine::PlaySound((boost::format(format) % RandomInt(1, 4)).str(), -1000);
}

// The rising step both fireworks share: the rocket follows its effect and,
// once it has ended, leaves its burst and its cloud in the pool.
void Burst(p_engine::Fx& fx, const std::shared_ptr<p_engine::ParticleSystemNode>& rocket,
           const std::shared_ptr<p_engine::ParticleSystemNode>& trail, const std::string& burstId,
           const std::string& cloudId, _NODE_POOL_1000& pool, int* burstPoolId) {
    // The stopped particles stay with the rocket and are still drawn by Render while the burst
    // plays.
    if (rocket) rocket->Stop(false);
    if (trail) trail->Stop(false);
    *burstPoolId = pool.AddAt(burstId, "", fx.GetX(), fx.GetY());
    pool.AddAt(cloudId, "", fx.GetX(), fx.GetY());
    PlayNumbered("city_celeb_fw_fire_%1%");
}

}  // namespace

bool StepFlyingRocket(RocketState& state, bool effectEnded, const std::function<void()>& burst,
                      const std::function<bool()>& burstGone) {
    bool burstNow = false;
    // Both checks run in one call, so a burst the pool reports gone at once takes the rocket from
    // rising to done in a single frame.
    if (state == kRocketRising && effectEnded) {
        burst();
        state = kRocketBursting;
        burstNow = true;
    }
    if (state == kRocketBursting && burstGone()) state = kRocketDone;
    return burstNow;
}

RocketFrame StepVolleyRocket(RocketState& state, int& waited, int pause, int frameMs, bool effectEnded,
                             const std::function<void()>& burst, const std::function<bool()>& burstGone) {
    RocketFrame f;
    if (state == kRocketWaiting) {
        waited += frameMs;
        // Strictly greater: with a pause of 300 and 16 ms frames, waited reaches 304 on the 19th
        // frame and the rocket rises.
        if (waited > pause) {
            state = kRocketRising;
            f.rises = true;
        }
        // Returns before the flight step, so a rocket that just rose is not checked for an ended
        // effect until the next frame.
        return f;
    }
    f.bursts = StepFlyingRocket(state, effectEnded, burst, burstGone);
    return f;
}

// Adds one so the draw matches the content's variant numbering, which starts at 1.
int DrawVariant(int n) { return RandomInt(0, n) + 1; }

void StartSpawnTimer(SpawnTimer& timer, int low, int high) {
    timer.low = low;
    timer.high = high;
    timer.next = RandomInt(low, high);
    timer.elapsed = 0;
}

int SpawnSlot(SpawnTimer& timer, int frameMs, const bool* used, int slots, bool held) {
    // A held timer neither counts nor restarts, so it resumes with the wait it had.
    if (held) return -1;
    timer.elapsed += frameMs;
    // Example: next 500 with 16 ms frames spawns on the 32nd frame, at elapsed 512.
    if (timer.elapsed <= timer.next) return -1;
    timer.next = RandomInt(timer.low, timer.high);
    timer.elapsed = 0;
    // Lowest free index first; when every slot is used this spawn is lost, because the timer has
    // already restarted.
    for (int i = 0; i < slots; ++i)
        if (!used[i]) return i;
    return -1;
}

void _M_CASTLE_CELEB::Start() {
    active = true;
    slot_count = kRockets;
    for (int i = 0; i < kRockets; ++i) {
        // Read again for each rocket; a missing table fails on the first one, so the volley stays
        // inactive with a single error line.
        const StackValue c = Tunables("castle_celeb", "no castle fireworks");
        if (!c.IsTable()) {
            active = false;
            return;
        }
        burst_pool_id[i] = -1;
        firework_state[i] = kRocketWaiting;
        waited[i] = 0;
        const StackValue rect = c.GetField("firework_rect");
        // firework_rect holds {x1, y1, x2, y2}: entries 1 and 3 bound the launch point's x,
        // entries 2 and 4 its y.
        launch_point[i][0] = static_cast<float>(RandomInt(Entry(rect, 1), Entry(rect, 3)));
        launch_point[i][1] = static_cast<float>(RandomInt(Entry(rect, 2), Entry(rect, 4)));
        // The effect's variant and the particle nodes' variants are drawn separately, each from
        // its own count.
        rocket_fx[i].Start(Variant("m_firework_move_%1%", Number(c, "firework_num_fx")), launch_point[i][0],
                           launch_point[i][1]);
        rocket_node[i] = Particles(Variant("m_firework_move_%1%", Number(c, "firework_num_move_nodes")), rocket_fx[i]);
        trail_node[i] = Particles(Variant("m_firework_trail_%1%", Number(c, "firework_num_trail_nodes")), rocket_fx[i]);
        const StackValue pause = c.GetField("firework_pause");
        // Each rocket waits its own random pause, so the volley goes up over time rather than all
        // at once.
        launch_pause[i] = RandomInt(Entry(pause, 1), Entry(pause, 2));
        burst_id[i] = Variant("m_firework_expl_%1%", Number(c, "firework_num_expl_nodes"));
        cloud_id[i] = Variant("m_firework_cloud_%1%", Number(c, "firework_num_cloud_nodes"));
    }
}

void _M_CASTLE_CELEB::Update(_NODE_POOL_1000& pool) {
    if (!active) return;
    const int frameMs = p_engine::GetFrameDeltaMs();
    bool allDone = true;
    for (int i = 0; i < slot_count; ++i) {
        // Flies before stepping, so in the frame a rocket turns from waiting to rising it does not
        // move yet.
        if (firework_state[i] == kRocketRising) Fly(rocket_fx[i], rocket_node[i], trail_node[i]);
        const RocketFrame f = StepVolleyRocket(
            firework_state[i], waited[i], launch_pause[i], frameMs, rocket_fx[i].IsFinished(),
            [&] { Burst(rocket_fx[i], rocket_node[i], trail_node[i], burst_id[i], cloud_id[i], pool, &burst_pool_id[i]); },
            [&] { return pool.IsGone(burst_pool_id[i]); });
        if (f.rises) PlayNumbered("city_celeb_fw_trail_%1%");
        // The volley ends, and stops drawing, only when all slot_count rockets are done.
        allDone = allDone && firework_state[i] == kRocketDone;
    }
    if (allDone) active = false;
}

void _M_CASTLE_CELEB::Render() {
    if (!active) return;
    for (int i = 0; i < slot_count; ++i) {
        if (firework_state[i] == kRocketWaiting) continue;
        Draw(rocket_node[i]);
        Draw(trail_node[i]);
    }
}

void _M_CITY_CELEB::Start() {
    const StackValue c = Tunables("city_celeb", "no celebration");
    if (!c.IsTable()) {
        active = false;
        return;
    }
    active = true;
    const StackValue fw = c.GetField("firework_time");
    // Each range is a pair {low, high} in ms; a missing pair gives 0 and 0.
    StartSpawnTimer(firework_timer, Entry(fw, 1), Entry(fw, 2));
    const StackValue kite = c.GetField("kite_time");
    StartSpawnTimer(kite_timer, Entry(kite, 1), Entry(kite, 2));
    const StackValue ribbon = c.GetField("ribbon_time");
    StartSpawnTimer(ribbon_timer, Entry(ribbon, 1), Entry(ribbon, 2));
    std::fill(std::begin(firework_used), std::end(firework_used), false);
    std::fill(std::begin(kite_used), std::end(kite_used), false);
    std::fill(std::begin(ribbon_used), std::end(ribbon_used), false);
}

namespace {

// A rocket from one of the launch points: its effect, its rocket and trail
// particles, and what it will burst into, drawn in this order.
void LaunchCityRocket(_M_CITY_CELEB& celeb, int i, const StackValue& c) {
    // Tunables has already logged the missing table; the slot stays free.
    if (!c.IsTable()) return;
    celeb.firework_used[i] = true;
    celeb.burst_pool_id[i] = -1;
    // City rockets skip the waiting state and rise from the frame they launch.
    celeb.firework_state[i] = kRocketRising;
    const StackValue pos = c.GetField("firework_pos");
    // firework_pos lists {x, y} launch points; the draw bounded by firework_num_pos is turned into
    // a 1-based Lua index.
    const StackValue point = pos.IsTable() ? pos.GetIndex(RandomInt(0, Number(c, "firework_num_pos")) + 1) : pos;
    const float x = static_cast<float>(Entry(point, 1));
    const float y = static_cast<float>(Entry(point, 2));
    celeb.rocket_fx[i].Start(Variant("m_firework_move_%1%", Number(c, "firework_num_fx")), x, y);
    celeb.rocket_node[i] =
        Particles(Variant("m_firework_move_%1%", Number(c, "firework_num_move_nodes")), celeb.rocket_fx[i]);
    celeb.trail_node[i] =
        Particles(Variant("m_firework_trail_%1%", Number(c, "firework_num_trail_nodes")), celeb.rocket_fx[i]);
    celeb.burst_id[i] = Variant("m_firework_expl_%1%", Number(c, "firework_num_expl_nodes"));
    celeb.cloud_id[i] = Variant("m_firework_cloud_%1%", Number(c, "firework_num_cloud_nodes"));
    PlayNumbered("city_celeb_fw_trail_%1%");
}

// A kite or a ribbon from a point of the first area to one of the second.
int LaunchFlyer(const StackValue& c, const char* rectKey, const char* fxCountKey, const char* nodeFormat,
                const char* nodeCountKey, _NODE_POOL_1000& pool) {
    if (!c.IsTable()) return -1;
    const StackValue rect = c.GetField(rectKey);
    // The rect holds two areas, each {x1, y1, x2, y2}: the flyer starts at a random point of the
    // first and flies to one of the second.
    const StackValue from = rect.IsTable() ? rect.GetIndex(1) : rect;
    const StackValue to = rect.IsTable() ? rect.GetIndex(2) : rect;
    const float x1 = static_cast<float>(RandomInt(Entry(from, 1), Entry(from, 3)));
    const float y1 = static_cast<float>(RandomInt(Entry(from, 2), Entry(from, 4)));
    const float x2 = static_cast<float>(RandomInt(Entry(to, 1), Entry(to, 3)));
    const float y2 = static_cast<float>(RandomInt(Entry(to, 2), Entry(to, 4)));
    const std::string fx = Variant("m_kite_fly_%1%", Number(c, fxCountKey));
    const std::string node = Variant(nodeFormat, Number(c, nodeCountKey));
    // The pool owns the flyer from here; its id lets Release free the slot once it has gone.
    return pool.AddFromTo(node, fx, x1, y1, x2, y2);
}

// Slots whose node has left the pool are free again.
void Release(bool* used, const int* poolId, int slots, const _NODE_POOL_1000& pool) {
    for (int j = 0; j < slots; ++j)
        if (used[j] && pool.IsGone(poolId[j])) used[j] = false;
}

}  // namespace

void _M_CITY_CELEB::Update(_NODE_POOL_1000& pool, bool volleyRunning) {
    if (!active) return;
    // The tunables are read at a spawn only.
    auto c = [] { return Tunables("city_celeb", "nothing launched"); };
    // While the castle volley runs the rocket timer is held, so city rockets wait; kites and
    // ribbons go on.
    int i = SpawnSlot(firework_timer, p_engine::GetFrameDeltaMs(), firework_used, kCityRockets, volleyRunning);
    if (i >= 0) LaunchCityRocket(*this, i, c());
    // Only the first kCityRockets of the kRocketSlots slots are ever used.
    for (i = 0; i < kCityRockets; ++i) {
        if (!firework_used[i]) continue;
        if (firework_state[i] == kRocketRising) Fly(rocket_fx[i], rocket_node[i], trail_node[i]);
        StepFlyingRocket(
            firework_state[i], rocket_fx[i].IsFinished(),
            [&] {
                Burst(rocket_fx[i], rocket_node[i], trail_node[i], burst_id[i], cloud_id[i], pool, &burst_pool_id[i]);
            },
            [&] { return pool.IsGone(burst_pool_id[i]); });
        // The slot is freed in the frame the rocket is done, so Render no longer draws its stopped
        // particles.
        if (firework_state[i] == kRocketDone) firework_used[i] = false;
    }
    const int k = SpawnSlot(kite_timer, p_engine::GetFrameDeltaMs(), kite_used, kKites, false);
    if (k >= 0) {
        kite_used[k] = true;
        kite_pool_id[k] = LaunchFlyer(c(), "kite_rect", "kite_num_fx", "m_kite_%1%", "kite_num_node", pool);
    }
    Release(kite_used, kite_pool_id, kKites, pool);
    // Ribbons use the kite slot count, kKites.
    const int r = SpawnSlot(ribbon_timer, p_engine::GetFrameDeltaMs(), ribbon_used, kKites, false);
    if (r >= 0) {
        ribbon_used[r] = true;
        ribbon_pool_id[r] = LaunchFlyer(c(), "ribbon_rect", "ribbon_num_fx", "m_ribbon_%1%", "ribbon_num_node", pool);
    }
    Release(ribbon_used, ribbon_pool_id, kKites, pool);
}

void _M_CITY_CELEB::Render() {
    if (!active) return;
    for (int i = 0; i < kCityRockets; ++i) {
        if (!firework_used[i]) continue;
        Draw(rocket_node[i]);
        Draw(trail_node[i]);
    }
}

}  // namespace game
