#include "game/level/g_back.h"

namespace game {
namespace _G_BACK {
namespace {
std::string name;
int scenario = -1;
}  // namespace

void Load(const std::string& backName, int backScenario) {
    name = backName;
    scenario = backScenario;
}

void Close() {
    name.clear();
    scenario = -1;
}

const std::string& GetName() { return name; }
int GetScenario() { return scenario; }

}  // namespace _G_BACK
}  // namespace game
