// SPDX-License-Identifier: MIT
// The window's stretched pictures: the background held only at the size it is shown, showing what
// a stretching label shows, and a picture that waits for its first paint, so that one replaced
// before anyone sees it is never decoded.
#include "test_registry.h"

#include "image/picture_decoder.h"
#include "ui/desktop/banner_file.h"
#include "ui/pictures/fitted_picture.h"
#include "ui/pictures/screen_image.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

using namespace quintaro;

namespace {

const QString kBackground = QStringLiteral(":/background.jpg");
const QString kBanner = QStringLiteral(":/banner.jpg");
const QSize kBannerSize{160, 600};
// The background's size as the window opens: its whole client area.
const QSize kOpeningSize{999, 547};
// The banner's control, where the shipped banner is shown.
const QSize kBannerShown{161, 497};

// The resource decoded and copied pixel by pixel into an image of its own: the plain road,
// beside the program's, which hands the decoder's rows to the image as they are.
QImage ReferenceImage(const QString& resourcePath) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    const TPictureResult result = DecodePictureMemory(
        reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size()));
    const TDecodedPicture& picture = result.Picture;
    QImage image(picture.Width, picture.Height, QImage::Format_RGB32);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            image.setPixel(x, y, picture.Pixels[std::size_t(y * picture.Width + x)]);
        }
    }
    return image;
}

// A label stretching its whole picture while it paints, as a desktop's stretched picture does.
void ShowPlainly(QLabel& label, const QString& resourcePath) {
    label.setScaledContents(true);
    label.setPixmap(QPixmap::fromImage(ReferenceImage(resourcePath)));
}

QImage Shown(QWidget& control) {
    return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TFittedPictureTest : public QObject {
    Q_OBJECT

private slots:
    void showsWhatAStretchingLabelShows_data();
    void showsWhatAStretchingLabelShows();
    void followsItsSize();
    void preparedStretchIsTheStretchItSpares_data();
    void preparedStretchIsTheStretchItSpares();
    void preparedStretchOnlyWhereMade_data();
    void preparedStretchOnlyWhereMade();
    void shippedBannerComesPrepared_data();
    void shippedBannerComesPrepared();
    void stretchedShowsWhatAStretchingLabelShows_data();
    void stretchedShowsWhatAStretchingLabelShows();
    void waitingPictureNeverReplacesOneSetBefore();
    void pendingPictureShownOnRequest();
};

void TFittedPictureTest::showsWhatAStretchingLabelShows_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("the window's client area") << QSize(999, 547);
    QTest::newRow("smaller") << QSize(321, 123);
    QTest::newRow("larger") << QSize(1200, 650);
}

void TFittedPictureTest::showsWhatAStretchingLabelShows() {
    QFETCH(QSize, size);
    QLabel label;
    ShowPlainly(label, kBackground);
    label.resize(size);
    ui::TFittedPicture fitted(nullptr, kBackground);
    fitted.resize(size);
    QVERIFY(fitted.hasScaledContents());
    QCOMPARE(Shown(fitted), Shown(label));
    // Held at the size it is shown, not at the picture's own 1000 x 626 beside a stretched copy.
    QCOMPARE(fitted.pixmap().size(), size);
}

void TFittedPictureTest::followsItsSize() {
    ui::TFittedPicture fitted(nullptr, kBackground);
    QVERIFY(fitted.pixmap().isNull()); // nothing is decoded before the control has a size
    fitted.resize(400, 300);
    fitted.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fitted));
    QCOMPARE(fitted.pixmap().size(), QSize(400, 300));
    fitted.resize(640, 200);
    QTRY_COMPARE(fitted.pixmap().size(), QSize(640, 200));
}

// The build's copies of the pictures the window opens with hold exactly the stretch the controls
// would make themselves: a copy made from another picture, by another stretch or in another byte
// order shows here, before any grab of the window. A cross build's copies come from the tool built
// for the build machine, so here the target's own decoder and toolkit check the build machine's.
void TFittedPictureTest::preparedStretchIsTheStretchItSpares_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::newRow("background") << kBackground << kOpeningSize;
    QTest::newRow("shipped banner") << QStringLiteral(":/stretched/bnr.jpg") << kBannerShown;
    QTest::newRow("advisor's picture") << QStringLiteral(":/advisor.jpg") << QSize(241, 145);
}

void TFittedPictureTest::preparedStretchIsTheStretchItSpares() {
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    const QImage prepared = ui::PreparedStretch(resource, size);
    QVERIFY(!prepared.isNull());
    QCOMPARE(prepared.format(), QImage::Format_RGB32);
    QCOMPARE(prepared, ui::StretchedImage(ui::LoadScreenImage(resource), size));
}

void TFittedPictureTest::preparedStretchOnlyWhereMade_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
    QTest::newRow("a pixel narrower") << kBackground << QSize(998, 547);
    QTest::newRow("a pixel lower") << kBackground << QSize(999, 546);
    QTest::newRow("the picture's own size") << kBackground << QSize(1000, 626);
    QTest::newRow("another picture") << kBanner << kOpeningSize;
    QTest::newRow("no size") << kBackground << QSize(0, 0);
    QTest::newRow("no picture") << QStringLiteral(":/missing.jpg") << kOpeningSize;
}

void TFittedPictureTest::preparedStretchOnlyWhereMade() {
    QFETCH(QString, resource);
    QFETCH(QSize, size);
    QVERIFY(ui::PreparedStretch(resource, size).isNull());
}

// The banner beside the program is taken ready stretched only when it is the shipped one, byte for
// byte, and shown at the size it was prepared for; any other file or size is decoded as before.
void TFittedPictureTest::shippedBannerComesPrepared_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QSize>("shownAt");
    QTest::addColumn<QSize>("pictureSize");
    QTest::newRow("shipped, at its control's size") << false << kBannerShown << kBannerShown;
    QTest::newRow("shipped, at scale 2") << false << kBannerShown * 2 << kBannerSize;
    QTest::newRow("shipped, no size given") << false << QSize() << kBannerSize;
    QTest::newRow("same length, one byte else") << true << kBannerShown << kBannerSize;
}

void TFittedPictureTest::shippedBannerComesPrepared() {
    QFETCH(bool, edited);
    QFETCH(QSize, shownAt);
    QFETCH(QSize, pictureSize);
    QFile shipped(QStringLiteral(QUINTARO_RESOURCE_DIR "/bnr.jpg"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    QByteArray bytes = shipped.readAll();
    if (edited) {
        bytes[14] = char(bytes[14] ^ 1); // the header's pixel density: the same picture decodes
    }
    const QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("bnr.jpg")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    const ui::TBannerLoad load = ui::LoadBannerFile(file.fileName(), shownAt);
    QCOMPARE(load.Status, ui::TBannerStatus::Loaded);
    QCOMPARE(load.Picture.size(), pictureSize);
    if (pictureSize == kBannerShown) {
        const ui::TBannerLoad decoded = ui::LoadBannerFile(file.fileName());
        QCOMPARE(load.Picture, ui::StretchedImage(decoded.Picture, kBannerShown));
    }
}

void TFittedPictureTest::stretchedShowsWhatAStretchingLabelShows_data() {
    QTest::addColumn<bool>("waiting");
    QTest::newRow("decoded at once") << false;
    QTest::newRow("decoded at its first paint") << true;
}

void TFittedPictureTest::stretchedShowsWhatAStretchingLabelShows() {
    QFETCH(bool, waiting);
    QLabel plain;
    ShowPlainly(plain, kBanner);
    plain.resize(161, 497);
    QLabel stretched;
    if (waiting) {
        ui::ShowStretchedWhenPainted(stretched, kBanner);
        QVERIFY(stretched.pixmap().isNull());
    } else {
        ui::ShowStretched(stretched, kBanner);
    }
    stretched.resize(161, 497);
    QVERIFY(stretched.hasScaledContents());
    // The very first paint already shows the picture.
    QCOMPARE(Shown(stretched), Shown(plain));
    QCOMPARE(stretched.pixmap().size(), kBannerSize);
}

void TFittedPictureTest::waitingPictureNeverReplacesOneSetBefore() {
    QLabel waiting;
    ui::ShowStretchedWhenPainted(waiting, kBanner);
    waiting.resize(161, 497);
    QPixmap other(95, 79);
    other.fill(Qt::blue);
    waiting.setPixmap(other);
    waiting.show();
    QVERIFY(QTest::qWaitForWindowExposed(&waiting));
    QCOMPARE(Shown(waiting).pixel(80, 250), QColor(Qt::blue).rgb());
    ui::ShowPendingPicture(waiting); // start-up asking for the built-in picture after all
    QCOMPARE(waiting.pixmap().size(), QSize(95, 79));
}

void TFittedPictureTest::pendingPictureShownOnRequest() {
    QLabel waiting;
    ui::ShowStretchedWhenPainted(waiting, kBanner);
    ui::ShowPendingPicture(waiting); // before any paint
    QCOMPARE(waiting.pixmap().size(), kBannerSize);
    ui::ShowPendingPicture(waiting); // asked again: still the one picture
    QCOMPARE(waiting.pixmap().size(), kBannerSize);
    QLabel nothingWaiting;
    ui::ShowPendingPicture(nothingWaiting);
    QVERIFY(nothingWaiting.pixmap().isNull());
}

QUINTARO_TEST_MAIN(TFittedPictureTest)
#include "test_fitted_picture.moc"
