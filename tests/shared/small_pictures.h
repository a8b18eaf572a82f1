#pragma once

// Two decoded pictures of 3 x 2 pixels, grey and colour, for the tests that turn decoded rows into
// screen images: an odd width, so every screen row carries padding the packed rows do not.
#include "image/jpeg_decoder.h"

#include <cstddef>

namespace quintaro::test {

inline TDecodedPicture GreyPicture() {
    return {3, 2, 1, {0, 10, 20, 30, 40, 250}};
}

inline TDecodedPicture ColourPicture() {
    return {3, 2, 3, {255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3, 40, 50, 60, 200, 210, 220}};
}

// The red, green and blue of the pixel at x, y; grey pixels give the same value three times.
struct TPixel {
    unsigned char Red, Green, Blue;
};

inline TPixel PixelOf(const TDecodedPicture& picture, int x, int y) {
    const unsigned char* at =
        picture.Pixels.data() + std::size_t(y * picture.Width + x) * picture.Channels;
    return picture.Channels == 1 ? TPixel{at[0], at[0], at[0]} : TPixel{at[0], at[1], at[2]};
}

} // namespace quintaro::test
