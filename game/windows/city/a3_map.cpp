/*
 * Runs the city map interface, which has two modes. Main mode shows the view, menu, up and info
 * panels; buy mode shows the shop, gold and buy panels with one buy place per build slot. OnBuild
 * and OnBack set switching and slide the current panels out. While switching is set, Update calls
 * CompleteSwitch, which waits for the outgoing panel's effect, flips mode and slides the other set
 * in. All display state lives in the one State from S() and in g_places. SetChangeTextAnim, called
 * after new men or a purchase, makes TickChangeTexts count the shown values toward the real ones.
 * Control works through a chain of gates in a fixed order: pop-ups, the new-men lock, the purchase
 * lock, the add-build timer and trophy notices, then hover and buttons. Open must run first, since
 * it reads the config and builds every node.
 */
#include "game/windows/city/a3_map.h"

#include <algorithm>
#include <boost/format.hpp>
#include <string>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_fx.h"
#include "engine/p_gui_button.h"
#include "engine/p_image_node.h"
#include "engine/p_input.h"
#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "engine/p_scene_manager.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "engine/p_texture.h"
#include "game/city/m_build.h"
#include "game/city/m_map.h"
#include "game/city/m_messages.h"
#include "game/shell/cover_node.h"
#include "game/shell/game_config.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/intersects.h"
#include "game/shell/key_bindings.h"
#include "game/shell/lua_text.h"
#include "game/shell/node_pool.h"
#include "game/shell/profile.h"
#include "game/shell/stand_in.h"
#include "game/shell/transition.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a38_festival.h"
#include "game/windows/city/a41_mappopup.h"
#include "game/windows/city/a3_map_config.h"
#include "game/windows/city/a3_map_rules.h"
#include "game/windows/city/a43_maphelp.h"
#include "game/windows/city/a45_status.h"
#include "game/windows/front/a11_message.h"
#include "game/windows/front/a25_trophies.h"
#include "game/windows/front/a31_view.h"
#include "game/windows/level/a8_tips.h"
#include "game/windows/level/level_facts.h"

namespace game {
namespace _A3_MAP {

// While set, Control returns at once. It is also rechecked between button controls, so a button
// that opened a window stops the buttons after it.
bool popupFlag = false;
int mode = kMainMode;
// Set by OnBuild and OnBack and cleared by CompleteSwitch once the outgoing panel's effect has
// ended.
bool switching = false;
// Set when AfterNewMen opened the festival or status window instead of posting the level messages.
// Open clears it.
bool levelMessagesPending = false;
// Started by _A39_NEWMAN::ApplyNewMen. While it runs, Control does nothing else and calls
// AfterNewMen when it finishes.
_COUNTDOWN_TIMER newMenLock;

namespace {
constexpr const char* kSource = "a3_map.cpp";
constexpr int kWindowId = window_id::kMapInterface;
constexpr int kTextureGroup = 3;
constexpr int kPoolLayer = 30;
// Profile stat index that each bought building raises by one and OnPlay resets to 0.
constexpr int kStatBuildContract = 17;
constexpr int kNoPos = _A8_TIPS::kNoPosition;
const char* const kKinds[3] = {"food", "defence", "culture"};

// Panel order indexes kRoots, kFxNames and State::roots. kPanels is the count, 7.
enum Panel { kView, kMenu, kUp, kInfo, kShop, kGold, kBuy, kPanels };
const char* const kRoots[kPanels] = {"a3_view_main", "a3_menu_main", "a3_up_main", "a3_info_main",
                                     "a3_shop_main", "a3_gold_main", "a3_buy_main"};
const char* const kFxNames[kPanels] = {"view", "menu", "up", "info", "shop", "gold", "buy"};

// One entry per build slot. BuildPlace creates its nodes once, and RefreshBuyPlaces re-attaches
// them to the container on every refresh.
struct BuyPlace {
    bool open = false;
    bool affordable = false;
    int index = 0;
    std::string id;
    float pos[2] = {0, 0};
    p_engine::NodePtr container, yes, no, icon, picture;
    p_engine::Gui::ButtonPtr buy;
    std::shared_ptr<p_engine::TextNode> name, price;
};

// The single instance from S() holds every node and counter of the interface. Open rebuilds it
// through Build and CreateBuildPopup.
struct State {
    A3MapConfig cfg;
    p_engine::NodePtr roots[kPanels];
    p_engine::Gui::ButtonPtr view, menu, help, play, build, back;
    p_engine::NodePtr goldScrollWarn, goldEmpty;
    std::shared_ptr<p_engine::TextNode> goldText, goldTextWarn, upMan;
    p_engine::NodePtr statusIcons[2];
    std::shared_ptr<p_engine::ImageNode> bar;
    float barTex[4] = {0, 0, 0, 0};
    int barW = 0;
    p_engine::NodePtr marks[3];
    std::shared_ptr<p_engine::TextNode> markTexts[3];
    // Screen points for the mark hovers. They add the up panel's shown offset to the mark's local
    // position.
    float markHover[3][2] = {};
    int markCount = 0;
    p_engine::NodePtr resWarn[3], starHolder[3], changeHolder[3];
    p_engine::NodePtr stars[3][5];
    p_engine::NodePtr riseSign[3], fallSign[3];
    std::shared_ptr<p_engine::TextNode> ctextMan;
    p_engine::NodePtr ctextManNull;
    p_engine::NodePtr lights[4];  // build, build2, play, play2
    _COVERNODE_MANAGER shopCover, upCover, infoCover;
    // The pop-up.
    p_engine::NodePtr bbwin, bbwinGold;
    bool bbwinOpen = false;
    int bbwinBuilding = 0;
    // Shown values.
    int shown[3] = {0, 0, 0};
    // Resource levels held to 0..4, used both to pick stars and to show the warning at 1 or below.
    int status[3] = {0, 0, 0};
    int shownMen = 0;
    // The change-text animation.
    bool pending = false;
    int phase = 0, wait = 0, elapsed = 0;
    // Channel 0 counts the men; channels 1 to 3 count food, defence and culture in kKinds order.
    ChangeChannel channels[4];
    bool playLock = false;
    bool hoverFlag = false;
    int lastBought = 0;
    // addBuild runs for add_build_time after each BuyBuilding and then calls ReturnAfterPurchase.
    // purchaseLock is started there and holds input until it ends.
    _COUNTDOWN_TIMER addBuild, purchaseLock;
};

// A function-local static, built on first use and kept for the whole run.
State& S() {
    static State s;
    return s;
}

BuyPlace g_places[kBuildSlots];
_NODE_POOL_1000 g_pool;

p_engine::Lua::StackValue ConfigTable() { return GameConfigState().GetGlobal("a3_map"); }

// True only when no city-map tip is queued and none is open. Most input in Control waits on it.
bool NoTip() { return !_A8_TIPS::HasQueuedFor(_A8_TIPS::kCityMap) && !_A8_TIPS::IsOpen(); }
bool ShowingAny(std::initializer_list<int> tips) {
    for (int t : tips)
        if (_A8_TIPS::IsShowing(t)) return true;
    return false;
}

void Add(const p_engine::NodePtr& parent, const p_engine::NodePtr& child) {
    if (parent && child) parent->AddChild(child, false);
}

void Place(const p_engine::NodePtr& node, const FlowPoint& p) {
    if (node) node->SetPosition(p.x, p.y, true);
}

std::string Num(int n) { return (boost::format("%1%") % n).str(); }

// A format error, such as a text with no placeholder that would get too many arguments, returns
// the text unchanged.
template <typename T>
std::string Format(const std::string& format, const T& value) {
    try {
        return (boost::format(format) % value).str();
    } catch (const boost::io::format_error&) {
        return format;
    }
}

void SetText(const std::shared_ptr<p_engine::TextNode>& node, const std::string& text) {
    if (node) node->SetText(text);
}

// The men thresholds of the current town status.
void StatusRange(int* start, int* next) {
    // Reads the two town_status_man entries of the config entry chosen by the town status, held to
    // its valid range.
    const _CHAPTER_CONFIG& c = GameConfig().Chapter(ClampTownStatus(Profile().town_status));
    *start = c.town_status_man[0];
    *next = c.town_status_man[1];
}

// r is 0 for food, 1 for defence and 2 for culture, an offset from the first entry of each group
// in _M_MAP::power.
int Balance(int r) { return _M_MAP::power[kPowerBalanceFood + r]; }
int Level(int r) { return _M_MAP::power[kPowerLevelFood + r]; }

// For example, show true with kGold gives "a3_show_gold".
std::string SlideFx(bool show, int p) { return std::string(show ? "a3_show_" : "a3_hide_") + kFxNames[p]; }

// Starts the panel's slide effect. For the up, shop and gold panels it also sets the effect's path
// between the configured hide and show points, reversed when hiding. The other panels rely on the
// effect alone.
void StartPanel(Panel p, bool show) {
    const p_engine::NodePtr& root = S().roots[p];
    if (!root) return;
    root->StartFx(SlideFx(show, p));
    const A3MapConfig& c = S().cfg;
    const FlowPoint* from = nullptr;
    const FlowPoint* to = nullptr;
    if (p == kUp) from = &c.up_hide, to = &c.up_show;
    if (p == kShop) from = &c.shop_hide, to = &c.shop_show;
    if (p == kGold) from = &c.gold_hide, to = &c.gold_show;
    // No path is set for a panel without configured points or without an effect.
    if (!from || !root->GetFx()) return;
    if (!show) std::swap(from, to);
    root->GetFx()->StartFromTo(from->x, from->y, to->x, to->y);
}

// A panel without an effect counts as ended, so a content fault never holds
// the switch.
bool PanelFxEnded(Panel p) {
    const p_engine::NodePtr& root = S().roots[p];
    if (!root || !root->GetFx()) return true;
    return root->GetFx()->IsFinished();
}

void MainPanels(bool show) {
    for (Panel p : {kView, kMenu, kUp, kInfo}) StartPanel(p, show);
}
void BuyPanels(bool show) {
    for (Panel p : {kShop, kGold, kBuy}) StartPanel(p, show);
}

// A warning starts both warn effects and hides the plain gold text. Clearing it hides every warn
// node and shows the plain text again.
void SetGoldWarning(bool warn) {
    State& s = S();
    if (warn) {
        if (s.goldScrollWarn) {
            s.goldScrollWarn->StartFx("a3_up_scroll_warn");
            s.goldScrollWarn->SetVisible(true);
        }
        if (s.goldTextWarn) {
            s.goldTextWarn->StartFx("a3_up_text_warn");
            s.goldTextWarn->SetVisible(true);
        }
        if (s.goldText) s.goldText->SetVisible(false);
    } else {
        if (s.goldScrollWarn) s.goldScrollWarn->SetVisible(false);
        if (s.goldEmpty) s.goldEmpty->SetVisible(false);
        if (s.goldTextWarn) s.goldTextWarn->SetVisible(false);
        if (s.goldText) s.goldText->SetVisible(true);
    }
}

void UpdateWarning(int r) {
    if (S().resWarn[r]) S().resWarn[r]->SetVisible(S().status[r] <= 1);
}

// Recomputes all three statuses but redraws only resource r. For example, a level of 7 clamps to
// 4, and a copy of stars[r][4] replaces the holder's child.
void SetResourceText(int r) {
    State& s = S();
    for (int i = 0; i < 3; ++i) s.status[i] = std::clamp(Level(i), 0, 4);
    if (!s.starHolder[r]) return;
    s.starHolder[r]->RemoveAllChildren(false);
    const p_engine::NodePtr& star = s.stars[r][s.status[r]];
    if (star) s.starHolder[r]->AddChild(star->Duplicate(true), false);
}

void InitResourceTexts() {
    // The shown values start equal to the real balances, so nothing counts up on opening.
    for (int r = 0; r < 3; ++r) S().shown[r] = Balance(r);
    for (int r = 0; r < 3; ++r) SetResourceText(r);
    for (int r = 0; r < 3; ++r) UpdateWarning(r);
}

// Reads the flags as RefreshBuyPlaces last set them.
bool AnyAffordable() {
    for (const BuyPlace& p : g_places)
        if (p.open && p.affordable) return true;
    return false;
}

// The pop-up keeps rendering until its disappear effect ends. The gold warning is cleared only
// when this building's price is above the current gold.
void ClosePopup() {
    State& s = S();
    if (!s.bbwinOpen) return;
    if (s.bbwin) s.bbwin->StartFx("a3_bbwin_dis");
    if (BuildSlot(s.bbwinBuilding).GetPrice() > Profile().gold) SetGoldWarning(false);
    s.bbwinOpen = false;
}

// When the pop-up is open for another building, this call only closes it. The new building is
// filled on a later frame, when the hover test finds it again with the pop-up shut.
void FillPopup(int i) {
    State& s = S();
    if (s.bbwinOpen) {
        if (s.bbwinBuilding != i) ClosePopup();
        return;
    }
    // The open state and building are recorded before the node check, so hover logic follows the
    // mouse even without a pop-up node.
    s.bbwinOpen = true;
    s.bbwinBuilding = i;
    const _M_BUILD& slot = BuildSlot(i);
    const std::string id = _M_MAP::GetBuildName(i);
    if (!s.bbwin) return;
    const p_engine::Lua::StackValue common = GameConfigState().GetGlobal("m_common");
    const FlowPoint pos = common.IsTable() ? A3MapPoint(common.GetField(id), "bbwin_pos") : FlowPoint();
    s.bbwin->SetPosition(pos.x, pos.y, true);
    s.bbwin->RemoveAllChildren(false);
    Add(s.bbwin, s.bbwinGold);
    s.bbwin->StartFx("a3_bbwin_app");
    const p_engine::Lua::StackValue cfg = ConfigTable();
    p_engine::NodePtr picture = p_engine::GetNode("a32_icon_" + id);
    Place(picture, s.cfg.bbwin_icon);
    Add(s.bbwin, picture);
    auto title = GetTextNode("nt_a3_bbwin_title");
    SetText(title, EngineText("builds", id));
    Add(s.bbwin, title);
    auto desc = GetTextNode("nt_a3_bbwin_desc");
    SetText(desc, EngineText("builds_desc", id));
    Add(s.bbwin, desc);
    const PopupIcons icons = BuildPopupIcons(slot.res_food, slot.res_defence, slot.res_joy);
    for (int k = 0; k < 3; ++k) {
        p_engine::NodePtr icon = p_engine::GetNode(icons.id[k]);
        if (!icons.pos[k].empty()) Place(icon, A3MapPoint(cfg, icons.pos[k]));
        Add(s.bbwin, icon);
    }
    const int gold = Profile().gold;
    // Whether gold or phoenix falls short, as judged by Affordable.
    const bool short_ = !Affordable(slot.price_gold, slot.price_phoenix, gold, Profile().phoenix);
    std::shared_ptr<p_engine::TextNode> need;
    p_engine::NodePtr warn1, warn2;
    if (short_) {
        need = GetTextNode("nt_a3_bbwin_needw_gold");
        if (need) need->StartFx("a3_bbwin_need_warning");
        warn1 = p_engine::GetNode("a3_bbwin_need_gold_warn");
        warn2 = p_engine::GetNode("a3_bbwin_need_gold_warn2");
    } else {
        need = GetTextNode("nt_a3_bbwin_need_gold");
        // When affordable, "empty" nodes take the warning places, so the children are added in the
        // same order either way.
        warn1 = p_engine::GetNode("empty");
        warn2 = p_engine::GetNode("empty");
    }
    // A phoenix need is what the line names; the gold decides the warnings.
    SetText(need, Num(slot.price_phoenix > 0 ? slot.price_phoenix : slot.price_gold));
    Add(s.bbwin, warn2);
    Add(s.bbwin, need);
    Add(s.bbwin, warn1);
    SetGoldWarning(short_);
    p_engine::PlaySound("bbwin_app", -1000);
}

// The first open place under the mouse fills the pop-up. With none under it, the pop-up closes.
void UpdateBuildPopupHover() {
    for (int i = 0; i < kBuildSlots; ++i) {
        const BuyPlace& p = g_places[i];
        if (!p.open) continue;
        if (MouseInIntersect(kIntersectGroup, "buy", static_cast<int>(p.pos[0]), static_cast<int>(p.pos[1]))) {
            FillPopup(i);
            return;
        }
    }
    ClosePopup();
}

// Runs once per slot from Build and creates every node of the place. Whether a place is open,
// affordable and shown is decided later in RefreshBuyPlaces.
void BuildPlace(int i, const p_engine::Lua::StackValue& common) {
    BuyPlace& p = g_places[i];
    p.index = i;
    p.id = _M_MAP::GetBuildName(i);
    const _M_BUILD& slot = BuildSlot(i);
    p.pos[0] = slot.empty_sign_pos[0];
    p.pos[1] = slot.empty_sign_pos[1];
    (void)common;
    p.container = p_engine::GetNode("empty");
    Add(S().roots[kBuy], p.container);
    p.buy = GetButton("a3_buy_buy");
    // The click rechecks open and affordable through g_places[i] at click time, because those
    // flags change after BuildPlace.
    if (p.buy) p.buy->SetOnClick([i](p_engine::Gui::Button*) {
        BuyPlace& place = g_places[i];
        if (!place.open || !place.affordable) return;
        if (ShowingAny({72, 80})) _A8_TIPS::Close();
        ClosePopup();
        _A11_MESSAGE::Open(_A11_MESSAGE::kBuy, i);
    });
    p.name = GetTextNode("nt_a3_shop_but_name");
    // A building's second stage is named after the building it upgrades.
    const bool upgrade = i % 2 == 1 && i <= 23;
    SetText(p.name, upgrade ? Format(EngineText("a3_map", "a3_shop_upgrade_name"),
                                         EngineText("builds", _M_MAP::GetBuildName(i - 1)))
                            : EngineText("builds_b", p.id));
    p.yes = p_engine::GetNode("a3_shop_but_yes_main");
    p.no = p_engine::GetNode("a3_shop_but_no_main");
    p.price = GetTextNode("nt_a3_shop_but_gold");
    SetText(p.price, Num(slot.price_gold));
    const std::string icon = ShopIcon(slot.res_food, slot.res_defence, slot.res_joy);
    p.icon = icon.empty() ? nullptr : p_engine::GetNode(icon);
    p.picture = p_engine::GetNode("a3_shop_but_pic_" + p.id);
}

// Runs when addBuild ends after a purchase. PurchaseCase compares the real balances with the shown
// ones and picks row k, which sets both the count-up timings and the input lock time.
void ReturnAfterPurchase() {
    State& s = S();
    mode = kMainMode;
    UpdateBuildButtonLight();
    ShowPanels();
    int balance[3];
    for (int r = 0; r < 3; ++r) balance[r] = Balance(r);
    const int k = PurchaseCase(balance, s.shown);
    const int* t = s.cfg.build_add_time[k];
    SetChangeTextAnim(t[0], t[1], t[2], t[3], t[4]);
    s.purchaseLock.Start(s.cfg.build_add_input_time[k]);
}

// Takes the first matching case: a castle upgrade that is due opens the festival; otherwise a due
// town status, judged by the shown men against the next threshold, opens the status window;
// otherwise the level messages are posted.
void AfterNewMen() {
    int start = 0, next = 0;
    StatusRange(&start, &next);
    if (_M_MAP::castle_state == kCastleDue) {
        _A38_FESTIVAL::Open();
        UpdatePlayButton();
        levelMessagesPending = true;
    } else if (TownStatusDue(Profile().town_status, S().shownMen, next)) {
        _A45_STATUS::Open();
        levelMessagesPending = true;
    } else {
        PostLevelMessages();
    }
}

// Called every frame while switching. Going to buy mode waits on the info panel's effect, and
// going back waits on the shop's. Until that effect ends, nothing changes.
void CompleteSwitch() {
    if (mode == kMainMode && PanelFxEnded(kInfo)) {
        switching = false;
        mode = kBuyMode;
        BuyPanels(true);
        RefreshBuyPlaces();
        RefreshGoldText();
        p_engine::PlaySound("map_down_app", -1000);
    } else if (mode == kBuyMode && PanelFxEnded(kShop)) {
        switching = false;
        mode = kMainMode;
        for (Panel p : {kInfo, kView, kMenu, kUp}) StartPanel(p, true);
        UpdateBuildButtonLight();
        p_engine::PlaySound("map_down_app", -1000);
    }
}

// Only the width changes. The origin and height stay as Build read them from the sprite.
void RefreshBar() {
    State& s = S();
    if (!s.bar) return;
    int start = 0, next = 0;
    StatusRange(&start, &next);
    const int w = BarWidth(s.shownMen, start, next, s.barW);
    s.bar->GetSprite().SetTextureRect(s.barTex[0], s.barTex[1], static_cast<float>(w), s.barTex[3]);
}

// Phase 0 waits until more than wait ms have passed; with wait 500 and 16 ms frames that takes 32
// frames (512 ms). After that, each channel ticks every frame until all four reach state 2.
void TickChangeTexts() {
    State& s = S();
    if (!s.pending) return;
    const int dt = p_engine::GetFrameDeltaMs();
    if (s.phase == 0) {
        s.elapsed += dt;
        if (s.elapsed <= s.wait) return;
        s.phase = 1;
        s.elapsed = 0;
        // Every channel restarts from state 0 with a zero clock as the count begins.
        for (ChangeChannel& c : s.channels) c.state = 0, c.clock = 0;
    }
    const int stepMs = s.cfg.ctext_dtime, totalMs = s.cfg.ctext_total_time;
    ChangeChannel& men = s.channels[0];
    // The men channel is skipped once done, so its finishing work runs once per animation.
    if (men.state != 2) {
        const ChannelFrame f = TickChannel(men, s.shownMen, _M_MAP::menTotal, dt, stepMs, totalMs, false);
        // When the count starts, a positive difference shows a floating "+n" copy from the pool,
        // and any other difference shows the null text.
        if (f.started) {
            if (f.diff > 0) {
                SetText(s.ctextMan, Format(EngineText("a3_map", "info_ctext_man"), f.diff));
                if (s.ctextMan) g_pool.AddCopySimple(s.ctextMan, "a3_info_ctext_man");
            } else if (s.ctextManNull) {
                g_pool.AddCopySimple(s.ctextManNull, "a3_info_ctext_man_null2");
            }
        }
        // At the end the men number, status icons and bar snap to the real total. In between they
        // follow the counted value.
        if (f.finished) {
            UpdateUpStatus();
        } else if (men.state == 1) {
            SetText(s.upMan, Num(s.shownMen));
            RefreshBar();
        }
    }
    for (int r = 0; r < 3; ++r) {
        ChangeChannel& c = s.channels[r + 1];
        const ChannelFrame f = TickChannel(c, s.shown[r], Balance(r), dt, stepMs, totalMs, true);
        if (f.started && s.changeHolder[r]) {
            s.changeHolder[r]->RemoveAllChildren(false);
            // A difference of 0 counts as a rise.
            const p_engine::NodePtr& sign = f.diff >= 0 ? s.riseSign[r] : s.fallSign[r];
            if (sign) s.changeHolder[r]->AddChild(sign->Duplicate(true), false);
        }
    }
    for (const ChangeChannel& c : s.channels)
        if (c.state != 2) return;
    // Stars, warnings and hover texts update only after all four channels are done.
    for (int r = 0; r < 3; ++r) {
        SetResourceText(r);
        UpdateWarning(r);
    }
    UpdateCoverTexts();
    s.pending = false;
}

// Fetches every node, wires the button callbacks and attaches each node to its panel root. It runs
// once per Open, before any refresh.
void Build() {
    State& s = S();
    for (int p = 0; p < kPanels; ++p) s.roots[p] = p_engine::GetNode(kRoots[p]);
    // View and menu.
    s.view = GetButton("a3_view");
    if (s.view) s.view->SetOnClick([](p_engine::Gui::Button*) { OnView(); });
    Add(s.roots[kView], s.view);
    s.menu = GetButton("a3_menu");
    if (s.menu) s.menu->SetOnClick([](p_engine::Gui::Button*) { OnMenu(); });
    s.help = GetButton("a3_help");
    if (s.help) s.help->SetOnClick([](p_engine::Gui::Button*) { OnHelp(); });
    Add(s.roots[kMenu], s.menu);
    Add(s.roots[kMenu], s.help);
    // Gold.
    s.goldScrollWarn = p_engine::GetNode("a3_gold_scroll_gold_warn");
    s.goldEmpty = p_engine::GetNode("empty");
    s.goldText = GetTextNode("nt_a3_gold_gold");
    s.goldTextWarn = GetTextNode("nt_a3_gold_gold_warn");
    Add(s.roots[kGold], s.goldScrollWarn);
    Add(s.roots[kGold], s.goldEmpty);
    Add(s.roots[kGold], s.goldText);
    Add(s.roots[kGold], s.goldTextWarn);
    for (const p_engine::NodePtr& n : {s.goldScrollWarn, s.goldEmpty}) if (n) n->SetVisible(false);
    if (s.goldTextWarn) s.goldTextWarn->SetVisible(false);
    Place(s.roots[kGold], s.cfg.gold_hide);
    // Up.
    const int c = MenWidthClass(_M_MAP::menTotal) - 1;
    p_engine::NodePtr olympia = p_engine::GetNode("a3_up_olympia");
    p_engine::NodePtr manIcon = p_engine::GetNode("a3_up_iconman");
    s.upMan = GetTextNode("nt_a3_up_man");
    Place(olympia, s.cfg.up_olympia[c]);
    Place(manIcon, s.cfg.up_manicon[c]);
    Place(s.upMan, s.cfg.up_mannum[c]);
    s.bar = GetImageNode("a3_up_progress2");
    if (s.bar) {
        // Keeps the sprite's full texture rect; its width is the bar's full length for RefreshBar
        // and MarkX.
        s.bar->GetSprite().GetTextureRect(&s.barTex[0], &s.barTex[1], &s.barTex[2], &s.barTex[3]);
        s.barW = static_cast<int>(s.barTex[2]);
        Place(s.bar, s.cfg.up_progress);
    }
    s.statusIcons[0] = p_engine::GetNode("empty");
    s.statusIcons[1] = p_engine::GetNode("empty");
    Place(s.roots[kUp], s.cfg.up_hide);
    Add(s.roots[kUp], olympia);
    Add(s.roots[kUp], manIcon);
    Add(s.roots[kUp], s.upMan);
    Add(s.roots[kUp], s.statusIcons[0]);
    Add(s.roots[kUp], s.statusIcons[1]);
    Add(s.roots[kUp], s.bar);
    // All three marks come from the same node id. UpdateUpgradeMarks decides which of them show
    // and where.
    for (int k = 0; k < 3; ++k) {
        s.marks[k] = p_engine::GetNode("a3_up_castle");
        Add(s.roots[kUp], s.marks[k]);
    }
    for (int k = 0; k < 3; ++k) s.markTexts[k] = GetTextNode("nt_a3_covernode_up_castle_neednum");
    UpdateUpgradeMarks();
    // Info.
    s.play = GetButton("a3_play");
    if (s.play) {
        s.play->SetOnClick([](p_engine::Gui::Button*) { OnPlay(); });
        s.play->SetOnCover([](p_engine::Gui::Element*) {
            if (S().lights[3]) S().lights[3]->StartFx("a3_but_cover_light2_dis");
        });
        s.play->SetOnUncover([](p_engine::Gui::Element*) {
            if (S().lights[3]) S().lights[3]->StartFx("a3_but_cover_light2_app");
        });
    }
    s.build = GetButton("a3_build");
    if (s.build) {
        s.build->SetOnClick([](p_engine::Gui::Button*) { OnBuild(); });
        s.build->SetOnCover([](p_engine::Gui::Element*) {
            if (S().lights[1]) S().lights[1]->StartFx("a3_but_cover_light2_dis");
        });
        s.build->SetOnUncover([](p_engine::Gui::Element*) {
            if (S().lights[1]) S().lights[1]->StartFx("a3_but_cover_light2_app");
        });
    }
    // Lights under the buttons, drawn first.
    const char* const kLights[4] = {"a3_build_button_cover_light", "a3_build_button_cover_light2",
                                    "a3_play_button_cover_light", "a3_play_button_cover_light2"};
    for (int k = 0; k < 4; ++k) {
        s.lights[k] = p_engine::GetNode(kLights[k]);
        Add(s.roots[kInfo], s.lights[k]);
        if (s.lights[k]) s.lights[k]->SetVisible(false);
    }
    Add(s.roots[kInfo], s.play);
    Add(s.roots[kInfo], s.build);
    // Attached in the order culture, food, defence; stored by kKinds index.
    for (int r : {2, 0, 1}) {
        s.resWarn[r] = p_engine::GetNode(std::string("a3_resource_") + kKinds[r] + "_warn");
        Add(s.roots[kInfo], s.resWarn[r]);
        if (s.resWarn[r]) s.resWarn[r]->SetVisible(false);
    }
    for (int r = 0; r < 3; ++r) {
        s.starHolder[r] = p_engine::GetNode("empty");
        Add(s.roots[kInfo], s.starHolder[r]);
    }
    for (int l = 0; l < 5; ++l)
        for (int r = 0; r < 3; ++r) s.stars[r][l] = p_engine::GetNode(StarsNode(kKinds[r], l));
    for (int r = 0; r < 3; ++r) {
        s.riseSign[r] = p_engine::GetNode(std::string("a3_info_ctext_") + kKinds[r] + "_add");
        s.fallSign[r] = p_engine::GetNode(std::string("a3_info_ctext_") + kKinds[r] + "_dec");
        s.changeHolder[r] = p_engine::GetNode("empty");
        Add(s.roots[kInfo], s.changeHolder[r]);
    }
    s.ctextMan = GetTextNode("nt_a3_info_ctext_man");
    s.ctextManNull = p_engine::GetNode("nt_a3_info_ctext_man_null");
    // Shop.
    Place(s.roots[kShop], s.cfg.shop_hide);
    s.back = GetButton("a3_back");
    if (s.back) s.back->SetOnClick([](p_engine::Gui::Button*) { OnBack(); });
    Add(s.roots[kShop], s.back);
    Add(s.roots[kShop], p_engine::GetNode("a3_shop_cloud2"));
    Add(s.roots[kShop], p_engine::GetNode("a3_shop_cloud3"));
    // Buy places.
    const p_engine::Lua::StackValue common = GameConfigState().GetGlobal("m_common");
    for (int i = 0; i < kBuildSlots; ++i) BuildPlace(i, common);
    s.shopCover.LoadGroup("a3_map_shop");
    s.upCover.LoadGroup("a3_map_up");
    s.infoCover.LoadGroup("a3_map_info");
    // Needs the star holders and warning nodes created above.
    InitResourceTexts();
}

// Runs after Build in Open and resets the pop-up to closed on building 0.
void CreateBuildPopup() {
    State& s = S();
    s.bbwin = p_engine::GetNode("a3_bbwin");
    s.bbwinGold = p_engine::GetNode("a3_bbwin_win_gold");
    s.bbwin->StartFx("nofx");
    s.bbwinBuilding = 0;
    s.bbwinOpen = false;
}

}  // namespace

bool Control() {
    State& s = S();
    // A window over the interface (its own flag, or a plain panel that
    // stands in for a window still to come) takes the input.
    if (popupFlag || _STAND_IN::TopPanel() != 0) return true;
    // While the lock runs, input goes nowhere else. Update returning true together with IsDone
    // fires AfterNewMen.
    if (newMenLock.running) {
        if (newMenLock.Update() && newMenLock.IsDone()) AfterNewMen();
        return true;
    }
    const bool noTip = NoTip();
    // The purchase lock only counts down while no tip is up, so a tip pauses it.
    if (noTip && s.purchaseLock.running) {
        if (s.purchaseLock.Update() && s.purchaseLock.IsDone()) {
            _M_MAP::EnableInput();
            UpdatePlayButton();
        }
        return true;
    }
    // The add-build timer swallows input until it ends, even while a tip is up.
    if (s.addBuild.running) {
        if (s.addBuild.Update() && s.addBuild.IsDone()) ReturnAfterPurchase();
        return true;
    }
    if (_M_MAP::TrophyNoticePending()) return true;
    _A25_TROPHIES::CheckCityFrame();
    // Requests tip 90 when play is locked and the mouse is over the reminder area in main mode.
    if (noTip && mode == kMainMode && s.playLock &&
        MouseInIntersect(kIntersectGroup, "build_reminder_area", kNoAnchor, kNoAnchor))
        _A8_TIPS::RequestTip(90, _A8_TIPS::kCityMap, kNoPos, kNoPos);
    if (noTip) {
        // Map input is disabled while the mouse is over the current mode's panel shapes. hoverFlag
        // makes each switch happen once, on entering and on leaving.
        const bool over = MouseInIntersect(kIntersectGroup, kPanelShapes[mode == kMainMode ? kMainMode : kBuyMode],
                                           kNoAnchor, kNoAnchor);
        if (over && !s.hoverFlag) {
            _M_MAP::DisableInput();
            s.hoverFlag = true;
        } else if (!over && s.hoverFlag) {
            _M_MAP::EnableInput();
            s.hoverFlag = false;
        }
        if (mode == kMainMode && _KEY_ESCAPE.IsReleased()) {
            _TRANSITION::Start(50);
            return true;
        }
        for (const auto& b : {s.view, s.menu, s.help}) {
            if (popupFlag) return true;
            if (b) b->Control();
        }
    }
    if (mode == kMainMode) {
        if (noTip && !s.playLock && s.play) s.play->Control();
        // The build button also works while tip 70, 79 or 90 shows; OnBuild closes that tip.
        if ((noTip || ShowingAny({70, 79, 90})) && s.build) s.build->Control();
        if (noTip) s.infoCover.Update();
    } else {
        const bool pointed = ShowingAny({72, 80});
        if (noTip || pointed) UpdateBuildPopupHover();
        if (noTip) {
            if (_KEY_ESCAPE.IsReleased()) {
                OnBack();
                return true;
            }
            if (s.back) s.back->Control();
        }
        auto control = [](int i) {
            BuyPlace& p = g_places[i];
            if (p.open && p.affordable && p.buy && !popupFlag) p.buy->Control();
        };
        // Slots 0 and 10 also accept clicks while tip 72 or 80 shows. The other slots only work
        // with no tip.
        if (noTip || pointed) {
            control(0);
            control(10);
        }
        if (noTip) {
            for (int i = 0; i < kBuildSlots; ++i)
                if (i != 0 && i != 10) control(i);
            s.shopCover.Update();
        }
    }
    if (noTip) s.upCover.Update();
    return true;
}

// Runs every frame: tips, the panel switch, the count-up animation and trophies. It then requests
// tips 65 to 89 except 83.
bool Update() {
    _A8_TIPS::Tick(_A8_TIPS::kCityMap);
    if (switching) CompleteSwitch();
    TickChangeTexts();
    _A25_TROPHIES::Tick(_A25_TROPHIES::kCityMap);
    for (int tip = 65; tip <= 89; ++tip)
        if (tip != 83) _A8_TIPS::RequestTip(tip, _A8_TIPS::kCityMap, kNoPos, kNoPos);
    return true;
}

// Only the current mode's panels are drawn. The pool's floating texts are drawn over the panels,
// and the hover covers last.
bool Render() {
    State& s = S();
    if (mode == kMainMode) {
        for (Panel p : {kUp, kMenu, kView, kInfo})
            if (s.roots[p]) p_engine::UpdateAndRenderNode(s.roots[p]);
        g_pool.Update();
        s.infoCover.Render();
        s.upCover.Render();
    } else {
        for (Panel p : {kBuy, kGold, kShop})
            if (s.roots[p]) p_engine::UpdateAndRenderNode(s.roots[p]);
        g_pool.Update();
        s.shopCover.Render();
    }
    // The pop-up shows while it is open and while its closing effect runs.
    if (s.bbwin && (s.bbwinOpen || (s.bbwin->GetFx() && !s.bbwin->GetFx()->IsFinished())))
        p_engine::UpdateAndRenderNode(s.bbwin);
    return true;
}

// Resets the shared flags before Build, because the control callbacks and tip facts read them.
// Out-of-range town status and equal thresholds are only logged; the code goes on with the clamped
// status.
void Open() {
    State& s = S();
    OpenWindow(kWindowId);
    p_engine::SelectCursor("cursor_menu");
    Profile().is_play = true;
    popupFlag = false;
    mode = kMainMode;
    switching = false;
    s.cfg = ReadA3MapConfig(ConfigTable());
    s.addBuild.SetDuration(s.cfg.add_build_time);
    s.lastBought = 0;
    s.playLock = false;
    levelMessagesPending = false;
    s.markCount = 0;
    if (Profile().town_status != ClampTownStatus(Profile().town_status))
        P_LOG(p_engine::LOG_ERROR, kSource, boost::format("town_status [%1%] held to 0..7") % Profile().town_status);
    int start = 0, next = 0;
    StatusRange(&start, &next);
    if (start == next)
        P_LOG(p_engine::LOG_ERROR, kSource,
              boost::format("town_status_man of status %1% has equal entries [%2%]: the bar shows full") %
                  ClampTownStatus(Profile().town_status) % start);
    g_pool.RemoveAll();
    g_pool.Reset(kPoolLayer);
    // What the city-map tips wait for: the shop on screen, a message up.
    SetCityTipFacts([] {
        CityTipFacts facts;
        facts.shopPanel = IsWindowOpen(kWindowId) && mode == kBuyMode;
        facts.messageActive = _M_MESSAGES::IsAnyActive();
        return facts;
    });
    Build();
    RefreshBuyPlaces();
    UpdateUpStatus();
    ShowPanels();
    _M_MAP::EnableInput();
    CreateBuildPopup();
    UpdatePlayButton();
    UpdateCoverTexts();
    s.hoverFlag = false;
    // Music is not started while the map result window is open.
    if (!IsWindowOpen(window_id::kMapResult)) p_engine::PlayMusic("music_map", -1000, -1000);
}

// Frees texture group 3 and clears the whole scene and every cursor, then selects the menu cursor
// again.
void Close() {
    g_pool.RemoveAll();
    p_engine::FreeTextureGroup(kTextureGroup);
    p_engine::ClearScene();
    p_engine::ClearCursors();
    p_engine::SelectCursor("cursor_menu");
    CloseWindow(kWindowId);
}

void ShowPanels() {
    if (mode == kMainMode) {
        MainPanels(true);
    } else {
        BuyPanels(true);
        RefreshGoldText();
    }
    UpdateBuildButtonLight();
    p_engine::PlaySound("menu_show", -1000);
}

void HidePanels() {
    if (mode == kMainMode)
        MainPanels(false);
    else
        BuyPanels(false);
    p_engine::PlaySound("menu_hide", -1000);
}

// Places a mark for each of the next three castle upgrades, counted from castle_upgrade, that is
// below max_upgrades and needs fewer men than the next status. For example, with castle_upgrade 2
// and max 4, upgrades 2 and 3 are checked. Lua index u+1 holds upgrade u's need.
void UpdateUpgradeMarks() {
    State& s = S();
    for (const p_engine::NodePtr& m : s.marks)
        if (m) m->SetVisible(false);
    s.markCount = 0;
    if (!s.bar) return;
    int start = 0, next = 0;
    StatusRange(&start, &next);
    const p_engine::Lua::StackValue castle = GameConfigState().GetGlobal("m_castle");
    if (!castle.IsTable()) return;
    const int max = LuaToInt(castle.GetField("max_upgrades"));
    const p_engine::Lua::StackValue needs = castle.GetField("mantotal_need");
    const int upgrade = Profile().castle_upgrade;
    for (int u = upgrade; u < upgrade + 3; ++u) {
        if (u >= max || !needs.IsTable()) continue;
        const int need = LuaToInt(needs.GetIndex(u + 1));
        if (need >= next) continue;
        const int x = MarkX(need, start, next, s.barW);
        const p_engine::NodePtr& mark = s.marks[s.markCount];
        // A missing mark node skips that upgrade without using up a slot.
        if (!mark) continue;
        const hgeVector bar = s.bar->GetPosition();
        mark->SetPosition(bar.x + x, bar.y, true);
        mark->SetVisible(true);
        mark->StartFx("nofx");
        // The hover point uses the panel's shown position, where the mark appears on screen.
        s.markHover[s.markCount][0] = bar.x + x + s.cfg.up_show.x;
        s.markHover[s.markCount][1] = bar.y + s.cfg.up_show.y;
        SetText(s.markTexts[s.markCount], Format(EngineText("a3_map", "up_castle_need"), need));
        ++s.markCount;
    }
}

// Snaps the shown men to the real total and replaces both status icons with those for the current
// town status.
void UpdateUpStatus() {
    State& s = S();
    s.shownMen = _M_MAP::menTotal;
    SetText(s.upMan, Num(s.shownMen));
    const p_engine::NodePtr& up = s.roots[kUp];
    if (up) {
        for (p_engine::NodePtr& icon : s.statusIcons)
            if (icon) up->RemoveChild(icon, false);
        const int status = Profile().town_status;
        s.statusIcons[0] = p_engine::GetNode(StatusIcon(status, 0));
        s.statusIcons[1] = p_engine::GetNode(StatusIcon(status, 1));
        Place(s.statusIcons[0], s.cfg.up_status1);
        Place(s.statusIcons[1], s.cfg.up_status2);
        Add(up, s.statusIcons[0]);
        Add(up, s.statusIcons[1]);
    }
    RefreshBar();
}

// Rebuilds the content of every info hover. Marks beyond markCount get the "empty" intersect.
void UpdateCoverTexts() {
    State& s = S();
    for (int r = 0; r < 3; ++r) {
        auto text = GetTextNode((boost::format("nt_a3_covernode_info_%1%_status_%2%") % kKinds[r] %
                                 std::clamp(Level(r), 0, 4)).str());
        p_engine::NodePtr holder = p_engine::GetNode("empty");
        Add(holder, text);
        s.infoCover.SetNodeContent("a3_map", std::string("info_") + kKinds[r], holder);
    }
    int start = 0, next = 0;
    StatusRange(&start, &next);
    p_engine::NodePtr holder = p_engine::GetNode("empty");
    auto men = GetTextNode("nt_a3_covernode_up_man_num");
    SetText(men, Format(EngineText("a3_map", "up_man_num"), s.shownMen));
    auto name = GetTextNode("nt_a3_covernode_up_status_name");
    // Status names count from 1, so status 0 reads status_name_1.
    SetText(name, EngineText("a45_newstatus", (boost::format("status_name_%1%") %
                                               (ClampTownStatus(Profile().town_status) + 1)).str()));
    auto need = GetTextNode("nt_a3_covernode_up_newstatus_num");
    SetText(need, Format(EngineText("a3_map", "up_newstatus_num"), next));
    Add(holder, men);
    Add(holder, name);
    Add(holder, need);
    s.infoCover.SetNodeContent("a3_map", "up_man", holder);
    for (int k = 0; k < 3; ++k) {
        const std::string key = (boost::format("up_castle_%1%") % (k + 1)).str();
        if (k < s.markCount) {
            s.infoCover.SetNodeContent("a3_map", key, s.markTexts[k]);
            s.infoCover.SetNodeIntersect("a3_map", key, "up_castle");
            s.infoCover.SetNodeIntersectPos("a3_map", key, s.markHover[k][0], s.markHover[k][1]);
        } else {
            s.infoCover.SetNodeIntersect("a3_map", key, "empty");
        }
    }
}

// medalNext is true when any of the chapter's first med_parts medal entries equals 1. med_parts is
// clamped to 0..kMedalParts before the loop.
void UpdatePlayButton() {
    State& s = S();
    const _PROFILE& p = Profile();
    bool medalNext = false;
    const int parts = std::clamp(GameConfig().Chapter(p.chapter).med_parts, 0, kMedalParts);
    for (int i = 0; i < parts; ++i)
        if (p.chapter_med[i] == 1) medalNext = true;
    // The play button is tinted with play_noactive when locked and play_active otherwise.
    s.playLock = game::PlayLocked(p.level_type, medalNext, AnyAffordable());
    const FlowColor& c = s.playLock ? s.cfg.play_noactive : s.cfg.play_active;
    if (s.play) s.play->SetColor(c.r, c.g, c.b, c.a);
}

// Does nothing in buy mode. Otherwise it refreshes the places first, then shows lights 0 and 1
// when something is affordable and lights 2 and 3 when nothing is.
void UpdateBuildButtonLight() {
    State& s = S();
    if (mode != kMainMode) return;
    RefreshBuyPlaces();
    const bool build = AnyAffordable();
    for (int k = 0; k < 4; ++k)
        if (s.lights[k]) s.lights[k]->SetVisible((k < 2) == build);
}

void RefreshGoldText() {
    const std::string gold = Num(Profile().gold);
    SetText(S().goldText, gold);
    SetText(S().goldTextWarn, gold);
}

// A place is open when it is unlocked in the profile and its slot is not broken. Each call empties
// and refills every container, so buttons follow the current gold and phoenix.
void RefreshBuyPlaces() {
    _PROFILE& profile = Profile();
    for (int i = 0; i < kBuildSlots; ++i) {
        BuyPlace& p = g_places[i];
        if (p.container) p.container->RemoveAllChildren(false);
        p.open = profile.is_build_open[i] && !BuildSlot(i).broken;
        if (!p.open) continue;
        const _M_BUILD& slot = BuildSlot(i);
        if (i == 0) {
            // For slot 0, FirstMillGold may change the profile's gold before affordability is
            // judged. The gold text updates only if it changed.
            const int gold = FirstMillGold(profile.chapter, profile.level_common, profile.gold, slot.GetPrice());
            if (gold != profile.gold) {
                profile.gold = gold;
                RefreshGoldText();
            }
        }
        p.affordable = Affordable(slot.GetPrice(), slot.price_phoenix, profile.gold, profile.phoenix);
        if (!p.container) continue;
        if (p.affordable) {
            Add(p.container, p.yes);
            Add(p.container, p.buy);
        } else {
            Add(p.container, p.no);
        }
        Add(p.container, p.name);
        Add(p.container, p.price);
        SetText(p.price, Num(slot.GetPrice()));
        Add(p.container, p.icon);
        Add(p.container, p.picture);
        p.container->SetPosition(p.pos[0], p.pos[1], true);
    }
}

// Out-of-range slots are ignored. Appear decides whether the building was actually bought.
void BuyBuilding(int building) {
    if (building < 0 || building >= kBuildSlots) return;
    State& s = S();
    s.lastBought = building;
    const bool bought = BuildSlot(building).Appear();
    // The panels come back either way; a refused building is no purchase.
    s.addBuild.Restart();
    RefreshGoldText();
    UpdateCoverTexts();
    RefreshBuyPlaces();
    if (!bought) return;
    GameLog((boost::format("*** BUY BUILDING: name = %1% ***") % _M_MAP::GetBuildName(building)).str());
    PostBuildMessages(true);
    s.infoCover.Reset();
    s.shopCover.Reset();
    ++Profile().stat[kStatBuildContract];
    _A25_TROPHIES::CheckBuildingBought();
    _A8_TIPS::RequestTip(91, _A8_TIPS::kCityMap, kNoPos, kNoPos);
}

// Each call restarts the animation from phase 0. The real values are read on each tick, not here.
void SetChangeTextAnim(int wait, int manDelay, int foodDelay, int defenceDelay, int cultureDelay) {
    State& s = S();
    s.pending = true;
    s.phase = 0;
    s.wait = wait;
    s.elapsed = 0;
    const int delays[4] = {manDelay, foodDelay, defenceDelay, cultureDelay};
    for (int c = 0; c < 4; ++c) s.channels[c].delay = delays[c];
}

void OnView() { _A31_VIEW::Open(_A31_VIEW::kFromCityMap); }
void OnMenu() { _TRANSITION::Start(50); }
void OnHelp() { _A43_MAPHELP::Open(); }

// The oldest waiting message shows first; its closing starts the level.
void OnPlay() {
    // The contract stat resets on every press, even when a waiting message opens instead of the
    // level.
    Profile().stat[kStatBuildContract] = 0;
    if (_M_MESSAGES::OpenFirst()) return;
    _M_MAP::StopCelebration();
    _TRANSITION::Start(14);
}

void ControlBuildButton() {
    if (S().build) S().build->Control();
}

// Closes an open map pop-up and any of tips 70, 79 and 90, then slides the main panels out.
// CompleteSwitch finishes the change to buy mode.
void OnBuild() {
    State& s = S();
    if (IsWindowOpen(window_id::kMapPopup)) _A41_MAPPOPUP::OnOk();
    if (ShowingAny({70, 79, 90})) _A8_TIPS::Close();
    s.infoCover.Reset();
    switching = true;
    for (Panel p : {kInfo, kView, kMenu, kUp}) StartPanel(p, false);
    p_engine::PlaySound("map_down_dis", -1000);
}

// Slides the buy panels out and closes the build pop-up. CompleteSwitch brings the main panels
// back.
void OnBack() {
    switching = true;
    BuyPanels(false);
    p_engine::PlaySound("map_down_dis", -1000);
    S().shopCover.Reset();
    ClosePopup();
}

_NODE_POOL_1000& Pool() { return g_pool; }
// Returns 14 ids: for each panel in Panel order, its show effect and then its hide effect.
std::vector<std::string> PanelSlideEffects() {
    std::vector<std::string> ids;
    for (int p = 0; p < kPanels; ++p)
        for (bool show : {true, false}) ids.push_back(SlideFx(show, p));
    return ids;
}

bool PlayLocked() { return S().playLock; }
bool PlaceOpen(int building) { return g_places[building].open; }
bool PlaceAffordable(int building) { return g_places[building].affordable; }
bool BuildPopupOpen() { return S().bbwinOpen; }
int BuildPopupBuilding() { return S().bbwinBuilding; }
int ShownMen() { return S().shownMen; }
int ShownBalance(int resource) { return S().shown[resource]; }
bool ChangeTextPending() { return S().pending; }
// Returns the extra node of the named info hover, or null when no such hover exists.
p_engine::NodePtr HoverContent(const std::string& name) {
    const _COVERNODE_MANAGER& covers = S().infoCover;
    const int slot = covers.IndexOf("a3_map", name);
    return slot < 0 ? nullptr : covers.nodes[slot].extra;
}

void BuyButtonPosition(int building, float* x, float* y) {
    *x = g_places[building].pos[0];
    *y = g_places[building].pos[1];
}

}  // namespace _A3_MAP

namespace {
// Registers the interface as window 3, with input passing through to the layer below and the flag
// set for being pointed at under tips.
const WindowRegistration kRegistration(3, {_A3_MAP::Control, _A3_MAP::Update, _A3_MAP::Render,
                                           _A3_MAP::Open, _A3_MAP::Close, InputLayer::kLetsGroundThrough,
                                           /*pointedAtUnderTips=*/true});
}  // namespace

}  // namespace game
