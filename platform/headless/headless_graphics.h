// The headless backend: a software renderer over an off-screen surface and a
// virtual clock, with input scripted by the caller. Needs no video driver.
#pragma once

#include <cstdint>
#include <string>

#include "platform/sdl/renderer_graphics.h"

namespace platform {

class HeadlessGraphics : public RendererGraphics {
public:
    explicit HeadlessGraphics(const HeadlessOptions& options = HeadlessOptions());
    ~HeadlessGraphics() override;

    bool Initiate() override;
    std::string ErrorMessage() const override { return error_; }
    void Shutdown() override;

    void SetWindowed(bool windowed) override { states_.windowed = windowed; }
    void SetHideMouse(bool hide) override { states_.hideMouse = hide; }
    void SetTitle(const std::string& title) override { states_.title = title; }

    // Scripted input. SetKey with a mouse-button code (1, 2, 4) queues a
    // mouse-button event at the current mouse position, any other code a
    // key event.
    void SetKey(int vk, bool down);
    void MoveMouse(float x, float y);
    void TypeChar(char16_t chr);
    // As the window's close button: the exit callback is asked next frame.
    void RequestClose() { QuitEvent(); }

    // Frames finished since Initiate.
    long FrameCount() const { return frame_; }
    // Pixel (ARGB) of the last finished frame; 0 outside the screen. Valid
    // until the next BeginScene.
    uint32_t PixelAt(int x, int y) const;

protected:
    void PumpEvents() override;
    void AdvanceClock() override;
    bool FinishFrame() override;

private:
    HeadlessOptions options_;
    SDL_Surface* surface_ = nullptr;
    std::string error_;
    long frame_ = 0;
    double clock_ = 0;
};

// The headless object alive now (the last one created), or nullptr.
HeadlessGraphics* CurrentHeadless();

}  // namespace platform
