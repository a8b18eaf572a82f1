// SPDX-License-Identifier: MIT
// Decoded pictures on their way to the screen: taken over by a QImage in the layout a pixmap
// keeps, without a copy, and the program's resources decoded into such images.
#include "ui/pictures/screen_image.h"

#include "shared/small_pictures.h"

#include <gtest/gtest.h>

#include <QColor>

#include <cstdint>
#include <vector>

namespace {

using quintaro::TDecodedPicture;
using quintaro::test::SmallPicture;
using quintaro::ui::LoadScreenImage;
using quintaro::ui::ToScreenImage;

// Stops at the first size mismatch, so the loop below never reads Pixels out of range; pixels are
// compared in row-major order, index y * Width + x, so (2,1) in a 3-wide picture is entry 5.
void ExpectSamePixels(const QImage& image, const TDecodedPicture& picture) {
    ASSERT_EQ(image.width(), picture.Width);
    ASSERT_EQ(image.height(), picture.Height);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            EXPECT_EQ(image.pixel(x, y), picture.Pixels[std::size_t(y * picture.Width + x)])
                << "at " << x << "," << y;
        }
    }
}

TEST(ToScreenImage, TakesThePixelsOverWithoutACopy) {
    TDecodedPicture picture = SmallPicture();
    // The buffer's address is taken before the move, so that finding it again as the image's bits
    // shows the image took over the picture's buffer rather than copying it.
    const std::uint32_t* const pixels = picture.Pixels.data();
    const QImage image = ToScreenImage(std::move(picture));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(image.constBits()), pixels);
    // A fresh SmallPicture is the reference here, because the moved-from picture may be left
    // empty.
    ExpectSamePixels(image, SmallPicture());
}

TEST(ToScreenImage, CopiesOfTheImageOutliveThePicture) {
    QImage copy;
    {
        const QImage image = ToScreenImage(SmallPicture());
        // The copy shares the image's data; once the image and its temporary picture are gone, the
        // copy must still hold every pixel.
        copy = image;
    }
    ExpectSamePixels(copy, SmallPicture());
}

TEST(ToScreenImage, MalformedPicturesGiveANullImage) {
    // The cases are an empty picture, zero width, negative height, and a 3x2 picture with 5 or
    // with 7 pixels where exactly 6 are needed.
    const std::vector<TDecodedPicture> malformed = {
        {},
        {0, 2, {}},
        {3, -2, {}},
        {3, 2, std::vector<std::uint32_t>(5, 0xFF000000)},
        {3, 2, std::vector<std::uint32_t>(7, 0xFF000000)},
    };
    for (const TDecodedPicture& picture : malformed) {
        EXPECT_TRUE(ToScreenImage(picture).isNull())
            << picture.Width << "x" << picture.Height << ", " << picture.Pixels.size() << " pixels";
    }
}

TEST(LoadScreenImage, DecodesAResourcePicture) {
    const QImage image = LoadScreenImage(QStringLiteral(":/rgb_baseline.jpg"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(45, 31));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    // JPEG is lossy, so the colour is checked within a margin of pure red rather than exactly.
    const QColor topLeft = image.pixelColor(16, 8);
    EXPECT_GE(topLeft.red(), 247);
    EXPECT_LE(topLeft.green(), 8);
    EXPECT_LE(topLeft.blue(), 8);
}

TEST(LoadScreenImage, MissingOrUndecodableResourceGivesANullImage) {
    EXPECT_TRUE(LoadScreenImage(QStringLiteral(":/no_such_picture.jpg")).isNull());
    // A resource that exists but is not a JPEG fails the same way as a missing one.
    EXPECT_TRUE(LoadScreenImage(QStringLiteral(":/not_a_jpeg.jpg")).isNull());
}

} // namespace
