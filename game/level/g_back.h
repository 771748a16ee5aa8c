// The level background and its animated scenario.
#pragma once

#include <string>

namespace game {
namespace _G_BACK {

// The background file ("config_gamedata\g_back\" + name + ".lua") and the
// scenario the level launcher names for the level.
void Load(const std::string& name, int scenario);
void Close();

// The background and scenario last loaded ("" and -1 after Close).
const std::string& GetName();
int GetScenario();

}  // namespace _G_BACK
}  // namespace game
