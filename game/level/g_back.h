// The level background: the animated backdrop drawn under the field and the
// panels of the level screen. Its file ("config_gamedata\g_back\" + name +
// ".lua") names the texture groups to load, a loop of ambient sounds played
// at random intervals, and the tables of the scenario that the name picks.
// Every background file runs into one Lua state kept for the whole program.
#pragma once

#include <string>
#include <vector>

#include "engine/p_lua.h"

namespace game {
namespace _G_BACK {

constexpr int kMaxTextures = 20;
constexpr int kMaxSounds = 20;

// One ambient sound of the loop.
struct AmbientSound {
    std::string id;
    int min_interval = 0, max_interval = 0;  // ms
    int next_interval = 0;                   // ms, drawn from [min, max - 1]
    int elapsed = 0;                         // ms since the last play or the load

    // Draws the next interval and starts counting from 0.
    void Restart();
    // Adds a frame's time; true when the interval has passed (strictly), in
    // which case the sound is due now and a new interval starts.
    bool Advance(int frameMs);
};

// Closes a running background, runs the file of `name` and starts the
// scenario of the name with the level's scenario number. False, with an
// Error line and the background left idle, when the file can't be run or
// lacks a table that is read.
bool Load(const std::string& name, int scenario);
// The same with the file at `path` (tests).
bool LoadFile(const std::string& path, const std::string& name, int scenario);
// Frees the texture groups of the file; nothing while idle.
void Close();
// The three passes of window 1: nothing while idle. Update plays the ambient
// sounds that are due; Render advances and draws the scenario.
void Control();
void Update();
void Update(int frameMs);
void Render();

bool IsActive();
// The background and scenario last loaded ("" and -1 after Close).
const std::string& GetName();
int GetScenario();
// The texture groups and the ambient sounds of the running background.
int TextureCount();
int TextureGroup(int i);
int SoundCount();
const AmbientSound& Sound(int i);

// What Render draws, back to front: node ids and effect table names (an
// effect loaded several times is named once for each); empty while idle.
std::vector<std::string> DrawOrder();

// The state every background file runs into.
p_engine::Lua::State& BackgroundState();

// The scenario family of a background name: 0 to 10 in the dispatch order
// (sea boats, atlant, zeus, pompeii, meadow, cave, coast, lab, poseidon, ship,
// bonus); -1 for a name that has none.
int ScenarioFamily(const std::string& name);

}  // namespace _G_BACK
}  // namespace game
