#include "game/city/m_firework.h"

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

std::string Variant(const char* format, int n) { return (boost::format(format) % DrawVariant(n)).str(); }

std::shared_ptr<p_engine::ParticleSystemNode> Particles(const std::string& id, const p_engine::Fx& at) {
    auto node = std::dynamic_pointer_cast<p_engine::ParticleSystemNode>(p_engine::GetTypedNode(id, 3));
    if (node) node->SetPosition(at.GetX(), at.GetY(), true);
    return node;
}

void Follow(const std::shared_ptr<p_engine::ParticleSystemNode>& node, const p_engine::Fx& fx) {
    if (node) node->SetPosition(fx.GetX(), fx.GetY(), false);
}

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
    if (rocket) rocket->Stop(false);
    if (trail) trail->Stop(false);
    *burstPoolId = pool.AddAt(burstId, "", fx.GetX(), fx.GetY());
    pool.AddAt(cloudId, "", fx.GetX(), fx.GetY());
    PlayNumbered("city_celeb_fw_fire_%1%");
}

}  // namespace

RocketFrame StepVolleyRocket(RocketState& state, int& waited, int pause, int frameMs, bool effectEnded,
                             const std::function<void()>& burst, const std::function<bool()>& burstGone) {
    RocketFrame f;
    if (state == kRocketRising && effectEnded) {
        burst();
        state = kRocketBursting;
        f.bursts = true;
    }
    if (state == kRocketBursting) {
        if (burstGone()) state = kRocketDone;
    } else if (state == kRocketWaiting) {
        waited += frameMs;
        if (waited > pause) {
            state = kRocketRising;
            f.rises = true;
        }
    }
    return f;
}

int DrawVariant(int n) { return RandomInt(0, n) + 1; }

void _M_CASTLE_CELEB::Start() {
    active = true;
    slot_count = kRockets;
    for (int i = 0; i < kRockets; ++i) {
        StackValue c = GameConfigState().GetGlobal("g_interface");
        c = c.IsTable() ? c.GetField("castle_celeb") : c;
        if (!c.IsTable()) {
            P_LOG(p_engine::LOG_ERROR, "m_firework",
                  boost::format("table [g_interface.castle_celeb] not found: no castle fireworks"));
            active = false;
            return;
        }
        auto num = [&](const char* key) { return LuaToInt(c.GetField(key)); };
        auto entry = [](const StackValue& t, int k) { return t.IsTable() ? LuaToInt(t.GetIndex(k)) : 0; };
        burst_pool_id[i] = -1;
        firework_state[i] = kRocketWaiting;
        waited[i] = 0;
        const StackValue rect = c.GetField("firework_rect");
        launch_point[i][0] = static_cast<float>(RandomInt(entry(rect, 1), entry(rect, 3)));
        launch_point[i][1] = static_cast<float>(RandomInt(entry(rect, 2), entry(rect, 4)));
        rocket_fx[i].Start(Variant("m_firework_move_%1%", num("firework_num_fx")), launch_point[i][0],
                           launch_point[i][1]);
        rocket_node[i] = Particles(Variant("m_firework_move_%1%", num("firework_num_move_nodes")), rocket_fx[i]);
        trail_node[i] = Particles(Variant("m_firework_trail_%1%", num("firework_num_trail_nodes")), rocket_fx[i]);
        const StackValue pause = c.GetField("firework_pause");
        launch_pause[i] = RandomInt(entry(pause, 1), entry(pause, 2));
        burst_id[i] = Variant("m_firework_expl_%1%", num("firework_num_expl_nodes"));
        cloud_id[i] = Variant("m_firework_cloud_%1%", num("firework_num_cloud_nodes"));
    }
}

void _M_CASTLE_CELEB::Update(_NODE_POOL_1000& pool) {
    if (!active) return;
    const int frameMs = p_engine::GetFrameDeltaMs();
    bool allDone = true;
    for (int i = 0; i < slot_count; ++i) {
        if (firework_state[i] == kRocketRising) {
            rocket_fx[i].Update(-1);
            Follow(rocket_node[i], rocket_fx[i]);
            Follow(trail_node[i], rocket_fx[i]);
        }
        const RocketFrame f = StepVolleyRocket(
            firework_state[i], waited[i], launch_pause[i], frameMs, rocket_fx[i].IsFinished(),
            [&] { Burst(rocket_fx[i], rocket_node[i], trail_node[i], burst_id[i], cloud_id[i], pool, &burst_pool_id[i]); },
            [&] { return pool.IsGone(burst_pool_id[i]); });
        if (f.rises) PlayNumbered("city_celeb_fw_trail_%1%");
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

}  // namespace game
