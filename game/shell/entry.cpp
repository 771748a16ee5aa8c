#include "game/shell/entry.h"

#include "engine/p_core.h"

namespace game {
namespace {

bool FrameCallback() { return false; }
bool RenderCallback() { return false; }

}  // namespace

int GameMain() {
    using namespace p_engine;
    SetAppName("Tollamir 2");
    SetIconResource(101);
    EngineSettings& s = Settings();
    s.screenWidth = 1024;
    s.screenHeight = 768;
    s.fullscreen = true;
    s.soundVolume = 50;
    s.musicVolume = 50;
    SetFrameCallback(FrameCallback);
    SetRenderCallback(RenderCallback);
    if (EngineInit(nullptr)) RunMainLoop();
    EngineShutdown();
    return 0;
}

}  // namespace game
