// Unit pictures for web pages: the game's bitmap files read, and written again as PNG, which
// every browser shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skald {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // rows from the top, 3 bytes a pixel
};

// The largest picture read: unit pictures are 48 x 48; anything past this is not one.
inline constexpr int kMaxPictureSide = 1024;

// The picture in the bytes of a Windows bitmap file ("BM", an info header of 40 bytes or
// more, uncompressed, 1, 4, 8, 24 or 32 bits a pixel, rows bottom-up or top-down). None for
// anything else, a cut file or a side beyond kMaxPictureSide.
std::optional<RgbImage> DecodeBmp(std::string_view bytes);

// The image as the bytes of a PNG file (8-bit RGB). The pixels are stored without
// compression: unit pictures are a few kilobytes either way.
std::string EncodePng(const RgbImage& image);

}  // namespace skald
