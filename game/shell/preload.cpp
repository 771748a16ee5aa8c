/*
 * Runs start-up preloading through one counter that steps by 5 from 0 to 100, then jumps to 110.
 * PreloadStep runs one paced step, and PreloadToNextStage runs unpaced steps up to a loading
 * stage.
 */
#include "game/shell/preload.h"

#include "engine/p_sound.h"
#include "engine/p_texture.h"
#include "game/city/m_map.h"
#include "engine/p_core.h"
#include "platform/graphics.h"

namespace game {
namespace {

int g_counter = 0;

// Paces the loading bar between the loading stages; virtual time when headless.
void Wait() {
    if (platform::Graphics* gfx = p_engine::GetGraphics()) gfx->Pause(10);
}

// Only these values do any work; for any other value both Step and PreloadToNextStage do nothing.
bool Runs(int c) { return c >= 0 && c <= 100 && c % 5 == 0; }
bool Loads(int c) { return c == 30 || c == 50 || c == 70; }

// One step; `paced` false leaves out the wait.
void Step(bool paced) {
    const int c = g_counter;
    if (!Runs(c)) return;
    switch (c) {
        case 0:
            break;
        case 30:
            p_engine::LoadTextureGroup(0);
            break;
        case 50:
            p_engine::LoadSounds(0);
            break;
        case 70:
            _M_MAP::Init();
            break;
        default:
            if (paced) Wait();
            break;
    }
    // 100 jumps straight to 110, which Runs rejects, so loading stops there.
    g_counter = c == 100 ? kPreloadDone : c + 5;
}

}  // namespace

int& PreloadCounter() { return g_counter; }

bool PreloadStep() {
    Step(true);
    return true;
}

void PreloadToNextStage() {
    while (Runs(g_counter)) {
        const int c = g_counter;
        Step(false);
        // This stops once a loading step has run: from counter 15 it runs 15, 20, 25 and 30, then
        // leaves 35.
        if (Loads(c)) return;
    }
}

}  // namespace game
