// The real window: an SDL window with a hardware renderer where there is one.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sdl/renderer_graphics.h"

struct SDL_Window;

namespace platform {

class SdlGraphics : public RendererGraphics {
public:
    SdlGraphics() = default;
    ~SdlGraphics() override;

    bool Initiate() override;
    std::string ErrorMessage() const override { return error_; }
    void Shutdown() override;

    void SetWindowed(bool windowed) override;
    void SetHideMouse(bool hide) override;
    void SetTitle(const std::string& title) override;
    void DesktopSize(int* w, int* h) const override;

protected:
    void PumpEvents() override;
    void AdvanceClock() override;
    bool FinishFrame() override;
    SDL_Surface* ReadFrame() override;

private:
    bool Fail();
    // The renderer's real output size, as the window has it now.
    void ReadDrawableSize();

    SDL_Window* window_ = nullptr;
    bool videoStarted_ = false;
    std::string error_;
    uint64_t startTicks_ = 0;
    uint64_t frameStartTicks_ = 0;
    bool sidesHeld_[6] = {};
    float pixelsPerUnitX_ = 1.0f, pixelsPerUnitY_ = 1.0f;  // left and right Shift, Ctrl, Alt
};

}  // namespace platform
