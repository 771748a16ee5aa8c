/*
 * Draws the city's income after a won level and shows it in staged rows. ComputeResult reads the
 * supply levels from _M_MAP::power and the chapter's gold ranges from the Lua table a33_mapresult.
 * It then draws one profit per kind and books the total into the profile. Open builds the window
 * from that stored income. Update advances a Staging so the title, the three rows and the OK row
 * come up one by one, each after its block_time delay. Once all are up, Escape or a click calls
 * Close. After vanish_time Update returns to the map, closes this window and opens _A39_NEWMAN.
 */
#include "game/windows/city/a33_mapresult.h"

#include <algorithm>
#include <cstdlib>

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_gui_button.h"
#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "game/city/m_map.h"
#include "game/city/m_power.h"
#include "game/shell/game_config.h"
#include "game/shell/game_time.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/lua_text.h"
#include "game/shell/node_pool.h"
#include "game/shell/profile.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a39_newman.h"
#include "game/windows/city/a3_map.h"

namespace game {
namespace _A33_MAPRESULT {
namespace {
constexpr int kWindowId = window_id::kMapResult;
// Open resets the effect pool to this layer, and the rows' appear effects are added to that pool.
constexpr int kEffectLayer = 70;
// Index of `stat_gold` in the profile's statistics.
constexpr int kStatGold = 4;
// The order sets the kind index k used in levels, row, Income::profit and the Lua key names.
const char* const kKindNames[kKinds] = {"food", "defence", "culture"};
const char* const kSource = "a33_mapresult";

using p_engine::NodePtr;
using p_engine::Lua::StackValue;

// One static instance, g, carries the income from ComputeResult to Build and the staging and
// closing state between Control, Update and Render.
struct Window {
    int levels[kKinds] = {0, 0, 0};
    Income income;
    NodePtr back, title, buttonMain;
    NodePtr row[kKinds];
    Staging staging;
    bool closing = false;
    int vanishTime = 0, vanishElapsed = 0;
    bool firstFrame = false;
};
Window g;
// A function-local static, created on first use, so every caller shares one pool.
_NODE_POOL_1000& Pool() {
    static _NODE_POOL_1000 pool;
    return pool;
}

// An id with no node falls back to the node "empty", so a missing asset gives a blank element.
NodePtr Node(const std::string& id) {
    NodePtr node = p_engine::GetNode(id);
    return node ? node : p_engine::GetNode("empty");
}

void StartFx(const NodePtr& node, const std::string& fx) {
    if (node) node->StartFx(fx);
}

void Show(const NodePtr& node, bool visible) {
    if (node) node->SetVisible(visible);
}

void Build() {
    g.back = Node("a33_back");
    g.title = Node("a33_title_main");
    g.buttonMain = Node("a33_button_main");
    for (int k = 0; k < kKinds; ++k) {
        // The level picks the row picture, 1-based: a level of 7 is held to 4 and gives
        // a33_food_main_5.
        const int level = std::clamp(g.levels[k], 0, kLevels - 1);
        g.row[k] = Node((boost::format("a33_%1%_main_%2%") % kKindNames[k] % (level + 1)).str());
        const int profit = g.income.profit[k];
        // A profit of zero counts as a gain and uses the "inc" text node.
        const char* sign = profit < 0 ? "dec" : "inc";
        auto amount = GetTextNode((boost::format("nt_a33_%1%_gold_%2%") % kKindNames[k] % sign).str());
        // Every row gets the minus backing, but it stays visible only for a loss.
        NodePtr minusBack = Node("a33_gold_minus_back");
        g.row[k]->AddChild(minusBack, false);
        if (profit < 0) {
            StartFx(amount, "a33_gold_minus_text");
        } else {
            minusBack->SetVisible(false);
        }
        if (amount) {
            amount->SetText(AmountText(profit));
            g.row[k]->AddChild(amount, false);
        }
    }
    Show(g.title, false);
    // Everything but the back is hidden until ComeUp shows it in its stage.
    for (const NodePtr& row : g.row) Show(row, false);
    // The OK row is only a picture: the window's control step closes it.
    if (auto ok = GetButton("a33_ok")) {
        ok->SetOnClick([](p_engine::Gui::Button*) { OnOk(); });
        g.buttonMain->AddChild(ok, false);
    }
    Show(g.buttonMain, false);
    // Reset so that, without the config table, every delay is 0; vanishTime then keeps its last
    // value.
    g.staging = Staging();
    g.closing = false;
    if (auto t = GameConfigState().GetGlobal("a33_mapresult"); t.IsTable()) {
        StackValue times = t.GetField("block_time");
        for (int s = 0; s < kStages; ++s)
            g.staging.delay[s] = times.IsTable() ? std::max(0, LuaToInt(times.GetIndex(s + 1))) : 0;
        g.vanishTime = std::max(0, LuaToInt(t.GetField("vanish_time")));
    }
}

// Stage 0 is the title, stages 1 to 3 are the rows in kind order, and any later stage is the OK
// row.
void ComeUp(int stage) {
    if (stage == 0) {
        Show(g.title, true);
        StartFx(g.title, "a33_title_app");
    } else if (stage <= kKinds) {
        const char* kind = kKindNames[stage - 1];
        Show(g.row[stage - 1], true);
        StartFx(g.row[stage - 1], (boost::format("a33_%1%_app") % kind).str());
        p_engine::PlaySound("mapresult_block_app", -1000);
        Pool().AddSimple((boost::format("a33_%1%_app") % kind).str(), "");
    } else {
        Show(g.buttonMain, true);
        StartFx(g.buttonMain, "a33_ok_app");
    }
}

void Draw(const NodePtr& node) {
    if (node) p_engine::UpdateAndRenderNode(node);
}
}  // namespace

bool ReadIncomeTable(const StackValue& mapresult, int chapter, IncomeTable* table) {
    // The chapter is 0-based, so chapter 0 reads "chapter_1_res_n".
    const std::string name = (boost::format("chapter_%1%_res_n") % (chapter + 1)).str();
    try {
        // A non-table argument is tested itself, fails the check below and gives false.
        StackValue t = mapresult.IsTable() ? mapresult.GetField(name) : mapresult;
        if (!t.IsTable()) {
            P_LOG(p_engine::LOG_ERROR, kSource, boost::format("table [a33_mapresult.%1%] not found: no income") % name);
            return false;
        }
        for (int k = 0; k < kKinds; ++k) {
            const std::string key = std::string(kKindNames[k]) + "_n_gold";
            StackValue pairs = t.GetField(key);
            for (int l = 0; l < kLevels; ++l) {
                // When the kind's list is not a table, the check below fails on its first entry
                // and reports index [1].
                StackValue pair = pairs.IsTable() ? pairs.GetIndex(l + 1) : pairs;
                if (!pair.IsTable() || pair.Length() < 2) {
                    P_LOG(p_engine::LOG_ERROR, kSource,
                          boost::format("a33_mapresult.%1%.%2%[%3%] is not a pair {low, high}: no income") % name %
                              key % (l + 1));
                    return false;
                }
                // Low and high are stored as read, with no check of their order. On a later
                // failure the table stays partly filled, so callers must check the return value.
                table->range[k][l] = {LuaToInt(pair.GetIndex(1)), LuaToInt(pair.GetIndex(2))};
            }
        }
    } catch (const p_engine::Lua::Error& e) {
        // A Lua error while reading counts the same as a missing table: one log line and false.
        P_LOG(p_engine::LOG_ERROR, kSource, boost::format("a33_mapresult.%1% not read: %2%") % name % e.what());
        return false;
    }
    return true;
}

Income DrawIncome(const IncomeTable& table, const int levels[kKinds], const std::function<int(int, int)>& randomInt) {
    Income income;
    for (int k = 0; k < kKinds; ++k) {
        // Levels are held to 0..4 before indexing: levels {2, -1, 9} use columns 2, 0 and 4.
        const GoldRange& r = table.range[k][std::clamp(levels[k], 0, kLevels - 1)];
        income.profit[k] = randomInt(r.low, r.high);
    }
    return income;
}

int GoldAfter(int gold, int income) {
    // The sum is taken in 64 bits, so it cannot overflow before the clamp. Gold 100 with income
    // -250 gives 0, and 2147483600 plus 100 gives 2147483647.
    const long long after = static_cast<long long>(gold) + income;
    return static_cast<int>(std::clamp<long long>(after, 0, 2147483647LL));
}

std::string AmountText(int profit) {
    if (profit > 0) return "+" + std::to_string(profit);
    // Negated in 64 bits, so the lowest int prints as "-2147483648".
    if (profit < 0) return "-" + std::to_string(-static_cast<long long>(profit));
    return "0";
}

// At most one stage per call, and only once elapsed passes the delay: the test is strict. Example:
// delays {0, 300, ...} with 16 ms frames. The first frame gives stage 0, since 16 > 0. Stage 1
// then waits 19 frames, until elapsed is 304.
int Staging::Advance(int frameMs) {
    if (stage >= kStages) return -1;
    elapsed += frameMs;
    if (elapsed <= delay[stage]) return -1;
    elapsed = 0;
    return stage++;
}

void ComputeResult() {
    // Without is_mapresult nothing changes: the levels and income of the last run stay for Open to
    // show.
    if (!GameConfig().is_mapresult) return;
    // Takes the food, defence and culture levels as three consecutive power entries starting at
    // kPowerLevelFood.
    for (int k = 0; k < kKinds; ++k) g.levels[k] = _M_MAP::power[kPowerLevelFood + k];
    // A broken table pays nothing; the window then shows no income.
    g.income = Income();
    IncomeTable table;
    // On a broken table the profile is left as it was and the zero income stays for the window.
    if (!ReadIncomeTable(GameConfigState().GetGlobal("a33_mapresult"), Profile().chapter, &table)) return;
    g.income = DrawIncome(table, g.levels, RandomInt);
    _PROFILE& p = Profile();
    const int before = p.gold;
    p.gold = GoldAfter(p.gold, g.income.Sum());
    // The statistic counts what the purse really gained or lost.
    p.stat[kStatGold] = GoldAfter(p.stat[kStatGold], p.gold - before);
    GameLog((boost::format("========== A33 MAP RESULT: food profit = %1%, defence profit = %2%, culture profit = "
                           "%3% ==========") %
             g.income.profit[0] % g.income.profit[1] % g.income.profit[2])
                .str());
}

void Open() {
    // The window is opened before Build, so the nodes are made with it registered as open.
    OpenWindow(kWindowId);
    Build();
    p_engine::SelectCursor("cursor_menu");
    // Control skips the first frame, so input on the opening frame neither skips the staging nor
    // closes the window.
    g.firstFrame = true;
    _M_MAP::DisableInput();
    Pool().Reset(kEffectLayer);
    p_engine::PlayMusic("music_map", -1000, -1000);
}

// Only the vanish effects start here; the window really closes in Update once vanishTime has run
// out.
void Close() {
    StartFx(g.title, "a33_title_dis");
    for (int k = 0; k < kKinds; ++k) StartFx(g.row[k], (boost::format("a33_%1%_dis") % kKindNames[k]).str());
    StartFx(g.buttonMain, "a33_ok_dis");
    g.closing = true;
    g.vanishElapsed = 0;
}

void OnOk() { Close(); }

bool Control() {
    if (g.closing) return true;
    if (g.firstFrame) {
        g.firstFrame = false;
        return true;
    }
    // While staging, a left click sets every delay to 0. The remaining stages then come up one per
    // frame, because Advance yields at most one.
    if (g.staging.stage < kStages) {
        if (_KEY_MOUSE_LEFT.IsReleased())
            for (int& d : g.staging.delay) d = 0;
        return true;
    }
    if (_KEY_ESCAPE.IsReleased() || _KEY_MOUSE_LEFT.IsReleased()) Close();
    return true;
}

bool Update() {
    const int frameMs = p_engine::GetFrameDeltaMs();
    if (g.closing) {
        g.vanishElapsed += frameMs;
        // The test is strict, so even a vanishTime of 0 needs one frame with a positive delta.
        if (g.vanishElapsed > g.vanishTime) {
            g.closing = false;
            // The map opens before this window closes and the city's input is turned back on. Pool
            // effects are removed before _A39_NEWMAN opens.
            _A3_MAP::Open();
            CloseWindow(kWindowId);
            _M_MAP::EnableInput();
            Pool().RemoveAll();
            _A39_NEWMAN::Open();
        }
        return true;
    }
    const int stage = g.staging.Advance(frameMs);
    if (stage >= 0) ComeUp(stage);
    return true;
}

// Drawn in this order: back, OK row, title, rows, then the pooled effects.
bool Render() {
    Draw(g.back);
    Draw(g.buttonMain);
    Draw(g.title);
    for (const NodePtr& row : g.row) Draw(row);
    Pool().Update();
    return true;
}

const Income& LastIncome() { return g.income; }
int Stage() { return g.staging.stage; }
bool Closing() { return g.closing; }

}  // namespace _A33_MAPRESULT

namespace {
const WindowRegistration kRegistration(33, {_A33_MAPRESULT::Control, _A33_MAPRESULT::Update, _A33_MAPRESULT::Render,
                                            _A33_MAPRESULT::Open, _A33_MAPRESULT::Close});
}  // namespace

}  // namespace game
