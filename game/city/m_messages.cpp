/*
 * Keeps the city's ten message signs, each mirrored into the profile's message arrays at its slot
 * index. Init takes a slot's nodes and loads it from the profile. Post writes a new message into
 * both the slot and the profile, stamped from the profile's running counter. Open hands the
 * message to window 40 and clears both. Place sets a house sign on the house centre, and a
 * building sign through FollowBuilding. Each Update repeats FollowBuilding, so the sign moves from
 * the site to over the building once a building of its kind stands. Update also holds back the
 * appear effect for the delay, Render queues the sign into the draw list, and Control handles
 * hover and click.
 */
#include "game/city/m_messages.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_core.h"
#include "game/city/m_build.h"
#include "game/city/m_draw_list.h"
#include "game/city/m_houses.h"
#include "game/city/m_map.h"
#include "game/shell/game_config.h"
#include "game/shell/intersects.h"
#include "game/shell/key_bindings.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/city/a40_message.h"
#include "game/windows/level/a8_tips.h"

namespace game {

namespace {
// Tips that point at a message: the signs take the mouse while they show.
constexpr int kTipMillMessage = 74;
constexpr int kTipCustomMessage = 76;

// Slot i mirrors profile entry i; Init gives each slot its index.
_M_MSG g_slots[kMessageSlotCount];

p_engine::Lua::StackValue Common() { return GameConfigState().GetGlobal("m_common"); }

const char* KindName(MessageKind k) {
    // The inverse of MessageKindOf for the two real kinds; kUnknown is written as an empty name,
    // which MessageKindOf reads back as kUnknown.
    return k == MessageKind::kHouse ? "house" : k == MessageKind::kBuild ? "build" : "";
}
}  // namespace

MessageKind MessageKindOf(const std::string& kind) {
    if (kind == "house") return MessageKind::kHouse;
    if (kind == "build") return MessageKind::kBuild;
    return MessageKind::kUnknown;
}

// An unknown kind is never valid, so a profile entry or an Add with any other kind name is
// dropped.
bool MessagePlaceValid(MessageKind kind, int place, int houseCount) {
    switch (kind) {
        case MessageKind::kHouse: return place >= 0 && place < houseCount;
        case MessageKind::kBuild: return place >= 0 && place < kBuildSlots;
        default: return false;
    }
}

// Compared without a ceiling: stamps only grow, and a long game's messages
// must still open in order.
int OldestMessage(const bool active[kMessageSlotCount], const int stamp[kMessageSlotCount]) {
    // For example, active slots 3 (stamp 7) and 5 (stamp 2) give 5; the strict comparison keeps
    // the lower slot on equal stamps.
    int best = -1;
    for (int i = 0; i < kMessageSlotCount; ++i)
        if (active[i] && (best < 0 || stamp[i] < stamp[best])) best = i;
    return best;
}

int FreeMessageSlot(const bool active[kMessageSlotCount]) {
    for (int i = 0; i < kMessageSlotCount; ++i)
        if (!active[i]) return i;
    return -1;
}

int CityHouseCount() { return CityHouses().house_count; }

bool HouseCenter(int house, float* x, float* y) {
    if (house < 0 || house >= CityHouseCount()) return false;
    *x = CityHouses().center[house][0];
    *y = CityHouses().center[house][1];
    return true;
}

bool BuildingKindStands(int place) {
    if (place < 0 || place >= kBuildSlots) return false;
    const std::string& id = BuildSlot(place).id;
    // The kind is the id up to its last underscore; for example, "x_2" gives "x".
    const std::string kind = id.substr(0, id.rfind('_'));
    for (int i = 0; i < kBuildSlots; ++i) {
        const _M_BUILD& b = BuildSlot(i);
        // Matches only ids whose last underscore sits right after the kind: "x_1" matches kind
        // "x", but "xy_1" does not.
        if (b.built && !b.broken && b.id.rfind('_') == kind.size() && b.id.compare(0, kind.size(), kind) == 0)
            return true;
    }
    return false;
}

void _M_MSG::Init(int slotIndex) {
    slot = slotIndex;
    main_ = p_engine::GetNode("m_msg_main");
    frame_ = p_engine::GetNode("m_msg_msg_main");
    body_ = p_engine::GetNode("m_msg_msg");
    light_ = p_engine::GetNode("m_msg_light");
    site_ = p_engine::GetNode("m_msg_site");
    // The body hangs in the frame, and the light and the frame hang in main_, so positioning main_
    // places the whole sign.
    frame_->AddChild(body_, false);
    main_->AddChild(light_, false);
    main_->AddChild(frame_, false);
    // The slot's content comes from the active profile at the time of Init.
    Load();
}

void _M_MSG::Load() {
    // Reset first, so a slot with no profile entry, or one that is dropped, ends inactive.
    active = hovered = appearPending = false;
    const _PROFILE& p = Profile();
    if (!p.is_msg[slot]) return;
    kind = MessageKindOf(p.msg_place_name[slot]);
    place = p.msg_place_num[slot];
    name = p.msg_name[slot];
    stamp = p.msg_guin[slot];
    if (!MessagePlaceValid(kind, place, CityHouseCount())) {
        P_LOG(p_engine::LOG_ERROR, "m_messages",
              boost::format("message %1% of the profile stands at %2% %3%, which the city lacks; dropped") % slot %
                  LuaQuote(p.msg_place_name[slot]) % place);
        Free();
        return;
    }
    active = true;
    Place();
}

void _M_MSG::Post(MessageKind k, int where, const std::string& messageName, bool delayed) {
    kind = k;
    place = where;
    name = messageName;
    active = true;
    _PROFILE& p = Profile();
    // Takes the profile's running counter and then advances it, so later posts get larger stamps
    // and OldestMessage opens them in posting order.
    stamp = p.msg_last_guin;
    p.is_msg[slot] = true;
    p.msg_place_name[slot] = KindName(k);
    p.msg_place_num[slot] = where;
    p.msg_name[slot] = messageName;
    p.msg_guin[slot] = stamp;
    ++p.msg_last_guin;
    Place();
    // Set after Place, because Place resets appearDelay to 0. Without a delay, or without an
    // m_common table, the sign appears on the next Update with a positive frame time.
    if (delayed) {
        const p_engine::Lua::StackValue common = Common();
        appearDelay = common.IsTable() ? LuaToInt(common.GetField("msg_pause_add")) : 0;
    }
}

void _M_MSG::Place() {
    main_->StartFx("noalpha");
    appearPending = true;
    appearElapsed = appearDelay = 0;
    onSite = false;
    if (kind == MessageKind::kHouse) {
        // House shapes count from 1: place 0 uses "house_1".
        hitShape = (boost::format("house_%1%") % (place + 1)).str();
        // The result is not checked here, because both Load and Add test the place against the
        // house count before Place runs.
        HouseCenter(place, &x, &y);
    } else if (kind == MessageKind::kBuild) {
        // Forced because Place has just set onSite to false. For a standing building the site
        // state equals onSite, so an unforced call would return without setting x, y or hitShape.
        FollowBuilding(true);
    }
}

void _M_MSG::FollowBuilding(bool force) {
    // Runs on every Update, but only a change between site and standing building, or a forced
    // call, moves the sign.
    const bool site = !BuildingKindStands(place);
    if (site == onSite && !force) return;
    onSite = site;
    const _M_BUILD& b = BuildSlot(place);
    // The building's node stands where its picture's foot is.
    footY = b.nodes.empty() ? b.pos_center[1] : b.nodes.front().node->GetPosition().y;
    x = b.pos_center[0];
    if (onSite) {
        // Only the sign itself takes the mouse: no building stands to point at.
        hitShape.clear();
        y = footY + kSiteSignBelowFoot;
        // The site picture stands at the foot; only the sign is lowered.
        site_->SetPosition(x, footY, false);
    } else {
        hitShape = _M_MAP::GetBuildName(place);
        y = b.pos_center[1];
    }
    // Before the sign is shown, only x and y change; Update moves main_ there when the sign
    // appears.
    if (Shown()) main_->SetPosition(x, y, false);
}

void _M_MSG::Free() {
    // Clears the profile entry as well, so a freed message does not come back on the next Load.
    active = hovered = appearPending = onSite = false;
    _PROFILE& p = Profile();
    p.is_msg[slot] = false;
    p.msg_place_name[slot].clear();
    p.msg_name[slot].clear();
    p.msg_place_num[slot] = 0;
    p.msg_guin[slot] = 0;
}

void _M_MSG::Update(int ms) {
    // Building signs follow their building even before they appear, so the appear position is
    // current.
    if (active && kind == MessageKind::kBuild) FollowBuilding(false);
    if (!active || !appearPending) return;
    appearElapsed += ms;
    // Strictly past the delay: with a delay of 300 and 16 ms frames, the sign appears on the 19th
    // frame, when elapsed reaches 304.
    if (appearElapsed <= appearDelay) return;
    appearPending = false;
    appearElapsed = appearDelay = 0;
    main_->StartFx("m_msg_app");
    body_->StartFx("m_msg_idle");
    main_->SetPosition(x, y, true);
    p_engine::PlaySound("city_msg_app", -1000);
}

void _M_MSG::Render() {
    if (!active) return;
    // In the interface's buy mode the sign stays active and keeps its place, but it is not drawn.
    if (IsWindowOpen(window_id::kMapInterface) && _A3_MAP::mode == _A3_MAP::kBuyMode) return;
    if (onSite && Shown()) {
        // The site fades in with the sign: its alpha is the sign's, with no
        // effect of its own (an effect's start would draw from the game's
        // random stream and move every later deal).
        const p_engine::NodeData& sign = main_->GetLocalData();
        site_->SetColor(1, 1, 1, sign.a);
        // The site sorts into the row of its foot, while the sign itself is drawn on top.
        DrawList().AddToRow(site_, static_cast<int>(footY));
    }
    DrawList().AddTop(main_);
}

void _M_MSG::Control() {
    if (!active) return;
    const bool pointingTip = _A8_TIPS::IsShowing(kTipMillMessage) || _A8_TIPS::IsShowing(kTipCustomMessage);
    // A queued city-map tip or an open tip blocks the signs, unless the shown tip points at a
    // message.
    if ((_A8_TIPS::HasQueuedFor(_A8_TIPS::kCityMap) || _A8_TIPS::IsOpen()) && !pointingTip) return;
    // A sign answers on its target's shape (house or building) or on its own "msg" shape anchored
    // at x, y; a sign on a site has no target shape.
    const bool hit = (!hitShape.empty() && MouseInIntersect("map", hitShape, kNoAnchor, kNoAnchor)) ||
                     MouseInIntersect("map", "msg", static_cast<int>(x), static_cast<int>(y));
    // Claims hover only if nothing earlier in this step claimed it; a sign that loses the hover
    // plays its uncover effect.
    if (hit && !_M_MAP::hover_taken) {
        _M_MAP::hover_taken = true;
        if (!hovered) {
            hovered = true;
            frame_->StartFx("m_msg_msg_cover");
        }
        if (_KEY_MOUSE_LEFT.IsReleased()) {
            Open(false);
            // A tip that points at the message is closed by the click that opens it.
            if (_A8_TIPS::IsOpen()) _A8_TIPS::Close();
        }
    } else if (hovered) {
        hovered = false;
        frame_->StartFx("m_msg_msg_uncover");
    }
}

void _M_MSG::Open(bool beforePlay) {
    // Window 40 gets 1 for a house and 0 for a building; a slot of unknown kind opens nothing but
    // is still freed.
    if (kind == MessageKind::kHouse || kind == MessageKind::kBuild)
        _A40_MESSAGE::Open(kind == MessageKind::kHouse ? 1 : 0, place, name, beforePlay);
    Free();
}

namespace _M_MESSAGES {

// An out-of-range index is clamped to the nearest slot, never rejected.
_M_MSG& Slot(int i) { return g_slots[std::clamp(i, 0, kMessageSlotCount - 1)]; }

void Init() {
    for (int i = 0; i < kMessageSlotCount; ++i) g_slots[i].Init(i);
}

void Load() {
    for (_M_MSG& m : g_slots) m.Load();
}

void Unload() {
    // Drops node references and content but leaves the profile entries; slot indexes return to 0
    // until the next Init.
    for (_M_MSG& m : g_slots) m = _M_MSG();
}

void Add(const std::string& kind, int place, const std::string& name, bool delayed) {
    const MessageKind k = MessageKindOf(kind);
    if (!MessagePlaceValid(k, place, CityHouseCount())) {
        P_LOG(p_engine::LOG_ERROR, "m_messages",
              boost::format("message %1% at %2% %3%: no such place in the city; not posted") % LuaQuote(name) %
                  LuaQuote(kind) % place);
        return;
    }
    bool active[kMessageSlotCount];
    for (int i = 0; i < kMessageSlotCount; ++i) active[i] = g_slots[i].active;
    const int free = FreeMessageSlot(active);
    if (free < 0) {
        P_LOG(p_engine::LOG_WARNING, "m_messages",
              boost::format("ten messages wait; message %1% at %2% %3% dropped") % LuaQuote(name) % kind % place);
        return;
    }
    g_slots[free].Post(k, place, name, delayed);
}

bool OpenFirst() {
    bool active[kMessageSlotCount];
    int stamp[kMessageSlotCount];
    for (int i = 0; i < kMessageSlotCount; ++i) {
        active[i] = g_slots[i].active;
        stamp[i] = g_slots[i].stamp;
    }
    const int oldest = OldestMessage(active, stamp);
    if (oldest < 0) return false;
    // Open frees the slot, so repeated calls open the messages oldest first until none is left and
    // the call returns false.
    g_slots[oldest].Open(true);
    return true;
}

bool IsAnyActive() {
    return std::any_of(std::begin(g_slots), std::end(g_slots), [](const _M_MSG& m) { return m.active; });
}

void Update() {
    // Every slot gets the same frame delta.
    const int ms = p_engine::GetFrameDeltaMs();
    for (_M_MSG& m : g_slots) m.Update(ms);
}

void Render() {
    for (_M_MSG& m : g_slots) m.Render();
}

void Control() {
    for (_M_MSG& m : g_slots) m.Control();
}

}  // namespace _M_MESSAGES
}  // namespace game
