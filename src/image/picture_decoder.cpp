// SPDX-License-Identifier: MIT
// The one way in for pictures: the decoder is chosen by the file's first bytes.
#include "image/picture_decoder.h"

#include "image/jpeg_decoder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace quintaro {
namespace {

// A file format the program reads: how its files begin, and its decoder for bytes in memory and
// for an open file.
struct TPictureFormat {
    const char* Name;
    bool (*Recognises)(const unsigned char* head, std::size_t size);
    TPictureResult (*FromMemory)(const unsigned char* data, std::size_t size);
    TPictureResult (*FromFile)(std::FILE* file);
};

constexpr TPictureFormat kFormats[] = {
    {"JPEG", StartsAsJpeg, DecodeJpegMemory, DecodeJpegStream},
};

// Enough of a file's first bytes to tell every format above from the others.
constexpr std::size_t kHeadBytes = 8;

// The bytes a refused file starts with, in hex, so that the user can tell a text file or a
// picture of another kind from a damaged one.
std::string Opening(const unsigned char* head, std::size_t size) {
    if (size == 0) {
        return "it is empty";
    }
    std::string text = "it starts with";
    for (std::size_t i = 0; i < std::min(size, std::size_t{4}); ++i) {
        char byte[6];
        std::snprintf(byte, sizeof byte, " 0x%02X", head[i]);
        text += byte;
    }
    return text;
}

std::string FormatNames() {
    std::string names;
    for (const TPictureFormat& format : kFormats) {
        names += names.empty() ? format.Name : std::string(", ") + format.Name;
    }
    return names;
}

TPictureResult NotAPicture(const unsigned char* head, std::size_t size) {
    return TPictureResult::Refusal(TPictureStatus::CannotDecode,
                                   "Not a picture this program can show (it shows " +
                                       FormatNames() + " pictures): " + Opening(head, size));
}

const TPictureFormat* FormatOf(const unsigned char* head, std::size_t size) {
    const auto format =
        std::find_if(std::begin(kFormats), std::end(kFormats),
                     [&](const TPictureFormat& f) { return f.Recognises(head, size); });
    return format == std::end(kFormats) ? nullptr : format;
}

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

TPictureResult CannotOpen(int error) {
    return TPictureResult::Refusal(TPictureStatus::CannotOpen,
                                   std::generic_category().message(error));
}

// Windows refuses to open a directory ("Permission denied"), where POSIX opens it and fails the
// first read: the kind of file is looked at first, so both say the same.
bool IsDirectory(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::FILE* OpenForReading(const std::filesystem::path& path) {
#ifdef _WIN32
    return _wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

} // namespace

TPictureResult DecodePictureMemory(const unsigned char* data, std::size_t size) {
    const unsigned char* const head = size == 0 ? nullptr : data;
    const TPictureFormat* format = FormatOf(head, size);
    return format != nullptr ? format->FromMemory(data, size) : NotAPicture(head, size);
}

TPictureResult DecodePictureFile(const std::filesystem::path& path) {
    if (IsDirectory(path)) {
        return CannotOpen(EISDIR);
    }
    const std::unique_ptr<std::FILE, TFileCloser> file(OpenForReading(path));
    if (!file) {
        return CannotOpen(errno);
    }
    // A directory put in the file's place since it was looked at opens here on POSIX; reading it
    // is what would fail.
    struct stat status {};
    if (fstat(fileno(file.get()), &status) != 0) {
        return CannotOpen(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        return CannotOpen(EISDIR);
    }
    unsigned char head[kHeadBytes];
    const std::size_t size = std::fread(head, 1, sizeof head, file.get());
    if (std::ferror(file.get()) != 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) {
        return CannotOpen(errno);
    }
    const TPictureFormat* format = FormatOf(head, size);
    return format != nullptr ? format->FromFile(file.get()) : NotAPicture(head, size);
}

} // namespace quintaro
