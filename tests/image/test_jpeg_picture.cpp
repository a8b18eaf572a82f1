/*
 * Tests the bridge from a decoded picture to Qt: ToQImage turns a one-channel or three-channel
 * TDecodedPicture into a QImage, and LoadJpegResource reads a JPEG from a Qt resource path. The
 * small fixtures from shared/small_pictures are compared pixel by pixel with the resulting image,
 * through PixelAt. Any picture whose sizes, channel count or buffer length do not fit must give a
 * null image instead of a wrong one. Missing or non-JPEG resources also give a null image.
 */
#include "ui/jpeg_picture.h"

#include "shared/small_pictures.h"

#include <gtest/gtest.h>

#include <QColor>

#include <vector>

namespace {

using quintaro::TDecodedPicture;

using quintaro::test::ColourPicture;
using quintaro::test::GreyPicture;

// Reads one pixel through the shared test helper and builds the QColor that QImage::pixelColor
// would return for it, so the two can be compared with ==.
QColor PixelAt(const TDecodedPicture& picture, int x, int y) {
    const quintaro::test::TPixel pixel = quintaro::test::PixelOf(picture, x, y);
    return QColor(pixel.Red, pixel.Green, pixel.Blue);
}

// Sizes are checked with ASSERT so a mismatch stops before the loop reads pixels outside either
// picture; every pixel is then compared exactly, with no tolerance.
void ExpectSamePixels(const QImage& image, const TDecodedPicture& picture) {
    ASSERT_EQ(image.width(), picture.Width);
    ASSERT_EQ(image.height(), picture.Height);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            EXPECT_EQ(image.pixelColor(x, y), PixelAt(picture, x, y)) << "at " << x << "," << y;
        }
    }
}

TEST(ToQImage, GreyPictureBecomesGrayscale8) {
    const QImage image = ToQImage(GreyPicture());
    EXPECT_EQ(image.format(), QImage::Format_Grayscale8);
    ExpectSamePixels(image, GreyPicture());
}

TEST(ToQImage, ColourPictureBecomesRgb888) {
    const QImage image = ToQImage(ColourPicture());
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    ExpectSamePixels(image, ColourPicture());
}

// Overwriting every byte of the picture before it goes out of scope shows that the image keeps its
// own pixels and does not point into the picture's buffer.
TEST(ToQImage, ImageOutlivesThePicture) {
    QImage image;
    {
        TDecodedPicture picture = ColourPicture();
        image = ToQImage(picture);
        picture.Pixels.assign(picture.Pixels.size(), 7);
    }
    ExpectSamePixels(image, ColourPicture());
}

TEST(ToQImage, MalformedPicturesGiveANullImage) {
    // Cases in order: all empty, zero width, negative height, two channels, four channels (both
    // with a buffer of exactly width × height × channels), three channels with 17 bytes where 3 ×
    // 2 × 3 = 18 are needed, and one channel with 7 bytes where 6 are needed.
    const std::vector<TDecodedPicture> malformed = {
        {},
        {0, 2, 1, {}},
        {3, -2, 1, {}},
        {3, 2, 2, std::vector<unsigned char>(12)},
        {3, 2, 4, std::vector<unsigned char>(24)},
        {3, 2, 3, std::vector<unsigned char>(17)},
        {3, 2, 1, std::vector<unsigned char>(7)},
    };
    for (const TDecodedPicture& picture : malformed) {
        EXPECT_TRUE(ToQImage(picture).isNull())
            << picture.Width << "x" << picture.Height << "x" << picture.Channels << ", "
            << picture.Pixels.size() << " bytes";
    }
}

TEST(LoadJpegResource, DecodesAResourcePicture) {
    const QImage image = LoadJpegResource(QStringLiteral(":/rgb_baseline.jpg"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(45, 31));
    EXPECT_EQ(image.format(), QImage::Format_RGB888);
    // Point (16, 8) lies in the red quadrant; the bounds allow a few levels of drift from lossy
    // coding.
    const QColor topLeft = image.pixelColor(16, 8);
    EXPECT_GE(topLeft.red(), 247);
    EXPECT_LE(topLeft.green(), 8);
    EXPECT_LE(topLeft.blue(), 8);
}

// A path absent from the resources and a resource that is not a JPEG both give a null image, so a
// caller cannot tell them apart from the result alone.
TEST(LoadJpegResource, MissingOrUndecodableResourceGivesANullImage) {
    EXPECT_TRUE(LoadJpegResource(QStringLiteral(":/no_such_picture.jpg")).isNull());
    EXPECT_TRUE(LoadJpegResource(QStringLiteral(":/not_a_jpeg.jpg")).isNull());
}

} // namespace
