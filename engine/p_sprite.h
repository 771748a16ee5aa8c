// A textured rectangle drawn as one quad: a rectangle cut from a texture, a
// hot spot that is its origin for placing, rotating and scaling, flips, a
// colour per corner, blend bits, and a strip of equal frames in the texture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/p_lua.h"
#include "platform/graphics.h"

namespace p_engine {

class Sprite {
public:
    // Rectangle (x, y, w, h) in texture pixels; texture 0 draws untextured.
    Sprite(platform::TextureHandle tex, float x, float y, float w, float h);

    // Hot spot at (x, y), no rotation or scale.
    void Render(float x, float y);
    // Rotated (radians) and scaled about the hot spot placed at (x, y);
    // vscale 0 means the same as hscale.
    void RenderEx(float x, float y, float rotation, float hscale = 1.0f, float vscale = 0.0f);
    // The four corners in vertex order (top-left, top-right, bottom-right,
    // bottom-left of the unflipped sprite).
    void Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);

    // New texture; the rectangle stays the same in pixels.
    void SetTexture(platform::TextureHandle tex);
    // New rectangle; with adjustSize the sprite's width and height follow it.
    void SetTextureRect(float x, float y, float w, float h, bool adjustSize = true);
    // flipHotSpot: the hot spot mirrors with the sprite.
    void SetFlip(bool flipX, bool flipY, bool flipHotSpot = false);
    // Vertex index -1 sets all four corners.
    void SetColor(uint32_t argb, int vertex = -1);
    void SetZ(float z, int vertex = -1);
    void SetHotSpot(float x, float y) {
        hotX_ = x;
        hotY_ = y;
    }
    void SetBlendMode(int blend) { quad_.blend = blend; }
    // Frames of the strip; 0 (a descriptor without `frames`) shows as one.
    void SetFrames(int frames) {
        frames_ = frames;
        framePlaced_ = false;
    }
    // Shows frame n of the strip (negative counts from the end).
    void SetFrame(int n);

    platform::TextureHandle GetTexture() const { return quad_.tex; }
    void GetTextureRect(float* x, float* y, float* w, float* h) const {
        *x = tx_;
        *y = ty_;
        *w = width_;
        *h = height_;
    }
    float GetWidth() const { return width_; }
    float GetHeight() const { return height_; }
    void GetHotSpot(float* x, float* y) const {
        *x = hotX_;
        *y = hotY_;
    }
    int GetBlendMode() const { return quad_.blend; }
    uint32_t GetColor(int vertex = 0) const { return quad_.v[vertex & 3].col; }
    float GetZ(int vertex = 0) const { return quad_.v[vertex & 3].z; }
    void GetFlip(bool* flipX, bool* flipY) const {
        *flipX = flipX_;
        *flipY = flipY_;
    }
    bool GetHotSpotFlip() const { return flipHotSpot_; }
    int GetFrames() const { return frames_; }
    int GetFrame() const { return frame_; }
    float GetTextureWidth() const { return texWidth_; }
    float GetTextureHeight() const { return texHeight_; }
    int GetImageWidth() const { return imageWidth_; }
    // The quad as the last drawing call (or the last setter) left it.
    const platform::Quad& GetQuad() const { return quad_; }

private:
    // Size of the texture in video memory and of its image file; 1 without
    // a texture or for a handle whose texture is gone.
    void ReadTextureSize(platform::TextureHandle tex);
    void SetTexCoords(float left, float top, float right, float bottom);
    void WholeTextureIfDefault();
    void ReapplyFlip();
    void Draw();

    platform::Quad quad_;
    float tx_ = 0, ty_ = 0;
    float width_ = 0, height_ = 0;
    float texWidth_ = 1, texHeight_ = 1;
    float hotX_ = 0, hotY_ = 0;
    bool flipX_ = false, flipY_ = false, flipHotSpot_ = false;
    int frames_ = 1;
    int frame_ = 0;
    // The texture coordinates show SetFrame(placedFrame_) as nothing has
    // changed them since.
    bool framePlaced_ = false;
    int placedFrame_ = 0;
    int imageWidth_ = 1;
};

using SpritePtr = std::shared_ptr<Sprite>;

// A new sprite from IMAGES[id] on every call; an id without a descriptor
// gives one untextured pixel, silently.
SpritePtr GetSprite(const std::string& id);
// A sprite from an IMAGES descriptor table. A descriptor without `hot_spot`
// throws Lua::Error.
SpritePtr CreateSprite(const Lua::StackValue& descriptor);

}  // namespace p_engine
