#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quintaro {

enum class TJpegStatus { Ok, CannotOpen, CannotDecode, TooLarge };

// A decoded picture: rows top to bottom, tightly packed (Width * Channels bytes a row), one byte a
// sample. Channels is 1 (grey) or 3 (red, green, blue).
struct TDecodedPicture {
    int Width = 0;
    int Height = 0;
    int Channels = 0;
    std::vector<unsigned char> Pixels;
};

// The outcome of a decode. Reason says what went wrong in plain words (the library's message or
// the system's reason); it is empty when the picture decoded.
struct TJpegResult {
    TJpegStatus Status = TJpegStatus::CannotDecode;
    TDecodedPicture Picture;
    std::string Reason;
    bool Ok() const { return Status == TJpegStatus::Ok; }
};

// Pictures above these sizes are refused (TooLarge) as soon as their header is read, before any
// pixel memory is taken: a file of a few bytes can declare a picture of billions of pixels.
inline constexpr std::uint64_t kMaxJpegPixels = 40'000'000;
inline constexpr int kMaxJpegSide = 20'000;

// Decodes a whole JPEG held in memory. Never throws and never ends the process, whatever the bytes.
// Grey pictures come out grey, all others (YCbCr, RGB, CMYK) as RGB. A picture whose data ends
// early or is garbled is refused (CannotDecode) rather than shown with a padded or smeared part.
TJpegResult DecodeJpegMemory(const unsigned char* data, std::size_t size);

// Decodes a JPEG file, reading it as a stream, so a huge file costs no more memory than the
// picture it holds. A file that cannot be opened (missing, unreadable, a directory) gives
// CannotOpen with the system's reason.
TJpegResult DecodeJpegFile(const std::string& path);

} // namespace quintaro
