// SPDX-License-Identifier: MIT
// The one way in for pictures: the decoder is chosen by the file's first bytes.
#pragma once

#include "image/picture.h"

#include <cstddef>
#include <filesystem>

namespace quintaro {

// The one way in for every picture the program reads: each file format has its decoder beside
// this, and its line in the table in picture_decoder.cpp.

// Decodes a whole picture held in memory, in whichever format its first bytes announce. Bytes of
// no format this program reads are refused (CannotDecode) with a reason that says so. Never
// throws and never ends the process, whatever the bytes; a picture whose data ends early or is
// garbled is refused rather than shown with a padded or smeared part.
TPictureResult DecodePictureMemory(const unsigned char* data, std::size_t size);

// The same for a file, read as a stream, so a huge file costs no more memory than the picture it
// holds. A file that cannot be opened (missing, unreadable, a directory) gives CannotOpen with
// the system's reason; a directory gives the same reason on every system. The path is the
// system's own: wide on Windows, so that any folder name reaches the file.
TPictureResult DecodePictureFile(const std::filesystem::path& path);

} // namespace quintaro
