// The engine's settings file "config.lua" in the storage folder.
#pragma once

#include <string>

namespace p_engine {

void LoadConfig();
void SaveConfig();
// The text SaveConfig writes for the current settings.
std::string ConfigText();

}  // namespace p_engine
