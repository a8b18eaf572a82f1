// SPDX-License-Identifier: MIT
#pragma once

// A decoded picture of 3 x 2 pixels, each a different colour, for the tests that hand decoded
// pictures to the screen.
#include "image/picture.h"

namespace quintaro::test {

inline TDecodedPicture SmallPicture() {
    return {3, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF010203, 0xFF28323C, 0xFFC8D2DC}};
}

} // namespace quintaro::test
