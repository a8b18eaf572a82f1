// SPDX-License-Identifier: MIT
// The window on a screen scaled as Windows laptops are (125 %, 150 %): each picture drawn at the
// screen's own pixels from the build's copy made for that size or from the whole picture, never
// stretched up from a copy made for another scale. Run at every scale the build sets a screen to
// (see tests/windows/CMakeLists.txt); QUINTARO_SCREEN_SCALE names the scale the run set up, so that
// a screen left at 100 % by a setting that did not take fails here instead of passing unscaled.
#include "form_fixture.h"
#include "test_registry.h"

#include "ui/Unit1.h"
#include "ui/pictures/screen_image.h"

#include <QLabel>
#include <QPixmap>
#include <QTest>

using namespace quintaro;
using namespace quintaro::test;

namespace {

QImage Shown(QWidget& control) {
    return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TFormScalingTest : public QObject {
    Q_OBJECT

private slots:
    void screenHasTheScaleTheRunSetUp();
    void picturesDrawnFromTheirWholeSource_data();
    void picturesDrawnFromTheirWholeSource();
};

void TFormScalingTest::screenHasTheScaleTheRunSetUp() {
    const qreal asked =
        qEnvironmentVariable("QUINTARO_SCREEN_SCALE", QStringLiteral("1")).toDouble();
    TFormFixture fixture;
    CHECKED(fixture.PutGoodBanner());
    const ui::TForm1& form = fixture.Start();
    QCOMPARE(form.devicePixelRatio(), asked);
    // The client area keeps its size in the toolkit's pixels: the screen's pixels grow with the
    // scale.
    QCOMPARE(form.centralWidget()->size(), QSize(999, 547));
}

// What each picture control shows is what a label shows that stretches the whole decoded picture
// over the same control at the same scale: at 100 % through the build's copies, at any other scale
// from the picture itself. The banner is the shipped one, the file the build has a copy of.
void TFormScalingTest::picturesDrawnFromTheirWholeSource_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("picture");
    QTest::newRow("background") << QStringLiteral("Image1") << QStringLiteral(":/background.jpg");
    QTest::newRow("shipped banner")
        << QStringLiteral("Image2") << QStringLiteral(QUINTARO_RESOURCE_DIR "/bnr.jpg");
    QTest::newRow("advisor's picture")
        << QStringLiteral("Image3") << QStringLiteral(":/advisor.jpg");
}

void TFormScalingTest::picturesDrawnFromTheirWholeSource() {
    QFETCH(QString, control);
    QFETCH(QString, picture);
    TFormFixture fixture;
    CHECKED(fixture.CopyPicture(QStringLiteral("bnr.jpg"), QStringLiteral("bnr.jpg")));
    ui::TForm1& form = fixture.Start();
    QVERIFY(fixture.Errors.isEmpty());
    auto* shown = form.findChild<QLabel*>(control);
    QVERIFY(shown != nullptr);
    QLabel plain;
    plain.setScaledContents(true);
    plain.setPixmap(QPixmap::fromImage(ui::LoadScreenImage(picture)));
    plain.resize(shown->size());
    QVERIFY(!plain.pixmap().isNull());
    const QImage drawn = Shown(*shown);
    QCOMPARE(drawn.size(), shown->size() * form.devicePixelRatio());
    QCOMPARE(drawn, Shown(plain));
}

QUINTARO_TEST_MAIN(TFormScalingTest)
#include "test_form_scaling.moc"
