#pragma once

#include <cstddef>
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

// Decodes a whole picture held in memory, in whichever format its first bytes announce. Bytes of
// no format this program reads are refused (CannotDecode) with a reason that says so. Never
// throws and never ends the process, whatever the bytes; a picture whose data ends early or is
// garbled is refused rather than shown with a padded or smeared part.
TPictureResult DecodePictureMemory(const unsigned char* data, std::size_t size);

// The same for a file, read as a stream, so a huge file costs no more memory than the picture it
// holds. A file that cannot be opened (missing, unreadable, a directory) gives CannotOpen with
// the system's reason.
TPictureResult DecodePictureFile(const std::string& path);

} // namespace quintaro
