// Application core: settings, start-up, the main loop and its wrappers,
// shutdown, and the small services the whole program shares.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Graphics;
class InstanceLock;
}

namespace p_engine {

using GameCallback = std::function<bool()>;

struct EngineSettings {
    bool customCursor = false;
    int soundVolume = 0;
    int screenHeight = 600;
    int screenWidth = 800;
    int screenDepth = 32;
    int musicVolume = 0;
    bool fullscreen = false;
    bool quit = false;
    bool localStorage = false;
    long long totalUpdateMs = 0;
    long long totalRenderMs = 0;
    long long frameCount = 0;
    int iconResource = 0;
    GameCallback frameFunc, renderFunc, focusLostFunc, focusGainFunc, exitFunc;
    std::string appName = "p_engine";
    std::string engineScript = "p_engine.lua";
    std::string engineVersion = "0.1";
    std::string storageDir;
    std::string title = "\"P\" engine";
    bool hasFocus = true;
    uint32_t randomState = 0;
};

// The engine's settings and state; the game writes the start values into it.
EngineSettings& Settings();

void SetFrameCallback(GameCallback f);
void SetRenderCallback(GameCallback f);
void SetFocusLostCallback(GameCallback f);
void SetFocusGainCallback(GameCallback f);
void SetExitCallback(GameCallback f);
void SetLocalStorage(bool local);
void SetAppName(const std::string& name);
void SetIconResource(int id);
void SetDefaultSettings();

// False when the start failed; an exception thrown during it is logged as
// Critical (with a message box once the window exists) and also gives false.
bool EngineInit(void* parentWindow = nullptr);
// Runs a start-up step the same way: its result, or false after failing
// the start with what was thrown.
bool GuardStart(const std::string& what, const std::function<bool()>& step);
// A start that cannot go on (damaged content, a step that threw): a
// Critical line, and the player told in a message box and on standard
// error. The program then ends with a non-zero status (StartFailed).
void FailStart(const std::string& what, const std::string& why);
bool StartFailed();
// SIGTERM, SIGINT or SIGHUP arrived: the game ends through its exit path.
// The frame wrapper then ends the loop after the frame in any case.
bool QuitSignalled();
void RunMainLoop();
void RequestQuit();
void EngineShutdown();

// The graphics layer; null before EngineInit and after shutdown.
platform::Graphics* GetGraphics();

// The engine's wrappers as the graphics layer calls them.
bool FrameFunc();
bool RenderFunc();
bool FocusLostFunc();
bool FocusGainFunc();
bool GfxRestoreFunc();
bool ExitFunc();

std::string GetStorageDir();
void SetFullscreen(bool fullscreen);
void TakeScreenshot(const std::string& file);
void SetDesktopWallpaper(const std::string& bmpPath, int style);
void ConvertImageToBmp(const std::string& image, const std::string& bmpPath);
// The BMP bytes of 32-bit ARGB pixels whose rows are pitch texels apart.
std::string EncodeBmp24(const uint32_t* pixels, int width, int height, int pitch);

float GetFrameDelta();
int GetFrameDeltaMs();
int GetTimeMs();

void SeedRandom(uint32_t seed);
int RandomBetween(int min, int max);
// Takes `count` draws at once, leaving the generator where as many
// RandomBetween calls would; returns the state they start from. Draw `index`
// (0-based) of them, read at any time with ReservedRandomBetween, gives what
// that call would have given: a user of a hundred draws reads only those it
// needs.
uint32_t ReserveRandomDraws(uint32_t count);
int ReservedRandomBetween(uint32_t start, uint32_t index, int min, int max);
uint32_t RandomBelow(uint32_t n);
float RandomFloat(float min, float max);
float RoundHalfUp(float v);
int RoundToInt(float v);
float DegToRad(float degrees);

}  // namespace p_engine
