// Our own pictures' PNG files unpacked without the image library. The art
// and font tools write 8-bit RGBA files with the pixels right after the
// header; a headless run unpacks each when it is first drawn, and the image
// library's row filters and stream checksum made that the dearest part of a
// drawn frame. The chunks' CRCs are checked when such a file is loaded, so
// the stream's checksum is not checked again here.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Unpacks an 8-bit RGBA, non-interlaced PNG whose first chunk after the
// header is IDAT into width * height ARGB words at `out`. False for any
// other file, another size, or pixel data that does not unpack to exactly
// the picture (the caller then reads it with the image library).
bool UnpackPlainRgbaPng(const uint8_t* bytes, size_t size, int width, int height, uint32_t* out);

}  // namespace platform
