// Feeds arbitrary bytes to the in-memory JPEG decoder. Besides the sanitizers' own checks, every
// answer must keep the promises of TJpegResult: a decoded picture is whole and within the caps, a
// refusal carries no pixels and says why.
#include "image/jpeg_decoder.h"

#include <cstddef>
#include <cstdint>

namespace {

using quintaro::TDecodedPicture;
using quintaro::TJpegResult;
using quintaro::TJpegStatus;

bool WithinTheCaps(const TDecodedPicture& picture) {
    const std::uint64_t pixels = std::uint64_t(picture.Width) * std::uint64_t(picture.Height);
    return picture.Width > 0 && picture.Height > 0 && picture.Width <= quintaro::kMaxJpegSide &&
           picture.Height <= quintaro::kMaxJpegSide && pixels <= quintaro::kMaxJpegPixels;
}

bool IsWhole(const TDecodedPicture& picture) {
    const std::uint64_t samples =
        std::uint64_t(picture.Width) * std::uint64_t(picture.Height) * picture.Channels;
    return (picture.Channels == 1 || picture.Channels == 3) && samples == picture.Pixels.size();
}

bool KeepsItsPromises(const TJpegResult& result) {
    if (result.Ok()) {
        return WithinTheCaps(result.Picture) && IsWhole(result.Picture) && result.Reason.empty();
    }
    // Bytes in memory have no file to fail to open.
    return result.Status != TJpegStatus::CannotOpen && result.Picture.Pixels.empty() &&
           !result.Reason.empty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!KeepsItsPromises(quintaro::DecodeJpegMemory(data, size))) {
        __builtin_trap();
    }
    return 0;
}
