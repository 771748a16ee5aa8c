/*
 * Draws the hero wall's six frame pieces and, over them, the name of the hero in the selected
 * slot. Open looks up the frame nodes and the name text node and marks the frame as shown. Render
 * draws nothing until Open has run. SetHero only rewrites the text of the node that Open found,
 * choosing between the hero's name and the closed-slot text.
 */
#include "game/wall/w_back.h"

#include <memory>
#include <string>

#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_text_node.h"
#include "game/shell/hero_ids.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/typed_lookups.h"
#include "game/wall/w_tube_hero.h"

namespace game {
namespace _W_BACK {
namespace {
// In drawing order; the name goes over the frame.
const char* const kFrame[] = {"w_back_left", "w_back_right", "w_back_up_2", "w_back_up_1", "w_back_down_2",
                              "w_back_down_1"};

bool g_shown = false;
p_engine::NodePtr g_frame[6];
std::shared_ptr<p_engine::TextNode> g_name;

// texts.hero_names.num_b, a list in hero-index order (entry 1 is hero 0).
std::string HeroName(int slot) {
    p_engine::Lua::State* lua = p_engine::Lua::GetEngineLuaState();
    // Each missing level of the lookup falls back to the indexed hero name: no engine Lua state, a
    // non-table texts, or a non-table hero_names or num_b.
    if (!lua) return HeroNameByIndex(slot + 1);
    p_engine::Lua::StackValue names = lua->GetGlobal("texts");
    for (const char* key : {"hero_names", "num_b"}) {
        if (!names.IsTable()) return HeroNameByIndex(slot + 1);
        names = names.GetField(key);
    }
    return names.IsTable() ? LuaToText(names.GetIndex(slot + 2)) : HeroNameByIndex(slot + 1);
}
}  // namespace

void Open() {
    g_shown = true;
    for (int i = 0; i < 6; ++i) g_frame[i] = p_engine::GetNode(kFrame[i]);
    g_name = GetTextNode("nt_w_back_hero_name");
}

void Render() {
    if (!g_shown) return;
    for (const auto& n : g_frame)
        if (n) p_engine::UpdateAndRenderNode(n);
    if (g_name) p_engine::UpdateAndRenderNode(g_name);
}

void SetHero(int slot) {
    if (slot < 0 || slot >= kHeroCount) return;
    // A medal still pending on this same slot keeps the closed-slot text, even when the profile
    // already marks the slot as open (non-zero).
    const bool pendingHere = _W_TUBE_HERO::pendingMedal && _W_TUBE_HERO::pendingSlot == slot;
    const std::string text = Profile().heroinfo_state[slot] != 0 && !pendingHere
                                 ? HeroName(slot)
                                 : EngineText("a21_wall", "tube_hero_slot_close_name");
    if (g_name) g_name->SetText(text);
}

}  // namespace _W_BACK
}  // namespace game
