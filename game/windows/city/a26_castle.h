// Window 26: the castle screen. The sky with its clouds, the castle put
// together from the parts chosen at each upgrade, flowers while a trees part
// stands, and a button that leaves. On opening it offers what the city's
// castle state allows: the upgrade choice (27), the happy-people window (34)
// or the castle-complete message (11, mode 6). After a choice it builds the
// new part in two timed phases, taking no input meanwhile.
#pragma once

#include <string>
#include <vector>

namespace game {

// What the castle screen opens over itself.
enum class CastleOffer { kNothing, kUpgradeChoice, kHappyPeople, kComplete };
CastleOffer CastleOfferFor(int castleState, bool offerUpgrade);
// The transition its button starts: 46 back to the main menu, 48 back to
// the map after an upgrade was offered, 47 back to the map otherwise.
int CastleExitTransition(int entry, bool upgradeOffered);
// Clears every entry of names[0..count) equal to a replaced name; the
// indexes cleared.
std::vector<int> ClearReplacedParts(std::string names[], int count, const std::vector<std::string>& replaced);
// The trees parts bring flowers and their own build sounds and pause.
bool IsTreesPart(const std::string& name);

namespace _A26_CASTLE {

constexpr int kMaxBigNodes = 20;
constexpr int kMaxReplaced = 10;
constexpr int kMaxAmbientSounds = 20;

bool Control();
bool Update();
bool Render();

// offerUpgrade: the upgrade window may open over the castle.
void Open(bool offerUpgrade);
void Close();
// The ok button and Escape: back to where the castle was entered from.
void OnOk();
// Builds the part chosen last (castle_upgrade already raised).
void BuildNextPart();
// The part stands: among the first castle_upgrade names.
bool HasPart(const std::string& name);

// Where the castle was entered from.
enum Entry { kFromMainMenu = 0, kFromCityMap = 1 };
extern int entry;
// The upgrade window was offered when the castle opened.
extern bool upgradeOffered;
// A window (11, 27 or 34) is open over the castle: no input.
extern bool popupFlag;

// What the screen holds (tests).
bool BuildRunning();
bool NewPartBuilt();
int PartNodeCount(int upgrade);
int AmbientSoundCount();

}  // namespace _A26_CASTLE
}  // namespace game
