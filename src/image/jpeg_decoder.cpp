// SPDX-License-Identifier: MIT
// JPEG pictures through libjpeg-turbo, decoded straight into the program's pixel layout.
#include "image/jpeg_decoder.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <new>
#include <string>

// jpeglib.h needs FILE and size_t declared before it, and jerror.h needs jpeglib.h.
#include <jpeglib.h>

#include <jerror.h>

namespace quintaro {
namespace {

static_assert(BITS_IN_JSAMPLE == 8, "the decoder hands out one byte a sample");
#if !defined(JCS_ALPHA_EXTENSIONS)
#error "libjpeg-turbo's four-byte output colour spaces are needed (JCS_ALPHA_EXTENSIONS)"
#endif

// The colour space whose four bytes a pixel make a 0xffRRGGBB word in this machine's byte order:
// blue, green, red, 0xff on a little-endian one. The "A" spaces write 0xff into the fourth byte;
// the "X" ones leave it to chance, and a screen pixmap needs it opaque.
constexpr J_COLOR_SPACE kWordColours =
    std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
static_assert(std::endian::native == std::endian::little ||
              std::endian::native == std::endian::big);

// The library warns and carries on when the data runs out early or is garbled: it pads the rest
// of the picture with grey or smears it. Such a picture is refused (CannotDecode) rather than shown
// damaged. Warnings about odd but complete files (extra bytes between markers, an unknown JFIF
// revision, an inconsistent progression) are let through: the whole picture is there.
constexpr int kDamagedDataWarnings[] = {
    JWRN_JPEG_EOF,       JWRN_HIT_MARKER, JWRN_HUFF_BAD_CODE, JWRN_MUST_RESYNC,
#if JPEG_LIB_VERSION >= 70 || defined(D_ARITH_CODING_SUPPORTED)
    JWRN_ARITH_BAD_CODE,
#endif
};

// A progressive picture may carry any number of scans, each one a pass over the whole picture; a
// small hostile file with thousands of them makes decoding crawl. Real encoders write about ten.
constexpr int kMaxScans = 500;

// Everything the library's callbacks touch. Plain C data only: the callbacks leave by longjmp,
// which must not skip any destructor.
struct TDecodeSession {
    jpeg_decompress_struct Info;
    jpeg_error_mgr Errors;
    jpeg_progress_mgr Progress;
    std::jmp_buf Escape;
    char Message[JMSG_LENGTH_MAX];
};

// Where the compressed bytes come from: an open file, or else a memory block.
struct TSource {
    std::FILE* File = nullptr;
    const unsigned char* Data = nullptr;
    unsigned long Size = 0;
};

TDecodeSession& SessionOf(j_common_ptr info) {
    return *static_cast<TDecodeSession*>(info->client_data);
}

[[noreturn]] void LeaveWithLibraryMessage(j_common_ptr info) {
    TDecodeSession& session = SessionOf(info);
    info->err->format_message(info, session.Message);
    std::longjmp(session.Escape, 1);
}

// The library's default ends the process; here a fatal error ends only this decode.
void OnError(j_common_ptr info) {
    LeaveWithLibraryMessage(info);
}

void OnMessage(j_common_ptr info, int level) {
    if (level >= 0) {
        return; // trace messages
    }
    ++info->err->num_warnings;
    const int code = info->err->msg_code;
    if (std::find(std::begin(kDamagedDataWarnings), std::end(kDamagedDataWarnings), code) !=
        std::end(kDamagedDataWarnings)) {
        LeaveWithLibraryMessage(info);
    }
}

// Nothing is ever printed: the caller gets the message in the result.
void OnOutput(j_common_ptr) {}

void OnProgress(j_common_ptr info) {
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxScans) {
        TDecodeSession& session = SessionOf(info);
        std::snprintf(session.Message, sizeof session.Message, "More than %d scans in the picture",
                      kMaxScans);
        std::longjmp(session.Escape, 1);
    }
}

void PrepareSession(TDecodeSession& session) {
    session.Info.err = jpeg_std_error(&session.Errors);
    session.Errors.error_exit = OnError;
    session.Errors.emit_message = OnMessage;
    session.Errors.output_message = OnOutput;
    session.Info.client_data = &session;
    session.Progress.progress_monitor = OnProgress;
}

// The three steps below run the library under setjmp: a fatal error jumps back into the step,
// which then answers false with the message in the session. They hold no C++ object, so the jump
// skips no destructor.

bool ReadHeader(TDecodeSession& session, const TSource& source) {
    if (setjmp(session.Escape) != 0) {
        return false;
    }
    jpeg_create_decompress(&session.Info); // keeps err and client_data, clears the rest
    session.Info.progress = &session.Progress;
    if (source.File != nullptr) {
        jpeg_stdio_src(&session.Info, source.File);
    } else {
        jpeg_mem_src(&session.Info, source.Data, source.Size); // refuses an empty block itself
    }
    jpeg_read_header(&session.Info, TRUE);
    return true;
}

bool StartDecompress(TDecodeSession& session) {
    if (setjmp(session.Escape) != 0) {
        return false;
    }
    jpeg_start_decompress(&session.Info);
    return true;
}

// Reads every row into pixels, one word a pixel, then the rest of the file up to its end marker,
// so that a file cut short after its last row is noticed as well.
bool ReadRows(TDecodeSession& session, std::uint32_t* pixels) {
    if (setjmp(session.Escape) != 0) {
        return false;
    }
    jpeg_decompress_struct& info = session.Info;
    while (info.output_scanline < info.output_height) {
        std::uint32_t* const words = pixels + std::size_t{info.output_scanline} * info.output_width;
        JSAMPROW row = reinterpret_cast<JSAMPROW>(words);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

// Ends the library's use of a session on every way out of a decode.
class TSessionGuard {
public:
    explicit TSessionGuard(TDecodeSession& session) : FSession(session) {}
    TSessionGuard(const TSessionGuard&) = delete;
    TSessionGuard& operator=(const TSessionGuard&) = delete;
    ~TSessionGuard() { jpeg_destroy_decompress(&FSession.Info); }

private:
    TDecodeSession& FSession;
};

TPictureResult Failure(TPictureStatus status, std::string reason) {
    return TPictureResult::Refusal(status, std::move(reason));
}

bool FitsTheCap(const jpeg_decompress_struct& info) {
    const std::uint64_t pixels = std::uint64_t{info.image_width} * info.image_height;
    return info.image_width <= kMaxPictureSide && info.image_height <= kMaxPictureSide &&
           pixels <= kMaxPicturePixels;
}

std::string SizeRefusal(const jpeg_decompress_struct& info) {
    return "The picture is " + std::to_string(info.image_width) + " x " +
           std::to_string(info.image_height) + " pixels, more than the " +
           std::to_string(kMaxPicturePixels) + " pixels or " + std::to_string(kMaxPictureSide) +
           " pixels a side this program takes";
}

bool IsInked(J_COLOR_SPACE space) {
    return space == JCS_CMYK || space == JCS_YCCK;
}

// Grey and colour pictures alike come out as words. The library cannot turn CMYK into RGB, so
// CMYK (and YCCK) pictures come out as CMYK, four bytes a pixel as well, and are converted in
// place afterwards.
void ChooseOutputColours(jpeg_decompress_struct& info) {
    info.out_color_space = IsInked(info.jpeg_color_space) ? JCS_CMYK : kWordColours;
}

unsigned char Multiply(unsigned a, unsigned b) {
    return static_cast<unsigned char>((a * b + 127) / 255);
}

// Turns each pixel's four CMYK bytes into a 0xffRRGGBB word in the same place. Adobe's files,
// which carry an Adobe marker, store the inks inverted.
void CmykToWords(std::vector<std::uint32_t>& pixels, bool inverted) {
    for (std::uint32_t& pixel : pixels) {
        const auto* samples = reinterpret_cast<const unsigned char*>(&pixel);
        unsigned ink[4];
        for (int k = 0; k < 4; ++k) {
            ink[k] = inverted ? samples[k] : 255u - samples[k]; // now 255 means no ink
        }
        pixel = 0xff000000u | std::uint32_t{Multiply(ink[0], ink[3])} << 16 |
                std::uint32_t{Multiply(ink[1], ink[3])} << 8 | Multiply(ink[2], ink[3]);
    }
}

// Decodes the rows of a session whose decompression has started.
TPictureResult ReadPicture(TDecodeSession& session) {
    const jpeg_decompress_struct& info = session.Info;
    TPictureResult result;
    TDecodedPicture& picture = result.Picture;
    try {
        picture.Pixels.resize(std::size_t{info.output_width} * info.output_height);
    } catch (const std::bad_alloc&) {
        return Failure(TPictureStatus::TooLarge, "Not enough memory for the picture");
    }
    if (!ReadRows(session, picture.Pixels.data())) {
        return Failure(TPictureStatus::CannotDecode, session.Message);
    }
    if (info.out_color_space == JCS_CMYK) {
        CmykToWords(picture.Pixels, info.saw_Adobe_marker != 0);
    }
    picture.Width = static_cast<int>(info.output_width);
    picture.Height = static_cast<int>(info.output_height);
    result.Status = TPictureStatus::Ok;
    return result;
}

TPictureResult Decode(const TSource& source) {
    TDecodeSession session{};
    const TSessionGuard guard(session);
    PrepareSession(session);
    if (!ReadHeader(session, source)) {
        return Failure(TPictureStatus::CannotDecode, session.Message);
    }
    if (!FitsTheCap(session.Info)) {
        return Failure(TPictureStatus::TooLarge, SizeRefusal(session.Info));
    }
    ChooseOutputColours(session.Info);
    if (!StartDecompress(session)) {
        return Failure(TPictureStatus::CannotDecode, session.Message);
    }
    return ReadPicture(session);
}

} // namespace

bool StartsAsJpeg(const unsigned char* head, std::size_t size) {
    return size >= 2 && head[0] == 0xFF && head[1] == 0xD8;
}

TPictureResult DecodeJpegMemory(const unsigned char* data, std::size_t size) {
    if (size > std::numeric_limits<unsigned long>::max()) {
        return Failure(TPictureStatus::TooLarge, "The data is too large to be a picture");
    }
    TSource source;
    source.Data = data;
    source.Size = static_cast<unsigned long>(size);
    return Decode(source);
}

TPictureResult DecodeJpegStream(std::FILE* file) {
    TSource source;
    source.File = file;
    return Decode(source);
}

} // namespace quintaro
