// The engine's settings file "config.lua" in the storage folder.
#pragma once

#include <string>

namespace p_engine {

// Largest screen width or height taken from the file.
constexpr int kMaxScreenSide = 8192;


// Reads "config.lua" as data; a refused file is moved aside. Sizes outside
// 1 to kMaxScreenSide and depths other than 16 and 32 keep the start values;
// volumes are held to 0 to 100. A value used other than as it stands is
// named in a Warning.
void LoadConfig();
// Writes it, unless the file is read-only or could not be kept aside, or
// its text would not read back.
void SaveConfig();
// Writes a text as the settings file under SaveConfig's rules; false when
// nothing was written.
bool WriteConfig(const std::string& text);
// The text SaveConfig writes for the current settings.
std::string ConfigText();

}  // namespace p_engine
