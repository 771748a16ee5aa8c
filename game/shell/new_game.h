// New-game values of the profile (`_PROFILE::NewGame`, `StartNewGame`,
// `InitNewPlayer`, declared with the profile) and the help page names they use.
#pragma once

#include <string>

#include "game/shell/profile.h"

namespace game {

// The help window's page index of a page name: "mode_normal" 0 to
// "hero_aphrodite" 29; any other name 0.
int GamehelpPageIndex(const std::string& pageName);

}  // namespace game
