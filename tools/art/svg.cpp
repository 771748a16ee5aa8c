#include "svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>

namespace art {

namespace {
// Pictures over this many pixels are drawn alone, not cut from a sheet.
constexpr double kOwnDrawingPixels = 1024.0 * 1024.0;

using Error = std::runtime_error;

struct HandleUnref {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceDestroy {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDestroy>;

// Takes the message of a GLib error and frees it.
std::string Take(GError* error) {
    std::string text = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    return text;
}

// Draws the document through the viewport onto a new w x h surface.
Surface Draw(RsvgHandle* handle, int w, int h, const RsvgRectangle& viewport, const std::string& where) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw Error(where + ": no surface");
    cairo_t* cr = cairo_create(surface.get());
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    if (!drawn) throw Error(where + ": can't render: " + Take(error));
    cairo_surface_flush(surface.get());
    return surface;
}

// The w x h pixels at (x, y) of a surface as a picture: cairo keeps
// premultiplied alpha, the canvas keeps it straight.
Canvas Cut(cairo_surface_t* surface, int x, int y, int w, int h) {
    Canvas canvas(w, h);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int sw = cairo_image_surface_get_width(surface), sh = cairo_image_surface_get_height(surface);
    for (int py = 0; py < h; ++py) {
        if (y + py < 0 || y + py >= sh) continue;
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y + py) * stride);
        for (int px = 0; px < w; ++px) {
            if (x + px < 0 || x + px >= sw) continue;
            const uint32_t p = row[x + px];
            const uint32_t a = p >> 24;
            if (a == 0) continue;
            auto straight = [&](int shift) {
                const uint32_t c = (p >> shift) & 0xFF;
                return std::min<uint32_t>(255, (c * 255 + a / 2) / a) << shift;
            };
            canvas.Blend(px, py, a << 24 | straight(16) | straight(8) | straight(0));
        }
    }
    return canvas;
}

}  // namespace

struct SvgRenderer::Drawing {
    std::unique_ptr<RsvgHandle, HandleUnref> handle;
    double w = 0, h = 0;  // the document's size in pixels
    // The whole sheet drawn at a scale and sub-pixel shift.
    std::map<std::tuple<long, long, long>, Surface> sheets;
};

SvgRenderer::SvgRenderer() = default;
SvgRenderer::~SvgRenderer() = default;

SvgRenderer::Drawing& SvgRenderer::Open(const std::filesystem::path& file) {
    std::unique_ptr<Drawing>& drawing = drawings_[file.string()];
    if (drawing) return *drawing;
    GError* error = nullptr;
    auto opened = std::make_unique<Drawing>();
    opened->handle.reset(rsvg_handle_new_from_file(file.c_str(), &error));
    if (!opened->handle) {
        drawings_.erase(file.string());
        throw Error(file.string() + ": can't read the drawing: " + Take(error));
    }
    // A document without a size of its own is measured in a square of 1000.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(opened->handle.get(), &opened->w, &opened->h) || opened->w <= 0 ||
        opened->h <= 0)
        opened->w = opened->h = 1000;
    drawing = std::move(opened);
    return *drawing;
}

Canvas SvgRenderer::Render(const std::filesystem::path& file, const std::string& id, int w, int h) {
    const std::string where = file.string() + (id.empty() ? "" : " #" + id);
    Drawing& drawing = Open(file);
    RsvgHandle* handle = drawing.handle.get();
    if (id.empty()) {
        const Surface surface = Draw(handle, w, h, {0, 0, static_cast<double>(w), static_cast<double>(h)}, where);
        return Cut(surface.get(), 0, 0, w, h);
    }

    const std::string ref = "#" + id;
    if (!rsvg_handle_has_sub(handle, ref.c_str())) throw Error(file.string() + ": no element with id \"" + id + "\"");
    const RsvgRectangle document{0, 0, drawing.w, drawing.h};
    RsvgRectangle box{}, logical{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(handle, ref.c_str(), &document, &box, &logical, &error))
        throw Error(where + ": can't measure: " + Take(error));
    if (box.width <= 0 || box.height <= 0) throw Error(where + ": has no box");
    // A slice of other proportions would be drawn stretched: better the
    // author hears of it.
    const double scale = w / box.width;
    if (std::fabs(box.height * scale - h) > 1.0)
        throw Error(where + ": its box is " + std::to_string(std::lround(box.width)) + "x" +
                    std::to_string(std::lround(box.height)) + ", not in the proportions of " + std::to_string(w) + "x" +
                    std::to_string(h));

    // The sheet is drawn shifted by the slice's fraction of a pixel, so the
    // slice starts on a whole pixel; slices on whole units share one drawing.
    const double x = box.x * scale, y = box.y * scale;
    // A large picture (a wallpaper) is drawn on its own: the whole sheet at
    // its scale would be many times its size.
    if (static_cast<double>(w) * h > kOwnDrawingPixels) {
        const Surface alone = Draw(handle, w, h, {-x, -y, drawing.w * scale, drawing.h * scale}, where);
        return Cut(alone.get(), 0, 0, w, h);
    }
    const double fx = x - std::floor(x), fy = y - std::floor(y);
    const auto key = std::make_tuple(std::lround(scale * 1e6), std::lround(fx * 1e3), std::lround(fy * 1e3));
    Surface& sheet = drawing.sheets[key];
    if (!sheet) {
        const int sw = static_cast<int>(std::ceil(drawing.w * scale + 1)), sh = static_cast<int>(std::ceil(drawing.h * scale + 1));
        if (static_cast<double>(sw) * sh > 64.0 * 1024 * 1024)
            throw Error(where + ": the sheet drawn at this scale is too large");
        sheet = Draw(handle, sw, sh, {-fx, -fy, drawing.w * scale, drawing.h * scale}, where);
    }
    return Cut(sheet.get(), static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), w, h);
}

}  // namespace art
