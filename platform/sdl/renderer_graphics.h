// What the window and the headless backend share: textures kept as CPU
// pixel buffers and uploaded to an SDL_Renderer when needed, quad batching,
// the input tables and the main loop. A backend supplies the device (an
// SDL_Renderer, or the window's own GL drawing), the events, the clock and
// the frame pacing.
//
// No SDL header here: the headless backend's header is used by code that
// does not see SDL.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "platform/letterbox.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Color;
struct SDL_Vertex;

namespace platform {

class GlDevice;

// A surface's pixels as ARGB rows without gaps, written straight into `out`
// (no zero fill first: the pictures are megabytes and made often); false
// when the surface cannot be read or converted.
bool SurfacePixels(SDL_Surface* surface, std::vector<uint32_t>* out);

class RendererGraphics : public Graphics {
public:
    RendererGraphics();
    ~RendererGraphics() override;

    void Start() override;
    void Snapshot(const std::string& file) override;

    float TimerDelta() const override { return delta_; }
    float TimerTime() const override { return time_; }

    bool KeyState(int key) const override;
    void InputSampled() override;
    void MousePos(float* x, float* y) const override;
    bool GetEvent(InputEvent* event) override;

    bool BeginScene() override;
    void EndScene() override;
    void RenderQuad(const Quad& quad) override;
    int DrawCallsLastFrame() const override { return lastDrawCalls_; }

    TextureHandle TextureCreate(int width, int height) override;
    TextureHandle TextureLoad(const std::string& file) override;
    void TextureFree(TextureHandle tex) override;
    int TextureWidth(TextureHandle tex, bool original = false) const override;
    int TextureHeight(TextureHandle tex, bool original = false) const override;
    uint32_t* TextureLock(TextureHandle tex, bool readOnly = true, int left = 0, int top = 0, int width = 0,
                          int height = 0) override;
    void TextureUnlock(TextureHandle tex) override;
    int TextureCount() const override { return liveTextures_; }
    size_t ReleaseUndrawnTextures() override;
    // Counts writes to any texture's pixels (and lost uploads): a frame drawn
    // from the same quads looks the same while it stays.
    uint64_t TextureWrites() const { return textureWrites_; }
    // Bytes of unpacked pixels held for the textures, and of packed files.
    size_t PixelBytes() const;
    size_t PackedBytes() const;
    // Bytes of the device's copies (textures and colour-add masks).
    size_t UploadedBytes() const;

protected:
    // Backend hooks of the main loop, in the order one frame calls them.
    virtual void PumpEvents() = 0;
    virtual void AdvanceClock() = 0;
    // After the render callback; false ends the loop.
    virtual bool FinishFrame() = 0;
    // The finished frame at the screen size as an ARGB8888 surface the
    // caller frees, or nullptr.
    virtual SDL_Surface* ReadFrame();

    void AttachRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
    SDL_Renderer* Renderer() const { return renderer_; }
    // Draws through GL in place of a renderer; null detaches it (free the
    // textures first). Either device, not both.
    void AttachGl(std::unique_ptr<GlDevice> device);
    GlDevice* Gl() const { return gl_.get(); }
    bool HasDevice() const { return renderer_ || gl_; }
    // Destroys every texture (slots included); call before the renderer goes.
    void FreeAllTextures();
    // The renderer lost its textures: rebuild them from the pixel buffers.
    void ForgetUploads();
    // Loaded PNG files keep their packed bytes and are unpacked only when
    // their pixels are first needed (drawn or locked); for a backend that
    // seldom draws. Their size comes from the file's header.
    void SetLazyLoads(bool lazy) { lazyLoads_ = lazy; }
    // A loaded picture's unpacked pixels and packed bytes are let go once
    // the renderer holds them, and both when it is released; its file is
    // read again for a lock, a lost renderer or a release drawn again. For
    // a backend whose renderer keeps its own copy.
    void SetDropUploadedPixels(bool drop) { dropUploaded_ = drop; }
    // Batches of untextured rectangles (whole pixels inside the target, one
    // colour, alpha blended), and of pictures drawn so, texel for pixel, are
    // blended straight into the renderer's target surface with the
    // arithmetic of the software renderer's own path: that path stretches
    // the white texel through a temporary surface the size of each
    // rectangle, tens of millions of instructions for a full-screen dim, and
    // blends texels a channel at a time. For a backend whose renderer is a
    // software one over `target`.
    void SetFillTarget(SDL_Surface* target) { fillTarget_ = target; }
    // Moves a texture's pixels to a new handle, leaving the old one empty so
    // that freeing it costs nothing; 0 when no handle is free.
    TextureHandle TakeOver(TextureHandle tex);
    // The texture is on screen this frame, drawn or held back.
    void NoteDrawn(TextureHandle tex) {
        if (Slot* slot = Find(tex)) slot->drawn = true;
    }

    // The window's real drawable size in pixels, read at start and on every
    // size event; the picture is drawn letter-boxed into it and the mouse
    // mapped back through the same box.
    void SetDrawableSize(int width, int height);
    const Letterbox& Box() const { return box_; }
    // Widens the device's viewport by this many pixels on every side of
    // the drawable, the picture clipped to the drawable: a GL driver without
    // a guard band of its own sends every batch holding a triangle that
    // pokes past the viewport through its slow clipping path.
    void SetGuardBand(int pixels) { guard_ = pixels; }

    // Input as the backends report it.
    void KeyEvent(int vk, bool down);
    void SetHeld(int vk, bool down);
    // A key or button going down or up (held state only, no event).
    void PressOrRelease(int vk, bool down);
    void MouseButtonEvent(int vk, bool down);
    // A pointer position in picture coordinates.
    void MouseMoveEvent(float x, float y);
    // A pointer position in drawable pixels.
    void DrawableMouseEvent(float x, float y);
    void WheelEvent(int wheel);
    void CharEvent(char16_t chr);
    void FocusEvent(bool gained);
    // The window's close button: the exit callback decides in the next frame.
    void QuitEvent() { quitRequested_ = true; }

    float delta_ = 0;
    float time_ = 0;

private:
    // A texture on the device: an SDL_Texture* or a GL texture name; 0 is none.
    using DeviceTexture = uintptr_t;

    struct Slot {
        uint16_t generation = 1;
        bool used = false;
        bool dirty = false;
        bool maskDirty = false;
        bool writeLocked = false;
        int width = 0, height = 0;
        std::vector<uint32_t> pixels;
        DeviceTexture uploaded = 0;
        DeviceTexture mask = 0;  // for colour-add quads on a renderer, made on first use
        // A loaded file's packed bytes while its pixels are not unpacked yet
        // and it is not uploaded; none once the pixels were written.
        std::shared_ptr<const std::vector<uint8_t>> packed;
        // The file a loaded picture comes back from; empty once its pixels
        // were written (they are its only copy then).
        std::string file;
        bool uploadedNow = false;  // uploaded since the last flush that drew it
        bool drawn = false;        // since the last ReleaseUndrawnTextures
    };

    Slot* Find(TextureHandle tex);
    const Slot* Find(TextureHandle tex) const;
    TextureHandle NewSlot(int width, int height, bool fill = true);
    // Unpacks a lazily loaded texture's pixels, from its file again when its
    // bytes were let go (transparent black when they do not unpack to its
    // size, and the loss reported when the file no longer reads as loaded).
    void Unpack(Slot& slot);
    DeviceTexture Upload(Slot& slot);
    DeviceTexture UploadMask(Slot& slot);
    // The device-facing seam: textures made, written and freed.
    DeviceTexture NewDeviceTexture(int width, int height);
    void WriteDeviceTexture(DeviceTexture texture, const uint32_t* pixels, int width, int height);
    void FreeDeviceTexture(DeviceTexture& texture);
    // One draw call of the batch on the renderer; blend as the blend bits say.
    void DrawBatch(DeviceTexture texture, int blend);
    // Two triangles for each of the first `quads` quads (written once).
    void WriteQuadIndices(size_t quads);
    DeviceTexture WhiteTexture();
    void Flush();
    // Room for the next quad's four corners in the batch.
    SDL_Vertex* NextCorners();
    bool BatchEmpty() const { return batch_.empty() && mappedQuads_ == 0; }
    // The batch's quads dropped undrawn.
    void DropBatch();
    // Draws the batch's rectangles into the fill target (`slot`: the
    // batch's picture, unpacked, its texels copied one to one), the rest of
    // it through the renderer in order; false (nothing drawn) when no quad
    // in it is such a rectangle.
    bool FillBatch(Slot* slot);
    bool Fillable(const SDL_Vertex* corners, const Slot* slot) const;
    void SaveSnapshot();

    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<GlDevice> gl_;
    Letterbox box_;
    bool boxed_ = false;  // the box does not cover the drawable: clip to it
    int drawableWidth_ = 0, drawableHeight_ = 0;
    int guard_ = 0;
    float originX_ = 0, originY_ = 0;  // where the picture's (0, 0) lies in the viewport
    std::vector<Slot> slots_;  // index 0 unused: handle 0 means no texture
    std::vector<uint16_t> freeSlots_;
    DeviceTexture white_ = 0;
    int liveTextures_ = 0;
    bool lazyLoads_ = false;
    bool dropUploaded_ = false;
    SDL_Surface* fillTarget_ = nullptr;
    std::vector<uint8_t> fillable_;  // per quad of the batch being filled
    uint64_t textureWrites_ = 0;

    struct Corner;                 // an SDL_Vertex that is not zeroed when made
    std::vector<Corner> batch_;    // four corners a quad, kept across frames
    // With GL, the batch's corners go straight into the mapped vertex buffer.
    SDL_Vertex* mapped_ = nullptr;
    int mappedQuads_ = 0, mappedRoom_ = 0;
    std::vector<int> quadIndices_;   // two triangles a quad, written once for the most quads yet
    std::vector<SDL_Color> colours_;  // a colour-add batch's own colours while it is drawn white
    TextureHandle batchTexture_ = 0;
    int batchBlend_ = 0;
    int drawCalls_ = 0;
    int lastDrawCalls_ = 0;

    bool snapshotPending_ = false;
    std::string snapshotFile_;

    bool held_[256] = {};
    bool pressedThisFrame_[256] = {};
    bool releaseLate_[256] = {};
    float mouseX_ = 0, mouseY_ = 0;
    std::deque<InputEvent> events_;
    bool quitRequested_ = false;
};

}  // namespace platform
