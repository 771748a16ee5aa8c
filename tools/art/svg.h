// Renders SVG drawings (a whole file, or one slice of a sheet) with librsvg
// into pictures the art tool packs like its own.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "canvas.h"

namespace art {

class SvgRenderer {
public:
    SvgRenderer();
    ~SvgRenderer();
    SvgRenderer(const SvgRenderer&) = delete;
    SvgRenderer& operator=(const SvgRenderer&) = delete;

    // Renders `file` into a w x h picture. With an empty id the whole
    // document is fitted to the picture (its viewBox and preserveAspectRatio
    // rule). With an id, the element of that id is the picture's slice of a
    // sheet: what the document draws inside that element's box (an unpainted
    // rect, as icon sheets mark their pictures) is scaled to the picture,
    // which must have the slice's proportions. A sheet is drawn once for all
    // its slices of one scale. Throws std::runtime_error naming the file and
    // id when either is missing or broken.
    Canvas Render(const std::filesystem::path& file, const std::string& id, int w, int h);

private:
    struct Drawing;
    Drawing& Open(const std::filesystem::path& file);

    std::map<std::string, std::unique_ptr<Drawing>> drawings_;
};

}  // namespace art
