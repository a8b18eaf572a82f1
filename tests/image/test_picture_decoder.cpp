// SPDX-License-Identifier: MIT
#include "image/picture_decoder.h"

#include "allocation_probe.h"
#include "jpeg_bytes.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace quintaro {
namespace {

using test::DataPath;
using test::ReadBytes;
using test::ResourcePath;
using test::TBytes;

// Decodes a byte vector through the in-memory entry point. An empty vector passes its data()
// pointer, which may be null, with size zero.
TPictureResult DecodeBytes(const TBytes& bytes) {
    return DecodePictureMemory(bytes.data(), bytes.size());
}

// A pixel's red, green and blue, from its 0xffRRGGBB word.
std::array<int, 3> Channels(std::uint32_t pixel) {
    // The shift binds tighter than the mask, so each expression takes one byte; for example,
    // 0xFF3366CC gives red 0x33 = 51, green 0x66 = 102 and blue 0xCC = 204.
    return {int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF)};
}

// The top byte is the alpha; only 0xFF counts as opaque.
bool IsOpaque(std::uint32_t pixel) {
    return pixel >> 24 == 0xFF;
}

// Grey means all three channels are exactly equal, with no tolerance, so a tint of one level in
// any pixel fails.
bool IsGrey(std::uint32_t pixel) {
    const std::array<int, 3> rgb = Channels(pixel);
    return rgb[0] == rgb[1] && rgb[1] == rgb[2];
}

// --- Good pictures -------------------------------------------------------------------------------

// Every fixture is 45 x 31 pixels in four flat quadrants (see make-fixtures); these points lie in
// the middle of each, and the last one is the picture's last pixel.
constexpr int kFixtureWidth = 45;
constexpr int kFixtureHeight = 31;
struct TPoint {
    int X;
    int Y;
};
// The fifth point is read to catch a decoder that fills every row and column but the final one;
// its expected colour repeats the bottom-right quadrant's.
constexpr std::array<TPoint, 5> kSamplePoints = {{{16, 8}, {38, 8}, {16, 23}, {38, 23}, {44, 30}}};

using TColour = std::array<int, 3>;
// One expected colour per sample point, in the order of kSamplePoints: red, green, blue, white,
// and white again for the last pixel, which lies in the white quadrant.
constexpr std::array<TColour, 5> kColourQuadrants = {
    {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {255, 255, 255}}};
// Grey levels per point, in the same order; each level is written three times because a grey
// picture must come out with equal channels.
constexpr std::array<TColour, 5> kGreyQuadrants = {
    {{0, 0, 0}, {80, 80, 80}, {170, 170, 170}, {255, 255, 255}, {255, 255, 255}}};

// One fixture file: what it must decode to, and the header markers that show it really uses its
// coding mode.
struct TGoodCase {
    const char* File;
    bool Grey; // every pixel comes out with red, green and blue equal
    std::array<TColour, 5> Expected;
    std::vector<unsigned char> Markers; // header markers that prove the file is of its kind
};

// In JPEG, 0xC0 and 0xC2 are the baseline and progressive frame markers and 0xDD defines a restart
// interval. cmyk.jpg must also carry an 0xEE segment.
const TGoodCase kGoodCases[] = {
    {"grey_baseline.jpg", true, kGreyQuadrants, {0xC0}},
    {"grey_progressive.jpg", true, kGreyQuadrants, {0xC2}},
    {"rgb_baseline.jpg", false, kColourQuadrants, {0xC0}},
    {"rgb_progressive.jpg", false, kColourQuadrants, {0xC2}},
    {"rgb_restart.jpg", false, kColourQuadrants, {0xC0, 0xDD}},
    {"rgb_444_progressive_restart.jpg", false, kColourQuadrants, {0xC2, 0xDD}},
    {"cmyk.jpg", false, kColourQuadrants, {0xC0, 0xEE}},
};

// Turns a file name into a test name gtest accepts: the part before the first dot, with every
// character that is not a letter or digit replaced by '_'. For example,
// "rgb_444_progressive_restart.jpg" gives "rgb_444_progressive_restart".
std::string CaseName(const std::string& file) {
    std::string name = file.substr(0, file.find('.'));
    for (char& c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            c = '_';
        }
    }
    return name;
}

// Lets gtest print a case by its file name in failure messages instead of dumping the struct's
// bytes.
void PrintTo(const TGoodCase& c, std::ostream* out) {
    *out << c.File;
}

class GoodPicture : public ::testing::TestWithParam<TGoodCase> {};

// Guards the fixtures themselves: a file regenerated without, say, its restart marker would still
// pass the decoding tests while no longer covering that mode.
TEST_P(GoodPicture, FixtureIsOfItsKind) {
    const TBytes bytes = ReadBytes(DataPath(GetParam().File));
    for (const unsigned char marker : GetParam().Markers) {
        EXPECT_TRUE(test::FindHeaderSegment(bytes, marker).has_value())
            << "no marker 0x" << std::hex << int(marker);
    }
}

// Only sample points are compared, each within 8 levels, because JPEG coding does not keep flat
// colours exact.
TEST_P(GoodPicture, DecodesWithItsSizeAndColours) {
    const TPictureResult result = DecodePictureFile(DataPath(GetParam().File));
    ASSERT_TRUE(result.Ok()) << result.Reason;
    EXPECT_TRUE(result.Reason.empty());
    const TDecodedPicture& picture = result.Picture;
    EXPECT_EQ(picture.Width, kFixtureWidth);
    EXPECT_EQ(picture.Height, kFixtureHeight);
    ASSERT_EQ(picture.Pixels.size(), std::size_t(kFixtureWidth * kFixtureHeight));
    for (std::size_t i = 0; i < kSamplePoints.size(); ++i) {
        const TPoint point = kSamplePoints[i];
        // Pixels are stored row by row, so (x, y) is at y × width + x; for example, (16, 23) is at
        // 23 × 45 + 16 = 1051.
        const std::array<int, 3> rgb = Channels(picture.Pixels[point.Y * kFixtureWidth + point.X]);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(rgb[c], GetParam().Expected[i][c], 8)
                << "at " << point.X << "," << point.Y << " channel " << c;
        }
    }
}

// The words go to the screen as they are: the top byte must say opaque, and a grey picture must
// not pick up a tint on the way.
TEST_P(GoodPicture, EveryPixelIsOpaqueAndGreyStaysGrey) {
    const TPictureResult result = DecodePictureFile(DataPath(GetParam().File));
    ASSERT_TRUE(result.Ok()) << result.Reason;
    const std::vector<std::uint32_t>& pixels = result.Picture.Pixels;
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), IsOpaque));
    if (GetParam().Grey) {
        EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), IsGrey));
    } else {
        // A colour fixture must not come out entirely grey, which catches a colour picture decoded
        // as grey.
        EXPECT_FALSE(std::all_of(pixels.begin(), pixels.end(), IsGrey));
    }
}

// The two paths must agree word for word, not within a tolerance. Only the memory result is
// checked for success, so a failed file decode shows up as a pixel mismatch.
TEST_P(GoodPicture, MemoryAndFileGiveTheSamePixels) {
    const std::string path = DataPath(GetParam().File);
    const TPictureResult fromFile = DecodePictureFile(path);
    const TPictureResult fromMemory = DecodeBytes(ReadBytes(path));
    ASSERT_TRUE(fromMemory.Ok()) << fromMemory.Reason;
    EXPECT_EQ(fromMemory.Picture.Pixels, fromFile.Picture.Pixels);
}

// The last argument names each instance after its file, through CaseName.
INSTANTIATE_TEST_SUITE_P(Fixtures, GoodPicture, ::testing::ValuesIn(kGoodCases),
                         [](const auto& testCase) { return CaseName(testCase.param.File); });

// --- The program's own pictures ------------------------------------------------------------------

struct TResourceCase {
    const char* File;
    int Width;
    int Height;
};

void PrintTo(const TResourceCase& c, std::ostream* out) {
    *out << c.File;
}

class ProgramPicture : public ::testing::TestWithParam<TResourceCase> {};

// Checks the program's bundled pictures in the resource directory, not the test data; only their
// sizes are fixed here.
TEST_P(ProgramPicture, IsAPictureOfItsSize) {
    const TPictureResult result = DecodePictureFile(ResourcePath(GetParam().File));
    ASSERT_TRUE(result.Ok()) << result.Reason;
    EXPECT_EQ(result.Picture.Width, GetParam().Width);
    EXPECT_EQ(result.Picture.Height, GetParam().Height);
    EXPECT_EQ(result.Picture.Pixels.size(), std::size_t(GetParam().Width * GetParam().Height));
}

// banner.jpg and bnr.jpg are both 160 by 600, which the banner comparison below relies on to pair
// pixels by index.
INSTANTIATE_TEST_SUITE_P(Resources, ProgramPicture,
                         ::testing::Values(TResourceCase{"background.jpg", 1000, 626},
                                           TResourceCase{"banner.jpg", 160, 600},
                                           TResourceCase{"advisor.jpg", 95, 79},
                                           TResourceCase{"bnr.jpg", 160, 600}),
                         [](const auto& testCase) { return CaseName(testCase.param.File); });

// Every channel of every pixel must be at least 250, which leaves room for coding noise around
// white. ASSERT stops at the first failing sample instead of reporting thousands.
TEST(ProgramPictures, AdvisorPlaceholderIsPlainWhite) {
    const TPictureResult result = DecodePictureFile(ResourcePath("advisor.jpg"));
    ASSERT_TRUE(result.Ok()) << result.Reason;
    for (const std::uint32_t pixel : result.Picture.Pixels) {
        for (const int sample : Channels(pixel)) {
            ASSERT_GE(sample, 250);
        }
    }
}

// The difference is the sum of absolute channel differences; dividing by three times the pixel
// count gives the mean difference per channel, which must exceed 20 levels.
TEST(ProgramPictures, BannerFileDiffersFromTheBuiltInBanner) {
    const TPictureResult builtIn = DecodePictureFile(ResourcePath("banner.jpg"));
    const TPictureResult file = DecodePictureFile(ResourcePath("bnr.jpg"));
    ASSERT_TRUE(builtIn.Ok() && file.Ok());
    ASSERT_EQ(builtIn.Picture.Pixels.size(), file.Picture.Pixels.size());
    long long difference = 0;
    for (std::size_t i = 0; i < file.Picture.Pixels.size(); ++i) {
        const std::array<int, 3> a = Channels(builtIn.Picture.Pixels[i]);
        const std::array<int, 3> b = Channels(file.Picture.Pixels[i]);
        for (int c = 0; c < 3; ++c) {
            difference += std::abs(a[c] - b[c]);
        }
    }
    // Integer division truncates: a total of 6,000,000 over 3 × 96,000 = 288,000 samples gives 20,
    // which fails, so the mean must reach 21 after truncation.
    EXPECT_GT(difference / static_cast<long long>(3 * file.Picture.Pixels.size()), 20);
}

// --- Damaged and hostile data --------------------------------------------------------------------

struct TBadData {
    const char* Name;
    TBytes Bytes;
};

// HeaderWithoutScan keeps everything before the first 0xDA scan marker, so the fixture must have
// one for the dereference. ProgressiveWithoutLastScan drops the last 40 bytes, end marker
// included. ZeroWidth keeps the coded data but declares a width of zero.
std::vector<TBadData> BadDataCases() {
    const TBytes baseline = ReadBytes(DataPath("rgb_baseline.jpg"));
    const TBytes progressive = ReadBytes(DataPath("rgb_progressive.jpg"));
    const TBytes text = ReadBytes(DataPath("not_a_jpeg.jpg"));
    return {
        {"Empty", {}},
        {"StartMarkerOnly", {0xFF, 0xD8}},
        {"Text", text},
        {"HeaderWithoutScan", test::FirstBytes(baseline, *test::FindHeaderSegment(baseline, 0xDA))},
        {"BaselineCutInHalf", test::FirstBytes(baseline, baseline.size() / 2)},
        {"BaselineWithoutEndMarker", test::FirstBytes(baseline, baseline.size() - 2)},
        {"ProgressiveCutInHalf", test::FirstBytes(progressive, progressive.size() / 2)},
        {"ProgressiveWithoutLastScan", test::FirstBytes(progressive, progressive.size() - 40)},
        {"ZeroWidth", test::WithDeclaredSize(baseline, 0, 31)},
    };
}

void PrintTo(const TBadData& c, std::ostream* out) {
    *out << c.Name;
}

class BadData : public ::testing::TestWithParam<TBadData> {};

// Every bad case must fail the same way, as CannotDecode with a reason and no pixels, so nothing
// half-decoded reaches the caller.
TEST_P(BadData, IsRefusedWithTheLibrarysReason) {
    const TPictureResult result = DecodeBytes(GetParam().Bytes);
    EXPECT_EQ(result.Status, TPictureStatus::CannotDecode);
    EXPECT_FALSE(result.Reason.empty());
    EXPECT_TRUE(result.Picture.Pixels.empty());
}

TEST_P(BadData, IsRefusedFromAFileToo) {
    // Each temporary file is named after its case so that instances do not share a file; the file
    // is removed once decoding has read it.
    const std::string path = ::testing::TempDir() + "quintaro_bad_" + GetParam().Name + ".jpg";
    test::WriteBytes(path, GetParam().Bytes);
    const TPictureResult result = DecodePictureFile(path);
    std::filesystem::remove(path);
    EXPECT_EQ(result.Status, TPictureStatus::CannotDecode);
    EXPECT_FALSE(result.Reason.empty());
}

// BadDataCases runs when the suite is instantiated and reads the fixtures then, so the data files
// must exist before any test starts.
INSTANTIATE_TEST_SUITE_P(Hostile, BadData, ::testing::ValuesIn(BadDataCases()),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

// The reason must be specific: a text file gets the foreign-data sentence, and a baseline file cut
// in half gets a reason containing "end".
TEST(BadDataReason, NamesWhatIsWrong) {
    EXPECT_NE(DecodeBytes(ReadBytes(DataPath("not_a_jpeg.jpg"))).Reason.find("Not a picture"),
              std::string::npos);
    const TBytes baseline = ReadBytes(DataPath("rgb_baseline.jpg"));
    EXPECT_NE(DecodeBytes(test::FirstBytes(baseline, baseline.size() / 2)).Reason.find("end"),
              std::string::npos);
}

// --- Data of no format the program reads ---------------------------------------------------------

struct TForeignData {
    const char* Name;
    TBytes Bytes;
    const char* Opening; // how the reason names the first bytes
};

// Each opening lists at most the first four bytes in upper-case hex; seven bytes of text still
// show only four. The empty case has its own wording. The swapped case does not open with 0xFF
// 0xD8, so it is judged foreign.
const TForeignData kForeignData[] = {
    {"Empty", {}, "it is empty"},
    {"OneByte", {0xFF}, "it starts with 0xFF"},
    {"Text", {'T', 'h', 'i', 's', ' ', 'i', 's'}, "it starts with 0x54 0x68 0x69 0x73"},
    {"Png",
     {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0},
     "it starts with 0x89 0x50 0x4E 0x47"},
    {"Gif", {'G', 'I', 'F', '8', '9', 'a'}, "it starts with 0x47 0x49 0x46 0x38"},
    {"JpegMarkerSwapped", {0xD8, 0xFF, 0xE0, 0x00}, "it starts with 0xD8 0xFF 0xE0 0x00"},
};

void PrintTo(const TForeignData& c, std::ostream* out) {
    *out << c.Name;
}

// The whole reason is compared exactly: a fixed sentence naming JPEG as the format shown, followed
// by the case's opening.
void ExpectNotAPicture(const TPictureResult& result, const TForeignData& data) {
    EXPECT_EQ(result.Status, TPictureStatus::CannotDecode);
    EXPECT_EQ(result.Reason,
              std::string("Not a picture this program can show (it shows JPEG pictures): ") +
                  data.Opening);
    EXPECT_TRUE(result.Picture.Pixels.empty());
}

class ForeignData : public ::testing::TestWithParam<TForeignData> {};

TEST_P(ForeignData, IsRefusedAsNoPictureItCanShow) {
    ExpectNotAPicture(DecodeBytes(GetParam().Bytes), GetParam());
}

// The file has no .jpg suffix, yet it must get the same reason as the bytes in memory, so the name
// plays no part in the verdict.
TEST_P(ForeignData, IsRefusedFromAFileToo) {
    const std::string path = ::testing::TempDir() + "quintaro_foreign_" + GetParam().Name;
    test::WriteBytes(path, GetParam().Bytes);
    const TPictureResult result = DecodePictureFile(path);
    std::filesystem::remove(path);
    ExpectNotAPicture(result, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Formats, ForeignData, ::testing::ValuesIn(kForeignData),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

// Whatever opens with the start-of-image marker is the JPEG decoder's to judge, however damaged:
// its refusal carries the library's own reason.
TEST(Dispatch, DataThatOpensAsJpegGoesToTheJpegDecoder) {
    // Opens with 0xFF 0xD8 but nothing valid follows. The reason must not be the foreign-data
    // sentence, which shows that those two bytes alone send data to the JPEG decoder.
    const TBytes bytes = {0xFF, 0xD8, 'n', 'o', 't', ' ', 'a', ' ', 'J', 'P', 'E', 'G'};
    const TPictureResult result = DecodeBytes(bytes);
    EXPECT_EQ(result.Status, TPictureStatus::CannotDecode);
    EXPECT_EQ(result.Reason.find("Not a picture"), std::string::npos) << result.Reason;
    EXPECT_FALSE(result.Reason.empty());
}

// A null pointer with size zero must be refused like empty data, with a reason.
TEST(BadDataReason, NullPointerIsEmptyData) {
    const TPictureResult result = DecodePictureMemory(nullptr, 0);
    EXPECT_EQ(result.Status, TPictureStatus::CannotDecode);
    EXPECT_FALSE(result.Reason.empty());
}

// --- Declared sizes beyond the cap ---------------------------------------------------------------

struct TDeclaredSize {
    unsigned Width;
    unsigned Height;
};

void PrintTo(const TDeclaredSize& size, std::ostream* out) {
    *out << size.Width << " x " << size.Height;
}

class OversizedHeader : public ::testing::TestWithParam<TDeclaredSize> {};

// The size lives only in the header. The allocation record is cleared just before decoding, and no
// single allocation may reach 1 MiB, so the size must be refused before any pixel buffer exists.
// The reason must also contain the declared width.
TEST_P(OversizedHeader, IsRefusedBeforeTakingPixelMemory) {
    const TBytes bytes = test::WithDeclaredSize(ReadBytes(DataPath("rgb_baseline.jpg")),
                                                GetParam().Width, GetParam().Height);
    test::ForgetAllocations();
    const TPictureResult result = DecodeBytes(bytes);
    // 1 << 20 bytes is 1 MiB; 60000 by 60000 would be 3.6 billion pixels.
    EXPECT_LT(test::LargestAllocationSinceForget(), std::size_t{1} << 20);
    EXPECT_EQ(result.Status, TPictureStatus::TooLarge);
    EXPECT_NE(result.Reason.find(std::to_string(GetParam().Width)), std::string::npos)
        << result.Reason;
    EXPECT_TRUE(result.Picture.Pixels.empty());
}

// Both sides huge; either side one past kMaxPictureSide with the other side 1; and two allowed
// sides whose product exceeds kMaxPicturePixels. WithDeclaredSize writes each side in two bytes,
// so every side here must be at most 65535.
INSTANTIATE_TEST_SUITE_P(
    Sizes, OversizedHeader,
    ::testing::Values(TDeclaredSize{60000, 60000}, TDeclaredSize{kMaxPictureSide + 1, 1},
                      TDeclaredSize{1, kMaxPictureSide + 1}, TDeclaredSize{8000, 5001}),
    [](const auto& testCase) {
        return std::to_string(testCase.param.Width) + "x" + std::to_string(testCase.param.Height);
    });

// Checked at compile time, so a change to either cap that would let the last case be refused for
// another reason breaks the build; 8000 × 5001 = 40,008,000 pixels.
static_assert(8000ull * 5001 > kMaxPicturePixels && 8000 <= kMaxPictureSide &&
                  5001 <= kMaxPictureSide,
              "the last size must exceed only the pixel cap");

// --- Scans of a progressive picture --------------------------------------------------------------

TEST(ProgressiveScans, AFewRepeatedScansStillDecode) {
    // Three extra copies of the last scan go in before the end marker and must still decode, so
    // the limit on scans lies above the fixture's own count plus three.
    const TBytes bytes = test::WithLastScanRepeated(ReadBytes(DataPath("grey_progressive.jpg")), 3);
    const TPictureResult result = DecodeBytes(bytes);
    ASSERT_TRUE(result.Ok()) << result.Reason;
    EXPECT_EQ(result.Picture.Width, kFixtureWidth);
}

// 2000 extra scans must be refused with a reason that mentions scans, which bounds the work a
// small file can demand.
TEST(ProgressiveScans, ThousandsOfScansAreRefused) {
    const TBytes bytes =
        test::WithLastScanRepeated(ReadBytes(DataPath("grey_progressive.jpg")), 2000);
    const TPictureResult result = DecodeBytes(bytes);
    EXPECT_EQ(result.Status, TPictureStatus::CannotDecode);
    EXPECT_NE(result.Reason.find("scans"), std::string::npos) << result.Reason;
}

// --- Files that cannot be opened -----------------------------------------------------------------

void ExpectCannotOpen(const std::string& path, int error) {
    // The reason must be exactly strerror's text for the expected errno, so it matches each
    // platform's own wording.
    const TPictureResult result = DecodePictureFile(path);
    EXPECT_EQ(result.Status, TPictureStatus::CannotOpen);
    EXPECT_EQ(result.Reason, std::strerror(error));
    EXPECT_TRUE(result.Picture.Pixels.empty());
}

TEST(UnopenableFile, MissingFileGivesTheSystemsReason) {
    ExpectCannotOpen(DataPath("no_such_picture.jpg"), ENOENT);
}

// Opening the data directory itself must fail with EISDIR.
TEST(UnopenableFile, DirectoryGivesTheSystemsReason) {
    ExpectCannotOpen(QUINTARO_TEST_DATA_DIR, EISDIR);
}

#ifdef _WIN32
// Windows has no read permission to take away; a file another program holds open without sharing
// it is what cannot be read there.
TEST(UnopenableFile, UnreadableFileGivesTheSystemsReason) {
    // CreateFileA with share mode 0 holds the file exclusively, so the decoder's own open fails
    // and EACCES is expected. The handle is closed before removal because Windows does not delete
    // a file that is held open this way.
    const std::string path = ::testing::TempDir() + "quintaro_unreadable.jpg";
    test::WriteBytes(path, ReadBytes(DataPath("rgb_baseline.jpg")));
    const HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ExpectCannotOpen(path, EACCES);
    CloseHandle(held);
    std::filesystem::remove(path);
}
#else
TEST(UnopenableFile, UnreadableFileGivesTheSystemsReason) {
    const std::string path = ::testing::TempDir() + "quintaro_unreadable.jpg";
    test::WriteBytes(path, ReadBytes(DataPath("rgb_baseline.jpg")));
    ::chmod(path.c_str(), 0);
    // chmod 0 removes every permission, but a privileged user can still read the file, so access()
    // decides whether the expectation applies.
    const bool readable = ::access(path.c_str(), R_OK) == 0; // root reads everything
    if (!readable) {
        ExpectCannotOpen(path, EACCES);
    }
    std::filesystem::remove(path);
    // The skip comes after removal so the temporary file is deleted either way; GTEST_SKIP returns
    // from the test.
    if (readable) {
        GTEST_SKIP() << "this user can read a file without read permission";
    }
}
#endif

} // namespace
} // namespace quintaro
