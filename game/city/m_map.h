// Window 29: the city map. The one city object: it loads the city once
// while the game preloads, resets it from the profile when a game starts or
// the player changes, and while window 29 is open runs the update, render
// and input of the scenery, museum, castle and building slots in fixed
// orders over the depth-sorted draw list, with the river, wind and random
// ambient sounds. It also keeps the city's power block.
#pragma once

#include <string>

#include "engine/p_random_stream.h"
#include "game/city/m_power.h"
#include "game/shell/cover_text.h"
#include "game/shell/node_pool.h"
#include "game/shell/window_ids.h"

namespace game {

class _M_CASTLE_CELEB;
class _M_CITY_CELEB;

namespace _M_MAP {

constexpr int kWindowId = window_id::kCityMap;
constexpr int kMaxAmbientSounds = 20;

bool Control();
bool Update();
bool Render();

// Once, from the preloading. Always true.
bool Init();
// The game ends: the city forgets what Init loaded (its inhabitants, building
// slots, scenery and their nodes, which belong to the ended engine), so that
// a game started again in the same process finds the city as a fresh process
// does; until Init, counting the power reassigns no last run's inhabitants.
void Shutdown();
// A new game or another player: the city from the active profile.
void Start();
void Open();
// Closes window 29 and silences the river and the wind.
void Close();
// The city takes clicks and hovers again / no more (a window over it).
void EnableInput();
void DisableInput();
bool IsInputEnabled();
// The city's hover captions (its own, the houses', an inhabitant's name)
// show only where the city is the screen in use: under the map interface
// or in view mode. The main menu's panels stand over the city and would cut
// them; the city still lights what the mouse rests on and takes its clicks.
bool CaptionsShown();
// Every hover caption of the city gone at once.
void HideCaptions();

// Recomputes the power block from the profile and the building slots.
void CountPower();
// Every inhabitant chooses its work again.
void ReassignWork();

// The building id of an index of the building order; "" outside 0 to 27.
std::string GetBuildName(int index);
// The index of a building id; 0 for an id not in the order.
int GetBuildIndex(const std::string& id);

// The castle's volley of rockets, started when a castle part was built.
void StartCastleFireworks();
_M_CASTLE_CELEB& CastleCeleb();
// The festival's celebration over the city: started by the festival
// window, it runs until the player leaves the map for the next level.
void StartCelebration();
void StopCelebration();
_M_CITY_CELEB& CityCeleb();
// A port hides the tenth house.
void HideHouse(int index);
// A trophy notice of the city map waits: the map and its interface take no
// input, so no action is cut short by the transition to the hall.
bool TrophyNoticePending();

// The power block and its flags.
extern int power[kPowerSize];
extern int& menTotal;
extern int& workingMen;
extern int& freeMen;
// `m_common`.init_man_work: the men who work without any building.
extern int& baseWorkers;
extern bool all_balanced;
extern int icons_allowed;
extern int castle_state;

// The city's own random stream. Every step of the city takes from it inside
// a p_engine::RandomStreamScope, so the ambience does not move the shared
// stream the levels draw their boards from (its nodes' effects draw from the
// effects' stream).
p_engine::RandomStream& Randoms();

// Set by the first city object that takes the mouse in a control step.
extern bool hover_taken;
// The city's hover texts, group "map".
_COVERTEXT& CoverTexts();
// Short-lived nodes of the city (a bought building's appear effect).
_NODE_POOL_100& Pool100();
// The city's bursts, clouds, kites and ribbons.
_NODE_POOL_1000& Pool1000();

// Progress of the hidden five-spot click sequence (0 to 4).
extern int hidden_step;

// The ambient sounds as read at Init (tests).
extern int num_ambient_sounds;
extern bool river_on, wind_on;
extern int river_period, river_elapsed, wind_period, wind_elapsed;
// Advances the ambient sounds, the river and the wind by `ms`.
void UpdateAmbientSounds(int ms);

}  // namespace _M_MAP
}  // namespace game
