// SPDX-License-Identifier: MIT
#pragma once

// Helpers for the decoder tests: reading the files under data/ and reshaping JPEG bytes into the
// damaged or hostile forms the decoder must refuse.

#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace quintaro::test {

using TBytes = std::vector<unsigned char>;

inline std::string DataPath(const std::string& name) {
    return std::string(QUINTARO_TEST_DATA_DIR) + "/" + name;
}

inline std::string ResourcePath(const std::string& name) {
    return std::string(QUINTARO_RESOURCE_DIR) + "/" + name;
}

inline TBytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return TBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const TBytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The offset of the first header segment with this marker (0xFF, marker, length...), searching the
// segments from the start of the file up to the first scan. Empty when there is none.
inline std::optional<std::size_t> FindHeaderSegment(const TBytes& bytes, unsigned char marker) {
    std::size_t at = 2; // after the start-of-image marker
    while (at + 4 <= bytes.size() && bytes[at] == 0xFF) {
        const unsigned char code = bytes[at + 1];
        if (code == marker) {
            return at;
        }
        if (code == 0xDA) {
            return std::nullopt; // the first scan: the header is over
        }
        at += 2 + (std::size_t(bytes[at + 2]) << 8 | bytes[at + 3]);
    }
    return std::nullopt;
}

// The same picture with its frame header declaring other dimensions.
inline TBytes WithDeclaredSize(TBytes bytes, unsigned width, unsigned height) {
    for (const unsigned char frame : {0xC0, 0xC1, 0xC2}) {
        if (const auto at = FindHeaderSegment(bytes, frame)) {
            bytes[*at + 5] = static_cast<unsigned char>(height >> 8);
            bytes[*at + 6] = static_cast<unsigned char>(height);
            bytes[*at + 7] = static_cast<unsigned char>(width >> 8);
            bytes[*at + 8] = static_cast<unsigned char>(width);
        }
    }
    return bytes;
}

inline TBytes FirstBytes(const TBytes& bytes, std::size_t count) {
    return TBytes(bytes.begin(), bytes.begin() + std::ptrdiff_t(count));
}

// The picture with its last scan repeated until it has `extra` more scans. Coded data never holds
// the bytes 0xFF 0xDA, so their last occurrence starts the last scan.
inline TBytes WithLastScanRepeated(const TBytes& bytes, int extra) {
    std::size_t lastScan = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xDA) {
            lastScan = i;
        }
    }
    const std::size_t end = bytes.size() - 2; // before the end-of-image marker
    TBytes result(bytes.begin(), bytes.begin() + std::ptrdiff_t(end));
    for (int i = 0; i < extra; ++i) {
        result.insert(result.end(), bytes.begin() + std::ptrdiff_t(lastScan),
                      bytes.begin() + std::ptrdiff_t(end));
    }
    result.insert(result.end(), {0xFF, 0xD9});
    return result;
}

} // namespace quintaro::test
