// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the in-memory picture decoder, which hands JPEG data to libjpeg and
// refuses everything else. Besides the sanitizers' own checks, every answer must keep the
// promises of TPictureResult: a decoded picture is whole, opaque and within the caps, a refusal
// carries no pixels and says why.
#include "image/picture_decoder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

using quintaro::TDecodedPicture;
using quintaro::TPictureResult;
using quintaro::TPictureStatus;

bool WithinTheCaps(const TDecodedPicture& picture) {
    const std::uint64_t pixels = std::uint64_t(picture.Width) * std::uint64_t(picture.Height);
    return picture.Width > 0 && picture.Height > 0 && picture.Width <= quintaro::kMaxPictureSide &&
           picture.Height <= quintaro::kMaxPictureSide && pixels <= quintaro::kMaxPicturePixels;
}

bool IsWholeAndOpaque(const TDecodedPicture& picture) {
    const std::uint64_t pixels = std::uint64_t(picture.Width) * std::uint64_t(picture.Height);
    return pixels == picture.Pixels.size() &&
           std::all_of(picture.Pixels.begin(), picture.Pixels.end(),
                       [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

bool KeepsItsPromises(const TPictureResult& result) {
    if (result.Ok()) {
        return WithinTheCaps(result.Picture) && IsWholeAndOpaque(result.Picture) &&
               result.Reason.empty();
    }
    // Bytes in memory have no file to fail to open.
    return result.Status != TPictureStatus::CannotOpen && result.Picture.Pixels.empty() &&
           !result.Reason.empty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!KeepsItsPromises(quintaro::DecodePictureMemory(data, size))) {
        __builtin_trap();
    }
    return 0;
}
