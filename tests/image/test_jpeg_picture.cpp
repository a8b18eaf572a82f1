#include "ui/jpeg_picture.h"

#include <gtest/gtest.h>

#include <QColor>

#include <vector>

namespace {

using quintaro::TDecodedPicture;

// 3 x 2 pixels: an odd width, so every QImage row carries padding the packed rows do not.
TDecodedPicture GreyPicture() {
    return {3, 2, 1, {0, 10, 20, 30, 40, 250}};
}

TDecodedPicture ColourPicture() {
    return {3, 2, 3, {255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3, 40, 50, 60, 200, 210, 220}};
}

QColor PixelAt(const TDecodedPicture& picture, int x, int y) {
    const std::size_t at = std::size_t(y * picture.Width + x) * picture.Channels;
    if (picture.Channels == 1) {
        return QColor(picture.Pixels[at], picture.Pixels[at], picture.Pixels[at]);
    }
    return QColor(picture.Pixels[at], picture.Pixels[at + 1], picture.Pixels[at + 2]);
}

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
    const QColor topLeft = image.pixelColor(16, 8);
    EXPECT_GE(topLeft.red(), 247);
    EXPECT_LE(topLeft.green(), 8);
    EXPECT_LE(topLeft.blue(), 8);
}

TEST(LoadJpegResource, MissingOrUndecodableResourceGivesANullImage) {
    EXPECT_TRUE(LoadJpegResource(QStringLiteral(":/no_such_picture.jpg")).isNull());
    EXPECT_TRUE(LoadJpegResource(QStringLiteral(":/not_a_jpeg.jpg")).isNull());
}

} // namespace
