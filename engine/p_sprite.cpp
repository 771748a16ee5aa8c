/*
 * A sprite keeps one quad whose four vertices hold screen position, normalized texture
 * coordinates, depth and colour. The texture setters and SetFrame write the coordinates unflipped
 * through SetTexCoords, then WholeTextureIfDefault and ReapplyFlip correct them, and any new
 * setter must keep that order. The render calls only write positions, worked out from the hot
 * spot, width and height, and hand the quad to the graphics layer. CreateSprite and GetSprite
 * build sprites from Lua IMAGES descriptors and resolve the texture by name.
 */
#include "engine/p_sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_texture.h"

namespace p_engine {

Sprite::Sprite(platform::TextureHandle tex, float x, float y, float w, float h)
    : tx_(x), ty_(y), width_(w), height_(h) {
    // The size must be known before the coordinates, which divide pixels by it: on a
    // 256-pixel-wide texture, x 64 and w 32 give u from 0.25 to 0.375.
    ReadTextureSize(tex);
    quad_.tex = tex;
    quad_.blend = platform::kBlendDefault;
    for (platform::Vertex& v : quad_.v) {
        v.z = 0.5f;
        v.col = 0xFFFFFFFF;
    }
    SetTexCoords(x / texWidth_, y / texHeight_, (x + w) / texWidth_, (y + h) / texHeight_);
    WholeTextureIfDefault();
}

void Sprite::ReadTextureSize(platform::TextureHandle tex) {
    // Reset first so that an early return never leaves the previous texture's sizes behind; 1
    // keeps every division by them defined.
    texWidth_ = texHeight_ = 1.0f;
    imageWidth_ = 1;
    platform::Graphics* gfx = GetGraphics();
    if (tex == 0 || !gfx) return;
    // A handle whose texture was freed reports 0: keep the sizes of "no
    // texture" rather than divide by it.
    const int w = gfx->TextureWidth(tex, false);
    const int h = gfx->TextureHeight(tex, false);
    if (w <= 0 || h <= 0) return;
    texWidth_ = static_cast<float>(w);
    texHeight_ = static_cast<float>(h);
    // At least 1 because SetFrame compares positions against it and divides it into columns.
    imageWidth_ = std::max(1, gfx->TextureWidth(tex, true));
}

void Sprite::SetTexCoords(float left, float top, float right, float bottom) {
    // Vertex order is top-left, top-right, bottom-right, bottom-left; values are fractions of the
    // texture size, with no flip applied.
    quad_.v[0].tx = left;
    quad_.v[0].ty = top;
    quad_.v[1].tx = right;
    quad_.v[1].ty = top;
    quad_.v[2].tx = right;
    quad_.v[2].ty = bottom;
    quad_.v[3].tx = left;
    quad_.v[3].ty = bottom;
}

// The default texture stands in for a missing picture: show all of it,
// whatever rectangle the sprite asked for.
void Sprite::WholeTextureIfDefault() {
    // A zero handle is excluded so that, when no default texture could be created, an untextured
    // sprite keeps its rectangle.
    if (quad_.tex == 0 || quad_.tex != GetDefaultTexture()) return;
    SetTexCoords(0.0f, 0.0f, 1.0f, 1.0f);
}

// Texture coordinates were just written unflipped: swap them for the flips
// in force.
void Sprite::ReapplyFlip() {
    // Only the flipped axis changes: a horizontal flip exchanges u between the left and right
    // vertices, a vertical one v between the top and bottom ones.
    if (flipX_) {
        std::swap(quad_.v[0].tx, quad_.v[1].tx);
        std::swap(quad_.v[3].tx, quad_.v[2].tx);
    }
    if (flipY_) {
        std::swap(quad_.v[0].ty, quad_.v[3].ty);
        std::swap(quad_.v[1].ty, quad_.v[2].ty);
    }
}

void Sprite::Draw() {
    // A handle whose texture was freed is refused by the layer (its
    // generation no longer matches), so a stale sprite draws nothing.
    if (platform::Graphics* gfx = GetGraphics()) gfx->RenderQuad(quad_);
}

void Sprite::Render(float x, float y) {
    // The hot spot lands on (x, y): with hot spot (16, 8) and a 32 by 16 sprite, Render(100, 50)
    // spans 84..116 across and 42..58 down.
    const float left = x - hotX_;
    const float top = y - hotY_;
    const float right = left + width_;
    const float bottom = top + height_;
    quad_.v[0].x = left;
    quad_.v[0].y = top;
    quad_.v[1].x = right;
    quad_.v[1].y = top;
    quad_.v[2].x = right;
    quad_.v[2].y = bottom;
    quad_.v[3].x = left;
    quad_.v[3].y = bottom;
    Draw();
}

void Sprite::RenderEx(float x, float y, float rotation, float hscale, float vscale) {
    // Corners are taken relative to the hot spot, so scaling and rotation pivot on it.
    if (vscale == 0.0f) vscale = hscale;
    const float x1 = -hotX_ * hscale;
    const float y1 = -hotY_ * vscale;
    const float x2 = (width_ - hotX_) * hscale;
    const float y2 = (height_ - hotY_) * vscale;
    const float corners[4][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    // Zero rotation skips the trigonometry; otherwise each corner turns by the 2D rotation matrix
    // before moving to (x, y). With hot spot (0, 0), width 10 and rotation pi/2, corner (10, 0)
    // ends at (0, 10) from the hot spot.
    if (rotation == 0.0f) {
        for (int i = 0; i < 4; ++i) {
            quad_.v[i].x = corners[i][0] + x;
            quad_.v[i].y = corners[i][1] + y;
        }
    } else {
        const float c = std::cos(rotation);
        const float s = std::sin(rotation);
        for (int i = 0; i < 4; ++i) {
            const float a = corners[i][0];
            const float b = corners[i][1];
            quad_.v[i].x = a * c - b * s + x;
            quad_.v[i].y = a * s + b * c + y;
        }
    }
    Draw();
}

void Sprite::Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) {
    quad_.v[0].x = x0;
    quad_.v[0].y = y0;
    quad_.v[1].x = x1;
    quad_.v[1].y = y1;
    quad_.v[2].x = x2;
    quad_.v[2].y = y2;
    quad_.v[3].x = x3;
    quad_.v[3].y = y3;
    Draw();
}

void Sprite::SetTexture(platform::TextureHandle tex) {
    framePlaced_ = false;
    // Saved before ReadTextureSize overwrites them; the rescale needs both sizes.
    const float oldWidth = texWidth_;
    const float oldHeight = texHeight_;
    quad_.tex = tex;
    ReadTextureSize(tex);
    if (texWidth_ != oldWidth || texHeight_ != oldHeight) {
        // Keep the rectangle in pixels. The corners are read as extremes so
        // that a flipped sprite keeps its flip.
        float left = quad_.v[0].tx, right = quad_.v[0].tx;
        float top = quad_.v[0].ty, bottom = quad_.v[0].ty;
        for (const platform::Vertex& v : quad_.v) {
            left = std::min(left, v.tx);
            right = std::max(right, v.tx);
            top = std::min(top, v.ty);
            bottom = std::max(bottom, v.ty);
        }
        // Fraction times old size gives pixels, divided by the new size gives the new fraction:
        // 0.25 of 256 is 64 pixels, which is 0.125 of 512. The coordinates come back unflipped, so
        // the flip is applied again.
        SetTexCoords(left * oldWidth / texWidth_, top * oldHeight / texHeight_, right * oldWidth / texWidth_,
                     bottom * oldHeight / texHeight_);
        ReapplyFlip();
    }
    // Even when the sizes match, the default texture must show whole.
    if (quad_.tex != 0 && quad_.tex == GetDefaultTexture()) {
        WholeTextureIfDefault();
        ReapplyFlip();
    }
}

void Sprite::SetTextureRect(float x, float y, float w, float h, bool adjustSize) {
    framePlaced_ = false;
    tx_ = x;
    ty_ = y;
    if (adjustSize) {
        // A hot spot mirrored with the sprite stays mirrored about the new size.
        if (flipHotSpot_ && flipX_) hotX_ = w - (width_ - hotX_);
        if (flipHotSpot_ && flipY_) hotY_ = h - (height_ - hotY_);
        width_ = w;
        height_ = h;
    }
    SetTexCoords(x / texWidth_, y / texHeight_, (x + w) / texWidth_, (y + h) / texHeight_);
    WholeTextureIfDefault();
    ReapplyFlip();
}

void Sprite::SetFlip(bool flipX, bool flipY, bool flipHotSpot) {
    framePlaced_ = false;
    // The mirroring of the old settings is undone first, then the new settings are applied: width
    // 32 and hot spot 4, mirrored under flipX, is 28, and SetFlip(false, false, false) brings it
    // back to 4.
    if (flipHotSpot_) {
        if (flipX_) hotX_ = width_ - hotX_;
        if (flipY_) hotY_ = height_ - hotY_;
    }
    flipHotSpot_ = flipHotSpot;
    if (flipHotSpot_) {
        if (flipX) hotX_ = width_ - hotX_;
        if (flipY) hotY_ = height_ - hotY_;
    }
    // Coordinates are swapped only when a flip changes, so repeating the same call leaves them
    // alone; flipX_ and flipY_ track what the quad shows.
    if (flipX != flipX_) {
        std::swap(quad_.v[0].tx, quad_.v[1].tx);
        std::swap(quad_.v[0].ty, quad_.v[1].ty);
        std::swap(quad_.v[3].tx, quad_.v[2].tx);
        std::swap(quad_.v[3].ty, quad_.v[2].ty);
        flipX_ = !flipX_;
    }
    if (flipY != flipY_) {
        std::swap(quad_.v[0].tx, quad_.v[3].tx);
        std::swap(quad_.v[0].ty, quad_.v[3].ty);
        std::swap(quad_.v[1].tx, quad_.v[2].tx);
        std::swap(quad_.v[1].ty, quad_.v[2].ty);
        flipY_ = !flipY_;
    }
}

void Sprite::SetColor(uint32_t argb, int vertex) {
    if (vertex == -1) {
        for (platform::Vertex& v : quad_.v) v.col = argb;
    } else if (vertex >= 0 && vertex < 4) {
        quad_.v[vertex].col = argb;
    }
}

void Sprite::SetZ(float z, int vertex) {
    if (vertex == -1) {
        for (platform::Vertex& v : quad_.v) v.z = z;
    } else if (vertex >= 0 && vertex < 4) {
        quad_.v[vertex].z = z;
    }
}

void Sprite::SetFrame(int n) {
    // An animated node sets its frame every update: the same one again
    // finds the coordinates in place.
    if (framePlaced_ && n == placedFrame_) return;
    framePlaced_ = true;
    placedFrame_ = n;
    // A picture without a strip (no `frames`) is one frame; a rectangle
    // narrower than a pixel steps by one pixel. Neither divides by zero.
    const int frames = frames_ > 0 ? frames_ : 1;
    const int step = static_cast<int>(width_) > 0 ? static_cast<int>(width_) : 1;
    int columns = imageWidth_ / step;
    if (columns == 0) columns = 1;

    // Negative frames count from the end: with 8 frames, -1 becomes 7.
    n %= frames;
    if (n < 0) n += frames;
    frame_ = n;

    float left = tx_ + n * width_;
    float top = ty_;
    // The first row starts at tx_, and frames past the image's right edge continue on the rows
    // below from x 0. With image width 256, width 64, height 32, tx_ 128 and ty_ 0, frames 0 and 1
    // fit on the first row; frame 3 subtracts those 2, leaving 1, which lands at left 64, top 32.
    if (left > imageWidth_ - width_) {
        // The strip continues on the next rows from the image's left edge.
        n -= static_cast<int>(imageWidth_ - tx_) / step;
        if (n < 0) n = 0;
        left = static_cast<float>(n % columns) * width_;
        top = ty_ + static_cast<float>(n / columns + 1) * height_;
    }
    SetTexCoords(left / texWidth_, top / texHeight_, (left + width_) / texWidth_, (top + height_) / texHeight_);
    WholeTextureIfDefault();
    ReapplyFlip();
}

SpritePtr CreateSprite(const Lua::StackValue& desc) {
    const std::string tex = desc.GetField("tex").ToString();
    Lua::StackValue hotSpot = desc.GetField("hot_spot");
    // Lua indices 1 and 2 hold the hot spot's x and y.
    float hotX = static_cast<float>(hotSpot.GetIndex(1).ToNumber());
    float hotY = static_cast<float>(hotSpot.GetIndex(2).ToNumber());
    const int blend = desc.GetField("blend_mode").ToInt();
    const int frames = desc.GetField("frames").ToInt();
    const bool bounded = desc.GetField("texture_bounded").ToBool();
    const bool relative = desc.GetField("hot_stop_relative").ToBool();
    const bool hflip = desc.GetField("h_flip").ToBool();
    const bool vflip = desc.GetField("v_flip").ToBool();
    const platform::TextureHandle handle = GetTextureHandle(tex, true);

    float x = 0, y = 0, w = 0, h = 0;
    // A bounded sprite covers the whole image from (0, 0). Without a handle or graphics it falls
    // back to 50 by 50 and logs a warning.
    if (bounded) {
        platform::Graphics* gfx = GetGraphics();
        if (handle != 0 && gfx) {
            w = static_cast<float>(gfx->TextureWidth(handle, true));
            h = static_cast<float>(gfx->TextureHeight(handle, true));
        } else {
            w = h = 50.0f;
            P_LOG(LOG_WARNING, "p_sprite",
                  boost::format("texture bounded = true for sprite[%1%] without texture") %
                      desc.GetField("name").ToString());
        }
    } else {
        x = static_cast<float>(desc.GetField("x").ToNumber());
        y = static_cast<float>(desc.GetField("y").ToNumber());
        w = static_cast<float>(desc.GetField("w").ToNumber());
        h = static_cast<float>(desc.GetField("h").ToNumber());
    }
    // A relative hot spot is a fraction of the size: (0.5, 0.5) on 64 by 32 gives (32, 16).
    if (relative) {
        hotX *= w;
        hotY *= h;
    }

    auto sprite = std::make_shared<Sprite>(handle, x, y, w, h);
    // Set before SetFlip, which is told not to mirror it, so the hot spot stays where the
    // descriptor put it.
    sprite->SetHotSpot(hotX, hotY);
    sprite->SetFlip(hflip, vflip, false);
    sprite->SetBlendMode(blend);
    sprite->SetFrames(frames);
    return sprite;
}

SpritePtr GetSprite(const std::string& id) {
    Lua::StackValue images = Lua::GetEngineLuaState()->GetGlobal("IMAGES");
    if (images.IsTable()) {
        Lua::StackValue desc = images.GetField(id);
        if (desc.IsTable()) return CreateSprite(desc);
    }
    return std::make_shared<Sprite>(0, 1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace p_engine
