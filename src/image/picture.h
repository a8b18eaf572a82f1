// SPDX-License-Identifier: MIT
// The decoded picture every decoder gives, and the result that carries it or its fault.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quintaro {

enum class TPictureStatus { Ok, CannotOpen, CannotDecode, TooLarge };

// A decoded picture, whatever its file format: rows top to bottom, one 32-bit word a pixel,
// 0xffRRGGBB in the machine's own byte order, grey pictures with red, green and blue equal. That
// is the layout a screen pixmap keeps, so the decoder's rows go to the screen as they are.
struct TDecodedPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

// The outcome of a decode. Reason says what went wrong in plain words (the decoding library's
// message or the system's reason); it is empty when the picture decoded.
struct TPictureResult {
    TPictureStatus Status = TPictureStatus::CannotDecode;
    TDecodedPicture Picture;
    std::string Reason;

    bool Ok() const { return Status == TPictureStatus::Ok; }
    static TPictureResult Refusal(TPictureStatus status, std::string reason) {
        return {status, {}, std::move(reason)};
    }
};

// Pictures above these sizes are refused (TooLarge) as soon as their header is read, before any
// pixel memory is taken: a file of a few bytes can declare a picture of billions of pixels.
inline constexpr std::uint64_t kMaxPicturePixels = 40'000'000;
inline constexpr int kMaxPictureSide = 20'000;

} // namespace quintaro
