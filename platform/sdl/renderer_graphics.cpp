#include "platform/sdl/renderer_graphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/os.h"
#include "platform/png_rgba.h"
#include "platform/sdl/gl_device.h"

namespace platform {

namespace {

constexpr int kMaxSlots = 0xFFFF;

char16_t ControlChar(int vk) {
    switch (vk) {
        case kKeyBackspace:
        case kKeyTab:
        case kKeyEnter:
        case kKeyEscape:
            return static_cast<char16_t>(vk);
        default:
            return 0;
    }
}

// Blend bit 1 picks alpha blending or additive blending. Bit 0 (colour added
// to the texel) has no counterpart in SDL's renderer, which always multiplies
// the vertex colour in: such quads are drawn there in two passes (see Flush;
// GL's shader does it in one).
SDL_BlendMode BlendModeOf(int blend) {
    return (blend & kBlendAlphaBlend) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
}

// The blend bits that change how a batch is drawn.
int BatchBlend(int blend) { return blend & (kBlendAlphaBlend | kBlendColorAdd); }

}  // namespace

// Every corner is written right after the batch grows: zeroing them first
// would cost a pass over a frame's vertices.
struct RendererGraphics::Corner : SDL_Vertex {
    Corner() {}  // NOLINT: left unset on purpose
};

RendererGraphics::RendererGraphics() : slots_(1) {}

RendererGraphics::~RendererGraphics() { FreeAllTextures(); }

void RendererGraphics::AttachGl(std::unique_ptr<GlDevice> device) { gl_ = std::move(device); }

// ---- main loop ------------------------------------------------------------

void RendererGraphics::Start() {
    for (;;) {
        PumpEvents();
        if (quitRequested_) {
            quitRequested_ = false;
            if (!states_.exitFunc || states_.exitFunc()) return;
        }
        AdvanceClock();
        if (states_.frameFunc && states_.frameFunc()) return;
        if (states_.renderFunc) states_.renderFunc();
        if (!FinishFrame()) return;
    }
}

// ---- input ----------------------------------------------------------------

bool RendererGraphics::KeyState(int key) const { return key >= 0 && key < 256 && held_[key]; }

void RendererGraphics::MousePos(float* x, float* y) const {
    if (x) *x = mouseX_;
    if (y) *y = mouseY_;
}

bool RendererGraphics::GetEvent(InputEvent* event) {
    if (events_.empty()) return false;
    if (event) *event = events_.front();
    events_.pop_front();
    return true;
}

void RendererGraphics::SetHeld(int vk, bool down) {
    if (vk <= 0 || vk >= 256) return;
    held_[vk] = down;
    if (down) releaseLate_[vk] = false;
}

// The engine looks at the held keys once a frame: a key that went down since
// the last look and comes up again before the next one stays held for that
// look and is let go after it, so a quick tap or click is seen.
void RendererGraphics::PressOrRelease(int vk, bool down) {
    if (vk <= 0 || vk >= 256) return;
    if (down) {
        pressedThisFrame_[vk] = true;
        SetHeld(vk, true);
    } else if (pressedThisFrame_[vk]) {
        releaseLate_[vk] = true;
    } else {
        SetHeld(vk, false);
    }
}

void RendererGraphics::InputSampled() {
    for (int vk = 0; vk < 256; ++vk) {
        if (releaseLate_[vk]) held_[vk] = false;
        releaseLate_[vk] = pressedThisFrame_[vk] = false;
    }
}

void RendererGraphics::KeyEvent(int vk, bool down) {
    PressOrRelease(vk, down);
    InputEvent e;
    e.type = down ? kEventKeyDown : kEventKeyUp;
    e.key = vk;
    e.chr = down ? ControlChar(vk) : 0;
    e.x = mouseX_;
    e.y = mouseY_;
    events_.push_back(e);
}

void RendererGraphics::MouseButtonEvent(int vk, bool down) {
    PressOrRelease(vk, down);
    InputEvent e;
    e.type = down ? kEventMouseDown : kEventMouseUp;
    e.key = vk;
    e.x = mouseX_;
    e.y = mouseY_;
    events_.push_back(e);
}

void RendererGraphics::MouseMoveEvent(float x, float y) {
    // In the letter-box bars the pointer lies outside the picture: it counts
    // as on the nearest edge of the screen.
    x = std::clamp(x, 0.0f, static_cast<float>(std::max(states_.screenWidth - 1, 0)));
    y = std::clamp(y, 0.0f, static_cast<float>(std::max(states_.screenHeight - 1, 0)));
    mouseX_ = x;
    mouseY_ = y;
    InputEvent e;
    e.type = kEventMouseMove;
    e.x = x;
    e.y = y;
    events_.push_back(e);
}

void RendererGraphics::DrawableMouseEvent(float x, float y) {
    float px = 0, py = 0;
    DrawableToPicture(box_, x, y, &px, &py);
    MouseMoveEvent(px, py);
}

void RendererGraphics::WheelEvent(int wheel) {
    InputEvent e;
    e.type = kEventMouseWheel;
    e.wheel = wheel;
    e.x = mouseX_;
    e.y = mouseY_;
    events_.push_back(e);
}

void RendererGraphics::CharEvent(char16_t chr) {
    InputEvent e;
    e.type = kEventKeyDown;
    e.chr = chr;
    e.x = mouseX_;
    e.y = mouseY_;
    events_.push_back(e);
}

void RendererGraphics::FocusEvent(bool gained) {
    const Callback& callback = gained ? states_.focusGainFunc : states_.focusLostFunc;
    if (callback) callback();
}

// ---- drawing --------------------------------------------------------------

void RendererGraphics::SetDrawableSize(int width, int height) {
    box_ = FitPicture(states_.screenWidth, states_.screenHeight, width, height);
    boxed_ = box_.x != 0 || box_.y != 0 || box_.width != width || box_.height != height;
    drawableWidth_ = width;
    drawableHeight_ = height;
}

bool RendererGraphics::BeginScene() {
    DropBatch();
    drawCalls_ = 0;
    if (!HasDevice()) return false;
    originX_ = static_cast<float>(guard_ + box_.x);
    originY_ = static_cast<float>(guard_ + box_.y);
    if (gl_) {
        const int clip[4] = {box_.x, box_.y, box_.width, box_.height};
        gl_->BeginFrame(drawableWidth_, drawableHeight_, guard_, boxed_ ? clip : nullptr);
        return true;
    }
    // The clear covers the bars too; the picture's quads stay inside the box.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (guard_ > 0) {
        const SDL_Rect view{-guard_, -guard_, drawableWidth_ + 2 * guard_, drawableHeight_ + 2 * guard_};
        SDL_RenderSetViewport(renderer_, &view);
    }
    if (boxed_ || guard_ > 0) {
        const SDL_Rect clip{guard_ + box_.x, guard_ + box_.y, box_.width, box_.height};
        SDL_RenderSetClipRect(renderer_, &clip);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    return true;
}

void RendererGraphics::EndScene() {
    if (!HasDevice()) return;
    Flush();
    // The snapshot reads the viewport: the drawable again.
    if (renderer_ && guard_ > 0) SDL_RenderSetViewport(renderer_, nullptr);
    lastDrawCalls_ = drawCalls_;
    if (snapshotPending_) {
        snapshotPending_ = false;
        SaveSnapshot();
    }
    if (gl_) {
        gl_->Present();
    } else {
        SDL_RenderPresent(renderer_);
    }
}

namespace {
// A quad whose corners lie far beyond any screen (or are not numbers) is
// dropped: the software rasteriser sizes its work by the quad's extent.
bool OnScreenScale(const Quad& quad) {
    constexpr float kLimit = 65536.0f;
    for (const Vertex& v : quad.v)
        if (!(v.x > -kLimit && v.x < kLimit && v.y > -kLimit && v.y < kLimit)) return false;
    return true;
}
}  // namespace

void RendererGraphics::RenderQuad(const Quad& quad) {
    if (!HasDevice()) return;
    if (quad.tex != 0) {
        Slot* slot = Find(quad.tex);
        // A handle kept after its texture was freed draws nothing.
        if (!slot) return;
        slot->drawn = true;
    }
    if (!OnScreenScale(quad)) return;
    if (!BatchEmpty() && (quad.tex != batchTexture_ || BatchBlend(quad.blend) != BatchBlend(batchBlend_))) {
        Flush();
    }
    batchTexture_ = quad.tex;
    batchBlend_ = quad.blend;

    // Written in place: a frame of thousands of quads pays for no growth
    // checks per corner, and the triangles' indices are written once (DrawBatch,
    // or the GL index buffer).
    SDL_Vertex* out = NextCorners();
    const float scale = box_.scale;
    for (int i = 0; i < 4; ++i) {
        const Vertex& v = quad.v[i];
        out[i].position = {originX_ + v.x * scale, originY_ + v.y * scale};
        out[i].color = {static_cast<Uint8>(v.col >> 16), static_cast<Uint8>(v.col >> 8), static_cast<Uint8>(v.col),
                        static_cast<Uint8>(v.col >> 24)};
        out[i].tex_coord = {v.tx, v.ty};
    }
    if (quad.tex == 0) {
        // An untextured quad spans the white texel corner to corner, whatever
        // coordinates its owner left in it (outside 0..1 the software renderer
        // draws nothing).
        out[0].tex_coord = {0, 0};
        out[1].tex_coord = {1, 0};
        out[2].tex_coord = {1, 1};
        out[3].tex_coord = {0, 1};
    }
}

SDL_Vertex* RendererGraphics::NextCorners() {
    if (gl_ && mappedQuads_ == mappedRoom_) {
        // A full buffer is drawn and the batch goes on in it afresh.
        if (mapped_) Flush();
        mapped_ = gl_->MapCorners(&mappedRoom_);
        if (!mapped_) mappedRoom_ = 0;
    }
    if (mapped_) return mapped_ + 4 * mappedQuads_++;
    static_assert(sizeof(Corner) == sizeof(SDL_Vertex), "a corner is an SDL_Vertex");
    const size_t base = batch_.size();
    batch_.resize(base + 4);
    return &batch_[base];
}

void RendererGraphics::DropBatch() {
    batch_.clear();
    if (mapped_) gl_->DrawMapped(0, 0, 0);
    mapped_ = nullptr;
    mappedQuads_ = mappedRoom_ = 0;
}

void RendererGraphics::Flush() {
    if (BatchEmpty()) return;
    if (fillTarget_ && BatchBlend(batchBlend_) == kBlendAlphaBlend) {
        // A quad transparent at every corner leaves the target as it was
        // (the blend adds nothing and keeps all of it): not drawn, its
        // picture not unpacked for it.
        size_t kept = 0;
        for (size_t q = 0; q < batch_.size(); q += 4) {
            if (batch_[q].color.a == 0 && batch_[q + 1].color.a == 0 && batch_[q + 2].color.a == 0 &&
                batch_[q + 3].color.a == 0)
                continue;
            if (kept != q) std::copy(batch_.begin() + q, batch_.begin() + q + 4, batch_.begin() + kept);
            kept += 4;
        }
        batch_.resize(kept);
        if (batch_.empty()) {
            ++drawCalls_;
            return;
        }
    }
    const size_t quads = mapped_ ? static_cast<size_t>(mappedQuads_) : batch_.size() / 4;
    Slot* const slot = batchTexture_ != 0 ? Find(batchTexture_) : nullptr;
    DeviceTexture texture = 0, mask = 0;
    if (slot && fillTarget_) Unpack(*slot);
    if ((batchTexture_ == 0 || slot) && BatchBlend(batchBlend_) == kBlendAlphaBlend && fillTarget_ &&
        FillBatch(slot)) {
        ++drawCalls_;  // drawn: no texture, nothing below draws
    } else if (batchTexture_ != 0) {
        texture = slot ? Upload(*slot) : 0;
        if (slot && renderer_ && (batchBlend_ & kBlendColorAdd)) mask = UploadMask(*slot);
    } else {
        texture = mask = WhiteTexture();
    }
    if (mapped_) {
        gl_->DrawMapped(static_cast<unsigned>(texture), static_cast<int>(quads), batchBlend_);
        mapped_ = nullptr;
        mappedQuads_ = mappedRoom_ = 0;
        if (texture) ++drawCalls_;
    } else if (gl_) {
        if (texture) {
            gl_->Draw(static_cast<unsigned>(texture), batch_.data(), static_cast<int>(quads), batchBlend_);
            ++drawCalls_;
        }
    } else if (!(batchBlend_ & kBlendColorAdd)) {
        DrawBatch(texture, batchBlend_);
    } else if (texture && mask) {
        // texel + colour, weighted by the alpha: the texel under a white
        // vertex colour with the usual blend, then the vertex colour through
        // the texel's alpha added on top.
        colours_.clear();
        for (Corner& v : batch_) {
            colours_.push_back(v.color);
            v.color = {255, 255, 255, v.color.a};
        }
        DrawBatch(texture, batchBlend_);
        for (size_t i = 0; i < batch_.size(); ++i) batch_[i].color = colours_[i];
        DrawBatch(mask, 0);
    }
    batch_.clear();
    // Once only: a picture read back after its upload keeps its pixels, so
    // a lock every frame does not unpack it every frame.
    if (slot) {
        if (dropUploaded_ && slot->uploadedNow && !slot->file.empty() && !slot->dirty) {
            std::vector<uint32_t>().swap(slot->pixels);
        }
        slot->uploadedNow = false;
    }
}

namespace {

// A row of texels over the target as the software renderer copies them
// unscaled with alpha blending. Texels alone (no vertex colour to apply):
// alpha 0 keeps the target, 255 replaces it, anything between weighs each
// channel by shifts, the texel's alpha counting as 255 in its own channel.
void BlendTexels(uint32_t* dst, const uint32_t* src, int n) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    auto half = [&](__m128i s, __m128i d) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        const __m128i s1 = _mm_or_si128(s, _mm_unpacklo_epi8(opaque, zero));
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s1, a), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), 8));
    };
    for (; x + 4 <= n; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        const __m128i alpha = _mm_and_si128(s, opaque);
        const __m128i none = _mm_cmpeq_epi32(alpha, zero), all = _mm_cmpeq_epi32(alpha, opaque);
        // Mostly a picture's inside or its clear margins.
        if (_mm_movemask_epi8(all) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), s);
            continue;
        }
        if (_mm_movemask_epi8(none) == 0xFFFF) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        const __m128i mixed = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                               half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        const __m128i out = _mm_or_si128(_mm_or_si128(_mm_and_si128(none, d), _mm_and_si128(all, s)),
                                         _mm_andnot_si128(_mm_or_si128(none, all), mixed));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), out);
    }
#endif
    for (; x < n; ++x) {
        const uint32_t s = src[x] | 0xFF000000u, a = src[x] >> 24, d = dst[x];
        if (a == 0) continue;
        if (a == 255) {
            dst[x] = s;
            continue;
        }
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8)
            out |= ((((s >> shift) & 0xFF) * a >> 8) + (((d >> shift) & 0xFF) * (255 - a) >> 8)) << shift;
        dst[x] = out;
    }
}

// x / 255 for x up to 255 * 255.
inline uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// The same under a vertex colour (ARGB) other than opaque white: each
// channel of the texel times the colour's over 255, then the colour
// channels times the alpha over 255, over the target times the rest over
// 255, every quotient cut.
void BlendTexelsModulated(uint32_t* dst, const uint32_t* src, int n, uint32_t colour) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), full = _mm_set1_epi16(255);
    const __m128i mod = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
    const __m128i alphaLane = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    auto div255 = [&](__m128i t) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
    };
    auto half = [&](__m128i s, __m128i d) {
        s = div255(_mm_mullo_epi16(s, mod));
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        // The colour channels weighed by the alpha; the alpha stays.
        s = div255(_mm_mullo_epi16(s, _mm_or_si128(_mm_andnot_si128(alphaLane, a), _mm_and_si128(alphaLane, full))));
        return _mm_add_epi16(s, div255(_mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
    };
    for (; x + 4 <= n; x += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x),
                         _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                          half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero))));
    }
#endif
    for (; x < n; ++x) {
        uint32_t c[4];
        for (int i = 0; i < 4; ++i) c[i] = Div255(((src[x] >> (8 * i)) & 0xFF) * ((colour >> (8 * i)) & 0xFF));
        const uint32_t a = c[3], d = dst[x];
        uint32_t out = 0;
        for (int i = 0; i < 4; ++i) {
            const uint32_t own = i == 3 ? a : Div255(c[i] * a);
            out |= (own + Div255(((d >> (8 * i)) & 0xFF) * (255 - a))) << (8 * i);
        }
        dst[x] = out;
    }
}

}  // namespace

bool RendererGraphics::Fillable(const SDL_Vertex* v, const Slot* slot) const {
    const float right = static_cast<float>(fillTarget_->w), bottom = static_cast<float>(fillTarget_->h);
    const float x0 = v[0].position.x, y0 = v[0].position.y, x1 = v[2].position.x, y1 = v[2].position.y;
    const bool upright = v[1].position.y == y0 && v[1].position.x == x1 && v[3].position.x == x0 &&
                         v[3].position.y == y1 && x0 >= 0 && y0 >= 0 && x0 < x1 && y0 < y1 && x1 <= right &&
                         y1 <= bottom;
    if (!upright || x0 != std::floor(x0) || y0 != std::floor(y0) || x1 != std::floor(x1) || y1 != std::floor(y1))
        return false;
    for (int i = 1; i < 4; ++i)
        if (std::memcmp(&v[i].color, &v[0].color, sizeof(SDL_Color)) != 0) return false;
    if (!slot) return true;
    // Texels one to one, upright, inside the texture.
    const float u0 = v[0].tex_coord.x * slot->width, t0 = v[0].tex_coord.y * slot->height;
    const float u1 = v[2].tex_coord.x * slot->width, t1 = v[2].tex_coord.y * slot->height;
    return v[1].tex_coord.x == v[2].tex_coord.x && v[1].tex_coord.y == v[0].tex_coord.y &&
           v[3].tex_coord.x == v[0].tex_coord.x && v[3].tex_coord.y == v[2].tex_coord.y && u0 == std::floor(u0) &&
           t0 == std::floor(t0) && u0 >= 0 && t0 >= 0 && u1 - u0 == x1 - x0 && t1 - t0 == y1 - y0 &&
           u1 <= static_cast<float>(slot->width) && t1 <= static_cast<float>(slot->height);
}

bool RendererGraphics::FillBatch(Slot* slot) {
    // Clipped or moved by the renderer: its way.
    if (boxed_ || guard_ > 0 || fillTarget_->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(fillTarget_))
        return false;
    const size_t quads = batch_.size() / 4;
    fillable_.assign(quads, 0);
    bool any = false;
    for (size_t q = 0; q < quads; ++q) {
        fillable_[q] = Fillable(&batch_[4 * q], slot);
        any = any || fillable_[q];
    }
    if (!any) return false;
    // The others go to the renderer in runs, in their order among these.
    auto send = [&](size_t first, size_t end) {
        auto* texture = reinterpret_cast<SDL_Texture*>(slot ? Upload(*slot) : WhiteTexture());
        if (!texture || first == end) return;
        WriteQuadIndices(end - first);
        SDL_SetTextureBlendMode(texture, BlendModeOf(batchBlend_));
        SDL_RenderGeometry(renderer_, texture, batch_.data() + 4 * first, static_cast<int>(4 * (end - first)),
                           quadIndices_.data(), static_cast<int>(6 * (end - first)));
    };
    size_t run = 0;  // the first quad of the renderer's run not sent yet
    // What the renderer has queued lands first.
    for (size_t q = 0; q < quads; ++q) {
        if (!fillable_[q]) continue;
        if (run < q) send(run, q);
        run = q + 1;
        SDL_RenderFlush(renderer_);
        const SDL_Vertex* v = &batch_[4 * q];
        const SDL_Color c = v[0].color;
        const int a = c.a;
        const int left = static_cast<int>(v[0].position.x), top = static_cast<int>(v[0].position.y);
        const int width = static_cast<int>(v[2].position.x) - left, height = static_cast<int>(v[2].position.y) - top;
        auto targetRow = [&](int y) {
            return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(fillTarget_->pixels) +
                                               static_cast<size_t>(y) * fillTarget_->pitch) +
                   left;
        };
        if (slot) {
            const uint32_t colour = static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(c.r) << 16 |
                                    static_cast<uint32_t>(c.g) << 8 | c.b;
            const int u = static_cast<int>(v[0].tex_coord.x * slot->width);
            const int t = static_cast<int>(v[0].tex_coord.y * slot->height);
            for (int y = 0; y < height; ++y) {
                const uint32_t* texels = slot->pixels.data() + static_cast<size_t>(t + y) * slot->width + u;
                if (colour == 0xFFFFFFFFu)
                    BlendTexels(targetRow(top + y), texels, width);
                else
                    BlendTexelsModulated(targetRow(top + y), texels, width, colour);
            }
            continue;
        }
        if (a == 0) continue;
        // The copy blitter's sums: the colour weighted by its alpha, over
        // the target weighted by the rest, each product divided by 255 and
        // cut; `kept[d]` is a target channel's share.
        uint8_t kept[256];
        for (int d = 0; d < 256; ++d) kept[d] = static_cast<uint8_t>((255 - a) * d / 255);
        const uint32_t r = a == 255 ? c.r : c.r * a / 255, g = a == 255 ? c.g : c.g * a / 255,
                       b = a == 255 ? c.b : c.b * a / 255;
        for (int y = top; y < top + height; ++y) {
            uint32_t* row = targetRow(y);
            if (a == 255) {
                std::fill(row, row + width, 0xFF000000u | r << 16 | g << 8 | b);
                continue;
            }
            int x = 0;
#if defined(__SSE2__)
            // Four pixels at once: each product t over 255 as (t + 1 + t / 256) / 256, the same for
            // every t up to 255 * 255.
            const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1),
                          rest = _mm_set1_epi16(static_cast<short>(255 - a)),
                          source = _mm_set1_epi32(
                              static_cast<int>(static_cast<uint32_t>(a) << 24 | r << 16 | g << 8 | b));
            auto share = [&](__m128i t) {
                t = _mm_mullo_epi16(t, rest);
                return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
            };
            for (; x + 4 <= width; x += 4) {
                const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
                const __m128i kept4 =
                    _mm_packus_epi16(share(_mm_unpacklo_epi8(d, zero)), share(_mm_unpackhi_epi8(d, zero)));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_add_epi8(kept4, source));
            }
#endif
            for (; x < width; ++x) {
                const uint32_t d = row[x];
                row[x] = static_cast<uint32_t>(a + kept[d >> 24]) << 24 | (r + kept[(d >> 16) & 0xFF]) << 16 |
                         (g + kept[(d >> 8) & 0xFF]) << 8 | (b + kept[d & 0xFF]);
            }
        }
    }
    if (run < quads) send(run, quads);
    return true;
}

void RendererGraphics::WriteQuadIndices(size_t quads) {
    for (size_t q = quadIndices_.size() / 6; q < quads; ++q) {
        const int base = static_cast<int>(q * 4);
        for (int i : {0, 1, 2, 0, 2, 3}) quadIndices_.push_back(base + i);
    }
}

void RendererGraphics::DrawBatch(DeviceTexture texture, int blend) {
    if (!texture) return;
    const size_t quads = batch_.size() / 4;
    WriteQuadIndices(quads);
    auto* sdlTexture = reinterpret_cast<SDL_Texture*>(texture);
    SDL_SetTextureBlendMode(sdlTexture, BlendModeOf(blend));
    SDL_RenderGeometry(renderer_, sdlTexture, batch_.data(), static_cast<int>(batch_.size()), quadIndices_.data(),
                       static_cast<int>(quads * 6));
    ++drawCalls_;
}

// ---- snapshots ------------------------------------------------------------

void RendererGraphics::Snapshot(const std::string& file) {
    if (file.empty()) return;
    snapshotPending_ = true;
    snapshotFile_ = file;
}

SDL_Surface* RendererGraphics::ReadFrame() {
    int w = 0, h = 0;
    if (gl_) {
        gl_->DrawableSize(&w, &h);
    } else if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        return nullptr;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return nullptr;
    const bool read = gl_ ? gl_->ReadPixels(w, h, shot->pixels, shot->pitch)
                          : SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                                 shot->pitch) == 0;
    if (!read) {
        SDL_FreeSurface(shot);
        return nullptr;
    }
    return shot;
}

void RendererGraphics::SaveSnapshot() {
    const std::string file = NativePath(snapshotFile_);
    SDL_Surface* shot = ReadFrame();
    std::string error;
    FILE* f = shot ? CreateStreamToWrite(file, &error) : nullptr;
    SDL_RWops* out = f ? SDL_RWFromFP(f, SDL_TRUE) : nullptr;
    if (f && !out) std::fclose(f);
    // The image library closes `out` in either case.
    if (!out || IMG_SavePNG_RW(shot, out, 1) != 0) {
        Log("snapshot " + file + " failed: " + (error.empty() ? std::string(SDL_GetError()) : error));
    }
    SDL_FreeSurface(shot);
}

// ---- textures -------------------------------------------------------------

RendererGraphics::Slot* RendererGraphics::Find(TextureHandle tex) {
    const uint32_t index = tex & 0xFFFF;
    if (index == 0 || index >= slots_.size()) return nullptr;
    Slot& slot = slots_[index];
    return slot.used && slot.generation == (tex >> 16) ? &slot : nullptr;
}

const RendererGraphics::Slot* RendererGraphics::Find(TextureHandle tex) const {
    return const_cast<RendererGraphics*>(this)->Find(tex);
}

TextureHandle RendererGraphics::NewSlot(int width, int height, bool fill) {
    if (width <= 0 || height <= 0) return 0;
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        if (slots_.size() > kMaxSlots) return 0;
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.used = true;
    slot.dirty = true;
    slot.writeLocked = false;
    slot.width = width;
    slot.height = height;
    if (fill) slot.pixels.assign(static_cast<size_t>(width) * height, 0);
    ++liveTextures_;
    return (static_cast<uint32_t>(slot.generation) << 16) | index;
}

TextureHandle RendererGraphics::TextureCreate(int width, int height) { return NewSlot(width, height); }

namespace {

uint32_t Big32(const uint8_t* p) {
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

// A PNG file's bytes and its size from the header; false for anything else.
bool ReadPng(const std::string& file, std::vector<uint8_t>* bytes, int* width, int* height) {
    FILE* f = std::fopen(NativePath(file).c_str(), "rb");
    if (!f) return false;
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    bool ok = size > 33;
    if (ok) {
        bytes->resize(static_cast<size_t>(size));
        ok = std::fread(bytes->data(), 1, bytes->size(), f) == bytes->size();
    }
    std::fclose(f);
    if (!ok) return false;
    const uint8_t* b = bytes->data();
    if (std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
    const uint32_t w = Big32(b + 16), h = Big32(b + 20);
    if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
    // Unpacked only when first drawn: a damaged file must be refused here,
    // where its load is reported, not later as a silent empty picture.
    size_t at = 8;
    bool ended = false;
    while (!ended && at + 12 <= bytes->size()) {
        const uint32_t length = Big32(b + at);
        if (length > bytes->size() - at - 12) return false;
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), b + at + 4, length + 4);
        if (crc != Big32(b + at + 8 + length)) return false;
        ended = std::memcmp(b + at + 4, "IEND", 4) == 0;
        at += 12 + length;
    }
    if (!ended) return false;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

}  // namespace

bool SurfacePixels(SDL_Surface* surface, std::vector<uint32_t>* out) {
    SDL_Surface* argb = surface;
    // A decoded PNG with alpha comes as RGBA bytes: its red and blue swap in place of a converted copy.
    const bool swap = surface->format->format == SDL_PIXELFORMAT_ABGR8888;
    if (!swap && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
        argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    const size_t width = static_cast<size_t>(argb->w);
    out->clear();
    out->reserve(width * argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            static_cast<size_t>(y) * argb->pitch);
        const size_t start = out->size();
        out->insert(out->end(), row, row + width);
        if (!swap) continue;
        for (size_t i = start; i < out->size(); ++i) {
            const uint32_t p = (*out)[i];
            (*out)[i] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
        }
    }
    SDL_UnlockSurface(argb);
    if (argb != surface) SDL_FreeSurface(argb);
    return true;
}

void RendererGraphics::Unpack(Slot& slot) {
    if (!slot.pixels.empty() || (!slot.packed && slot.file.empty())) return;
    std::shared_ptr<const std::vector<uint8_t>> packed = std::move(slot.packed);
    // Its bytes went with its upload or its release: the file is read again,
    // refused as its load would refuse it.
    const bool reread = !packed;
    if (reread) {
        auto bytes = std::make_shared<std::vector<uint8_t>>();
        int width = 0, height = 0;
        if (ReadPng(slot.file, bytes.get(), &width, &height) && width == slot.width && height == slot.height)
            packed = std::move(bytes);
    }
    // Without dropping, the pixels are the texture from now on.
    if (!dropUploaded_) slot.file.clear();
    // Our own files unpack straight into the buffer in its byte order; any
    // other goes through the image library (a colour chunk would make
    // libpng adjust pixels SDL_image leaves alone).
    slot.pixels.resize(static_cast<size_t>(slot.width) * slot.height);
    if (packed && UnpackPlainRgbaPng(packed->data(), packed->size(), slot.width, slot.height, slot.pixels.data()))
        return;
    slot.pixels.clear();
    SDL_RWops* rw = packed ? SDL_RWFromConstMem(packed->data(), static_cast<int>(packed->size())) : nullptr;
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    const bool ok = loaded && loaded->w == slot.width && loaded->h == slot.height && SurfacePixels(loaded, &slot.pixels);
    if (loaded) SDL_FreeSurface(loaded);
    if (ok) return;
    slot.pixels.assign(static_cast<size_t>(slot.width) * slot.height, 0);
    if (reread && states_.textureFileLost) states_.textureFileLost(slot.file);
}

TextureHandle RendererGraphics::TakeOver(TextureHandle tex) {
    if (!Find(tex)) return 0;
    const TextureHandle taken = NewSlot(Find(tex)->width, Find(tex)->height, false);
    if (taken == 0) return 0;
    Slot& from = *Find(tex);  // NewSlot may have moved the slots
    Slot& to = *Find(taken);
    if (tex == batchTexture_) Flush();
    to.pixels.swap(from.pixels);
    to.packed = std::move(from.packed);
    to.file = std::move(from.file);
    to.uploaded = from.uploaded;
    to.mask = from.mask;
    to.dirty = from.dirty;
    to.maskDirty = from.maskDirty;
    from.uploaded = from.mask = 0;
    return taken;
}

TextureHandle RendererGraphics::TextureLoad(const std::string& file) {
    if (lazyLoads_) {
        auto bytes = std::make_shared<std::vector<uint8_t>>();
        int width = 0, height = 0;
        if (ReadPng(file, bytes.get(), &width, &height)) {
            const TextureHandle tex = NewSlot(width, height, false);
            if (Slot* slot = Find(tex)) {
                slot->packed = std::move(bytes);
                slot->file = file;
            }
            return tex;
        }
    }
    SDL_Surface* loaded = IMG_Load(NativePath(file).c_str());
    if (!loaded) return 0;
    std::vector<uint32_t> pixels;
    const bool ok = SurfacePixels(loaded, &pixels);
    const int width = loaded->w, height = loaded->h;
    SDL_FreeSurface(loaded);
    if (!ok) return 0;
    const TextureHandle tex = NewSlot(width, height, false);
    if (Slot* slot = Find(tex)) slot->pixels.swap(pixels);
    return tex;
}

void RendererGraphics::TextureFree(TextureHandle tex) {
    Slot* slot = Find(tex);
    if (!slot) return;
    if (tex == batchTexture_) Flush();
    FreeDeviceTexture(slot->uploaded);
    FreeDeviceTexture(slot->mask);
    const uint16_t generation = slot->generation;
    *slot = Slot();
    slot->generation = static_cast<uint16_t>(generation + 1);
    // A slot whose generations are used up is retired: wrapping would make
    // a handle freed long ago valid again.
    if (generation < 0xFFFF) freeSlots_.push_back(static_cast<uint16_t>(tex & 0xFFFF));
    --liveTextures_;
}

// Untextured quads are drawn with a white texel: SDL's software renderer
// draws untextured rectangles with alpha blending whatever the blend mode,
// so the draw blend mode cannot be relied on for additive quads (and on GL
// they batch with the rest through the one shader).
RendererGraphics::DeviceTexture RendererGraphics::WhiteTexture() {
    if (!white_) {
        white_ = NewDeviceTexture(1, 1);
        const uint32_t texel = 0xFFFFFFFF;
        WriteDeviceTexture(white_, &texel, 1, 1);
    }
    return white_;
}

RendererGraphics::DeviceTexture RendererGraphics::NewDeviceTexture(int width, int height) {
    if (gl_) return gl_->CreateTexture(width, height);
    if (!renderer_) return 0;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return reinterpret_cast<DeviceTexture>(texture);
}

void RendererGraphics::WriteDeviceTexture(DeviceTexture texture, const uint32_t* pixels, int width, int height) {
    if (!texture) return;
    if (gl_) {
        gl_->UpdateTexture(static_cast<unsigned>(texture), pixels, width, height);
    } else {
        SDL_UpdateTexture(reinterpret_cast<SDL_Texture*>(texture), nullptr, pixels, width * 4);
    }
}

void RendererGraphics::FreeDeviceTexture(DeviceTexture& texture) {
    if (!texture) return;
    if (gl_) {
        gl_->DeleteTexture(static_cast<unsigned>(texture));
    } else {
        SDL_DestroyTexture(reinterpret_cast<SDL_Texture*>(texture));
    }
    texture = 0;
}

void RendererGraphics::FreeAllTextures() {
    FreeDeviceTexture(white_);
    DropBatch();
    for (size_t i = 1; i < slots_.size(); ++i) {
        if (slots_[i].used) TextureFree((static_cast<uint32_t>(slots_[i].generation) << 16) | i);
    }
}

void RendererGraphics::ForgetUploads() {
    ++textureWrites_;
    FreeDeviceTexture(white_);
    for (Slot& slot : slots_) {
        FreeDeviceTexture(slot.uploaded);
        FreeDeviceTexture(slot.mask);
        slot.dirty = slot.used;
    }
}

int RendererGraphics::TextureWidth(TextureHandle tex, bool) const {
    const Slot* slot = Find(tex);
    return slot ? slot->width : 0;
}

int RendererGraphics::TextureHeight(TextureHandle tex, bool) const {
    const Slot* slot = Find(tex);
    return slot ? slot->height : 0;
}

uint32_t* RendererGraphics::TextureLock(TextureHandle tex, bool readOnly, int left, int top, int width, int height) {
    Slot* slot = Find(tex);
    if (!slot) return nullptr;
    if (width == 0) width = slot->width - left;
    if (height == 0) height = slot->height - top;
    if (left < 0 || top < 0 || width <= 0 || height <= 0 || left + width > slot->width ||
        top + height > slot->height) {
        return nullptr;
    }
    Unpack(*slot);
    if (!readOnly) {
        // Quads already queued with this texture show its old pixels.
        if (tex == batchTexture_) Flush();
        slot->writeLocked = true;
        slot->packed.reset();
        slot->file.clear();
    }
    return &slot->pixels[static_cast<size_t>(top) * slot->width + left];
}

void RendererGraphics::TextureUnlock(TextureHandle tex) {
    Slot* slot = Find(tex);
    if (!slot || !slot->writeLocked) return;
    slot->writeLocked = false;
    slot->dirty = slot->maskDirty = true;
    ++textureWrites_;
}

size_t RendererGraphics::PixelBytes() const {
    size_t bytes = 0;
    for (const Slot& slot : slots_) bytes += slot.pixels.capacity() * sizeof(uint32_t);
    return bytes;
}

size_t RendererGraphics::UploadedBytes() const {
    size_t bytes = 0;
    for (const Slot& slot : slots_) {
        const size_t size = static_cast<size_t>(slot.width) * slot.height * 4;
        if (slot.uploaded) bytes += size;
        if (slot.mask) bytes += size;
    }
    return bytes;
}

size_t RendererGraphics::ReleaseUndrawnTextures() {
    // Queued quads are drawn with what they have now.
    Flush();
    size_t released = 0;
    for (Slot& slot : slots_) {
        const bool drawn = slot.drawn;
        slot.drawn = false;
        // Only a picture loaded from a file can come back; without dropping,
        // its pixels are the only copy.
        if (!slot.used || drawn || slot.file.empty() || !dropUploaded_ || slot.writeLocked) continue;
        const size_t size = static_cast<size_t>(slot.width) * slot.height * 4;
        if (slot.uploaded) released += size;
        if (slot.mask) released += size;
        FreeDeviceTexture(slot.uploaded);
        FreeDeviceTexture(slot.mask);
        released += slot.pixels.capacity() * sizeof(uint32_t);
        std::vector<uint32_t>().swap(slot.pixels);
        if (slot.packed) released += slot.packed->size();
        slot.packed.reset();
        slot.dirty = slot.maskDirty = true;
        slot.uploadedNow = false;
    }
#ifdef __GLIBC__
    // The renderer's copies are large blocks; what they leave between
    // others goes back to the system only when asked.
    if (released > 0) malloc_trim(0);
#endif
    return released;
}

size_t RendererGraphics::PackedBytes() const {
    size_t bytes = 0;
    for (const Slot& slot : slots_)
        if (slot.packed) bytes += slot.packed->size();
    return bytes;
}

RendererGraphics::DeviceTexture RendererGraphics::Upload(Slot& slot) {
    if (!HasDevice()) return 0;
    // Pixels dropped after their upload are unpacked again only to upload
    // them again: a picture drawn every frame must not keep them.
    if (slot.uploaded && !slot.dirty) return slot.uploaded;
    Unpack(slot);
    if (!slot.uploaded) {
        slot.uploaded = NewDeviceTexture(slot.width, slot.height);
        if (!slot.uploaded) return 0;
        slot.dirty = true;
    }
    if (slot.dirty) {
        WriteDeviceTexture(slot.uploaded, slot.pixels.data(), slot.width, slot.height);
        slot.dirty = false;
        slot.uploadedNow = true;
    }
    return slot.uploaded;
}

// White with the texel's alpha: what the vertex colour of a colour-add quad
// is drawn through.
RendererGraphics::DeviceTexture RendererGraphics::UploadMask(Slot& slot) {
    if (!renderer_) return 0;
    if (slot.mask && !slot.maskDirty) return slot.mask;
    Unpack(slot);
    if (!slot.mask) {
        slot.mask = NewDeviceTexture(slot.width, slot.height);
        if (!slot.mask) return 0;
        slot.maskDirty = true;
    }
    if (slot.maskDirty) {
        std::vector<uint32_t> alpha(slot.pixels.size());
        for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = slot.pixels[i] | 0x00FFFFFFu;
        WriteDeviceTexture(slot.mask, alpha.data(), slot.width, slot.height);
        slot.maskDirty = false;
        slot.uploadedNow = true;
    }
    return slot.mask;
}

}  // namespace platform
