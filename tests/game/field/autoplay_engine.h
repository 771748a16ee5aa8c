// The engine headless on the built content, its clock stepping one
// auto-player frame: the effects a turn waits on advance as they are drawn.
#pragma once

#include "engine/p_core.h"
#include "game/field/g_field_autoplay.h"
#include "support/engine/headless_engine.h"

namespace fieldtest {

struct AutoPlayEngine : testsupport::HeadlessEngine {
    AutoPlayEngine() {
        // One frame of the main loop sets the clock's step; it keeps it.
        Prepare(testsupport::Frames(1, game::fieldplay::kFrameMs / 1000.0f));
        started = Start([] { return true; });
        if (started) p_engine::RunMainLoop();
    }
    bool started = false;
};

}  // namespace fieldtest
