// SPDX-License-Identifier: MIT
// JPEG pictures through libjpeg-turbo, decoded straight into the program's pixel layout.
#pragma once

#include "image/picture.h"

#include <cstddef>
#include <cstdio>

namespace quintaro {

// True when the bytes begin as every JPEG file does, with the start-of-image marker.
bool StartsAsJpeg(const unsigned char* head, std::size_t size);

// Decodes a JPEG through libjpeg. Grey, YCbCr, RGB, CMYK and YCCK pictures all come out as
// 0xffRRGGBB words (see TDecodedPicture).
TPictureResult DecodeJpegMemory(const unsigned char* data, std::size_t size);

// The same, reading from an open file at its start; the file stays open.
TPictureResult DecodeJpegStream(std::FILE* file);

} // namespace quintaro
