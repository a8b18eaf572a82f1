#include "image/jpeg_decoder.h"

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <utility>

#include <sys/stat.h>

// jpeglib.h needs FILE and size_t declared before it, and jerror.h needs jpeglib.h.
#include <jpeglib.h>

#include <jerror.h>

namespace quintaro {
namespace {

static_assert(BITS_IN_JSAMPLE == 8, "the decoder hands out one byte a sample");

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

// Reads every row into pixels, then the rest of the file up to its end marker, so that a file cut
// short after its last row is noticed as well.
bool ReadRows(TDecodeSession& session, unsigned char* pixels, std::size_t rowBytes) {
    if (setjmp(session.Escape) != 0) {
        return false;
    }
    jpeg_decompress_struct& info = session.Info;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + info.output_scanline * rowBytes;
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

TJpegResult Failure(TJpegStatus status, std::string reason) {
    TJpegResult result;
    result.Status = status;
    result.Reason = std::move(reason);
    return result;
}

bool FitsTheCap(const jpeg_decompress_struct& info) {
    const std::uint64_t pixels = std::uint64_t{info.image_width} * info.image_height;
    return info.image_width <= kMaxJpegSide && info.image_height <= kMaxJpegSide &&
           pixels <= kMaxJpegPixels;
}

std::string SizeRefusal(const jpeg_decompress_struct& info) {
    return "The picture is " + std::to_string(info.image_width) + " x " +
           std::to_string(info.image_height) + " pixels, more than the " +
           std::to_string(kMaxJpegPixels) + " pixels or " + std::to_string(kMaxJpegSide) +
           " pixels a side this program takes";
}

// Grey stays grey; everything else comes out as RGB. The library cannot turn CMYK into RGB, so
// CMYK (and YCCK) pictures come out as CMYK and are converted afterwards.
void ChooseOutputColours(jpeg_decompress_struct& info) {
    switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE:
        info.out_color_space = JCS_GRAYSCALE;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        info.out_color_space = JCS_CMYK;
        break;
    default:
        info.out_color_space = JCS_RGB;
        break;
    }
}

unsigned char Multiply(unsigned a, unsigned b) {
    return static_cast<unsigned char>((a * b + 127) / 255);
}

// Turns CMYK samples into RGB in place, front to back (the RGB data never overtakes the CMYK it is
// made from). Adobe's files, which carry an Adobe marker, store the inks inverted.
void CmykToRgb(std::vector<unsigned char>& pixels, bool inverted) {
    const std::size_t count = pixels.size() / 4;
    for (std::size_t i = 0; i < count; ++i) {
        unsigned ink[4];
        for (int k = 0; k < 4; ++k) {
            const unsigned sample = pixels[4 * i + k];
            ink[k] = inverted ? sample : 255 - sample; // now 255 means no ink
        }
        for (int k = 0; k < 3; ++k) {
            pixels[3 * i + k] = Multiply(ink[k], ink[3]);
        }
    }
    pixels.resize(count * 3);
}

// Decodes the rows of a session whose decompression has started.
TJpegResult ReadPicture(TDecodeSession& session) {
    const jpeg_decompress_struct& info = session.Info;
    TJpegResult result;
    TDecodedPicture& picture = result.Picture;
    const int samples = info.output_components;
    const std::size_t rowBytes = std::size_t{info.output_width} * samples;
    try {
        picture.Pixels.resize(rowBytes * info.output_height);
    } catch (const std::bad_alloc&) {
        return Failure(TJpegStatus::TooLarge, "Not enough memory for the picture");
    }
    if (!ReadRows(session, picture.Pixels.data(), rowBytes)) {
        return Failure(TJpegStatus::CannotDecode, session.Message);
    }
    if (samples == 4) {
        CmykToRgb(picture.Pixels, info.saw_Adobe_marker != 0);
    }
    picture.Width = static_cast<int>(info.output_width);
    picture.Height = static_cast<int>(info.output_height);
    picture.Channels = samples == 1 ? 1 : 3;
    result.Status = TJpegStatus::Ok;
    return result;
}

TJpegResult Decode(const TSource& source) {
    TDecodeSession session{};
    const TSessionGuard guard(session);
    PrepareSession(session);
    if (!ReadHeader(session, source)) {
        return Failure(TJpegStatus::CannotDecode, session.Message);
    }
    if (!FitsTheCap(session.Info)) {
        return Failure(TJpegStatus::TooLarge, SizeRefusal(session.Info));
    }
    ChooseOutputColours(session.Info);
    if (!StartDecompress(session)) {
        return Failure(TJpegStatus::CannotDecode, session.Message);
    }
    return ReadPicture(session);
}

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string SystemReason(int error) {
    return std::generic_category().message(error);
}

} // namespace

TJpegResult DecodeJpegMemory(const unsigned char* data, std::size_t size) {
    if (size > std::numeric_limits<unsigned long>::max()) {
        return Failure(TJpegStatus::TooLarge, "The data is too large to be a picture");
    }
    TSource source;
    source.Data = data;
    source.Size = static_cast<unsigned long>(size);
    return Decode(source);
}

TJpegResult DecodeJpegFile(const std::string& path) {
    const std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        return Failure(TJpegStatus::CannotOpen, SystemReason(errno));
    }
    // Opening a directory for reading succeeds here; reading it is what fails.
    struct stat status {};
    if (fstat(fileno(file.get()), &status) != 0) {
        return Failure(TJpegStatus::CannotOpen, SystemReason(errno));
    }
    if (S_ISDIR(status.st_mode)) {
        return Failure(TJpegStatus::CannotOpen, SystemReason(EISDIR));
    }
    TSource source;
    source.File = file.get();
    return Decode(source);
}

} // namespace quintaro
