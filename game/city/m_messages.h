// The city's ten message slots: a sign over a house or a building that waits
// until the player opens it (window 40). Every slot is mirrored into the
// profile, so messages outlive saving and loading; the oldest one opens on
// its own before the next level.
#pragma once

#include <string>

#include "engine/p_node.h"

namespace game {

constexpr int kMessageSlotCount = 10;

enum class MessageKind { kHouse, kBuild, kUnknown };
MessageKind MessageKindOf(const std::string& kind);

// A place a sign may stand on: a house from 0 below houseCount, a building
// from 0 to 27.
bool MessagePlaceValid(MessageKind kind, int place, int houseCount);

// The active slot with the smallest stamp (the lower slot on equal stamps),
// or -1 when none is active.
int OldestMessage(const bool active[kMessageSlotCount], const int stamp[kMessageSlotCount]);

// The first inactive slot, or -1 when all ten wait.
int FreeMessageSlot(const bool active[kMessageSlotCount]);

// The centre of house `house` (0-based) as the city's houses read it;
// false when the city has no such house.
bool HouseCenter(int house, float* x, float* y);
// The city's houses (`m_common`.num_houses, cut to what the profile keeps).
int CityHouseCount();

// Whether a building of the kind of slot `place` stands, either stage:
// until one does, a sign about it waits on the building's site.
bool BuildingKindStands(int place);
// How far below the building's foot a sign on its site is placed (its post
// then stands in the plot).
constexpr float kSiteSignBelowFoot = 18.0f;

class _M_MSG {
public:
    bool active = false;
    int slot = 0;
    int stamp = 0;
    bool hovered = false;
    MessageKind kind = MessageKind::kUnknown;
    int place = 0;
    std::string name;
    bool appearPending = false;
    int appearElapsed = 0;
    int appearDelay = 0;
    std::string hitShape;
    float x = 0, y = 0;
    // A building message whose building does not stand yet: the sign waits
    // in a staked-out site at the building's foot (footY).
    bool onSite = false;
    float footY = 0;

    void Init(int slotIndex);
    // The slot from the profile; a message whose place the city lacks is
    // dropped (Error line) and its profile entries cleared.
    void Load();
    void Post(MessageKind k, int where, const std::string& messageName, bool delayed);
    void Update(int ms);
    void Render();
    void Control();
    // Window 40 with this message; the slot is freed.
    void Open(bool beforePlay);
    // Shown on the map (placed and its delay over).
    bool Shown() const { return active && !appearPending; }

private:
    void Place();
    // Sign and site follow the building: on its site until it stands, over
    // it after.
    void FollowBuilding(bool force);
    void Free();

    p_engine::NodePtr main_, frame_, body_, light_, site_;
};

namespace _M_MESSAGES {

void Init();
void Load();
// Empty slots without nodes, as before the first Init (the city's Shutdown).
void Unload();
// Posts into the first free slot; with ten waiting the message is dropped
// with a Warning line naming it.
void Add(const std::string& kind, int place, const std::string& name, bool delayed);
// Opens the oldest waiting message as a before-play message.
bool OpenFirst();
bool IsAnyActive();
void Update();
void Render();
void Control();

_M_MSG& Slot(int i);

}  // namespace _M_MESSAGES
}  // namespace game
