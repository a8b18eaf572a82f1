// SPDX-License-Identifier: MIT
// What a screen reader finds on the window: the tiles as buttons named by
// number and colour whose press action plays the result, the indicator's
// advice in words, and names for the controls whose looks alone say what
// they are. Also the window's icon and the indicator's frame at every scale.
#include "form_fixture.h"
#include "test_registry.h"

#include "ui/desktop/program_icon.h"
#include "ui/kit/colours.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace quintaro;
using namespace quintaro::test;

namespace {

QAccessibleInterface& Accessible(QWidget& widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    if (accessible == nullptr) {
        qFatal("no accessible interface for %s", qPrintable(widget.objectName()));
    }
    return *accessible;
}

QAccessibleInterface& Accessible(const QWidget& form, const char* name) {
    return Accessible(*Control<QWidget>(form, name));
}

void Press(QAccessibleInterface& accessible) {
    QAccessibleActionInterface* actions = accessible.actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

// How many pixels of the frame's colour stand at one edge, walking inwards
// from the given pixel.
int LineWidth(const QImage& image, QPoint from, QPoint step) {
    int width = 0;
    for (QPoint at = from; image.rect().contains(at) && QColor(image.pixel(at)) == ui::kBlack;
         at += step) {
        ++width;
    }
    return width;
}

} // namespace

class TFormAccessTest : public TStartedFormTest {
    Q_OBJECT

private slots:
    void tileIsAButtonNamedByNumberAndColour_data();
    void tileIsAButtonNamedByNumberAndColour();
    void indicatorTellsItsAdvice_data();
    void indicatorTellsItsAdvice();
    void bannerTellsWhereItLeads();
    void controlsHaveNamesOfTheirOwn();
    void menuItemsReadWithoutTheirMarks();
    void windowCarriesTheProgramsIcon();
    void indicatorFrameIsEvenAtEveryScale_data();
    void indicatorFrameIsEvenAtEveryScale();

private:
    void Started() override { FPlayer = std::make_unique<TFormPlayer>(Form()); }

    std::unique_ptr<TFormPlayer> FPlayer;
};

void TFormAccessTest::tileIsAButtonNamedByNumberAndColour_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("zero") << 0 << QStringLiteral("0, зелёное");
    QTest::newRow("1") << 1 << QStringLiteral("1, красное");
    QTest::newRow("2") << 2 << QStringLiteral("2, чёрное");
    QTest::newRow("10") << 10 << QStringLiteral("10, чёрное");
    QTest::newRow("17") << 17 << QStringLiteral("17, чёрное");
    QTest::newRow("19") << 19 << QStringLiteral("19, красное");
    QTest::newRow("36") << 36 << QStringLiteral("36, красное");
}

// The press action takes the click's way: the result is recorded at the
// slider's threshold, and a half-typed number goes.
void TFormAccessTest::tileIsAButtonNamedByNumberAndColour() {
    QFETCH(int, number);
    QFETCH(QString, name);
    FPlayer->Play({8, 11});
    SetThreshold(Form(), 53);
    QAccessibleInterface& tile = Accessible(Tile(Form(), number));
    QCOMPARE(tile.role(), QAccessible::Button);
    QCOMPARE(tile.text(QAccessible::Name), name);
    CHECKED(Press(tile));
    FPlayer->Follow({number});
    CHECKED(ExpectShows(Form(), FPlayer->Engine().Readout()));
}

void TFormAccessTest::indicatorTellsItsAdvice_data() {
    QTest::addColumn<std::vector<int>>("results");
    QTest::addColumn<QString>("description");
    QTest::newRow("before any result") << std::vector<int>{} << QStringLiteral("Совета нет");
    QTest::newRow("none passes the threshold")
        << std::vector<int>{1, 2} << QStringLiteral("Совета нет");
    QTest::newRow("colour alone") << std::vector<int>{19, 21, 23}
                                  << QStringLiteral("Совет: чёрное");
    QTest::newRow("side alone") << std::vector<int>{1, 2, 3, 4}
                                << QStringLiteral("Совет: справа — 19-36");
    QTest::newRow("red, one ring, right")
        << std::vector<int>{2, 4, 6, 8}
        << QStringLiteral("Совет: красное, одно кольцо — ODD, справа — 19-36");
    QTest::newRow("black, two rings, left")
        << std::vector<int>{21, 23, 25, 27}
        << QStringLiteral("Совет: чёрное, два кольца — EVEN, слева — 1-18");
}

void TFormAccessTest::indicatorTellsItsAdvice() {
    QFETCH(std::vector<int>, results);
    QFETCH(QString, description);
    FPlayer->Play(results);
    QAccessibleInterface& indicator = Accessible(Form(), "Panel40");
    QCOMPARE(indicator.text(QAccessible::Name), QStringLiteral("Индикатор совета"));
    QCOMPARE(indicator.text(QAccessible::Description), description);
    // A reset leaves the indicator as it stands, and its words with it; the
    // next result is told again.
    FPlayer->Reset();
    QCOMPARE(indicator.text(QAccessible::Description), description);
    FPlayer->Enter(0);
    QCOMPARE(indicator.text(QAccessible::Description), QStringLiteral("Совета нет"));
}

void TFormAccessTest::bannerTellsWhereItLeads() {
    QAccessibleInterface& unlinked = Accessible(Form(), "Image2");
    QCOMPARE(unlinked.role(), QAccessible::Link);
    QCOMPARE(unlinked.text(QAccessible::Name), QStringLiteral("Баннер"));
    QCOMPARE(unlinked.text(QAccessible::Description), QStringLiteral("Никуда не ведёт"));

    TFormFixture fixture;
    fixture.PutGoodBanner();
    fixture.WriteFile(QStringLiteral("banner-link.txt"), "https://banner.example.org/page\n");
    const ui::TForm1& form = fixture.Start();
    QAccessibleInterface& banner = Accessible(form, "Image2");
    QCOMPARE(banner.text(QAccessible::Description),
             QStringLiteral("Ведёт на https://banner.example.org/page"));
    CHECKED(Press(banner));
    QCOMPARE(fixture.Opened, QList<QUrl>{QUrl(QStringLiteral("https://banner.example.org/page"))});
}

void TFormAccessTest::controlsHaveNamesOfTheirOwn() {
    FPlayer->Play({5, 17});
    QAccessibleInterface& board = Accessible(Form(), "Panel1");
    QCOMPARE(board.text(QAccessible::Name), QStringLiteral("Игровое поле"));
    // The board's tooltip, the keys, is its description.
    QCOMPARE(board.text(QAccessible::Description), Control<QWidget>(Form(), "Panel1")->toolTip());
    QCOMPARE(Accessible(Form(), "Memo9").text(QAccessible::Name), QStringLiteral("Проценты"));
    QVERIFY(Accessible(Form(), "Memo5").text(QAccessible::Name) !=
            Accessible(Form(), "Memo9").text(QAccessible::Name));
    QAccessibleInterface& history = Accessible(Form(), "StatusBar1");
    QCOMPARE(history.text(QAccessible::Name), QStringLiteral("Выпавшие числа"));
    QCOMPARE(history.text(QAccessible::Description), QStringLiteral("5 17 "));
}

void TFormAccessTest::menuItemsReadWithoutTheirMarks() {
    QAccessibleInterface& menu = Accessible(Form(), "MainMenu1");
    QStringList names;
    for (int i = 0; i < menu.childCount(); ++i) {
        names.append(menu.child(i)->text(QAccessible::Name));
    }
    QCOMPARE(names, QStringList({QStringLiteral("Помощь"), QStringLiteral("Выход")}));
}

namespace {

// An icon theme of one 32-pixel "quintaro" icon, made the desktop's theme while it lives: the
// window must not take it.
class TIconTheme {
public:
    TIconTheme() {
        QDir folder(FFolder.path());
        QVERIFY(folder.mkpath(QStringLiteral("decoy/32x32/apps")));
        QFile index(folder.filePath(QStringLiteral("decoy/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=decoy\nDirectories=32x32/apps\n\n"
                    "[32x32/apps]\nSize=32\nType=Fixed\n");
        index.close();
        QImage picture(32, 32, QImage::Format_ARGB32);
        picture.fill(Qt::magenta);
        QVERIFY(picture.save(folder.filePath(QStringLiteral("decoy/32x32/apps/quintaro.png"))));
        QIcon::setThemeSearchPaths({FFolder.path()});
        QIcon::setThemeName(QStringLiteral("decoy"));
    }
    ~TIconTheme() {
        QIcon::setThemeName(FName);
        QIcon::setThemeSearchPaths(FPaths);
    }
    TIconTheme(const TIconTheme&) = delete;
    TIconTheme& operator=(const TIconTheme&) = delete;

private:
    const QString FName = QIcon::themeName();
    const QStringList FPaths = QIcon::themeSearchPaths();
    QTemporaryDir FFolder;
};

} // namespace

// The built-in icon, in every size it is drawn in, even where the desktop's theme has an icon of
// the program's name.
void TFormAccessTest::windowCarriesTheProgramsIcon() {
    const QList<QSize> sizes{QSize(48, 48), QSize(64, 64), QSize(128, 128), QSize(256, 256)};
    const QIcon icon = ui::ProgramIcon();
    QCOMPARE(icon.availableSizes(), sizes);
    for (const QSize size : sizes) {
        // Pixel for pixel what an icon made from the file itself draws, the build's copy or not.
        QIcon fromFile;
        fromFile.addFile(QStringLiteral(":/icons/quintaro-%1.png").arg(size.width()), size);
        const QImage drawn = icon.pixmap(size).toImage();
        QCOMPARE(drawn.size(), size);
        QVERIFY2(drawn == fromFile.pixmap(size).toImage(),
                 qPrintable(QString::number(size.width())));
    }
    QCOMPARE(Form().windowIcon().availableSizes(), sizes);
    const TIconTheme theme;
    QVERIFY(QIcon::hasThemeIcon(QStringLiteral("quintaro")));
    TFormFixture fixture;
    CHECKED(fixture.PutGoodBanner());
    QCOMPARE(fixture.Start().windowIcon().availableSizes(), sizes);
}

void TFormAccessTest::indicatorFrameIsEvenAtEveryScale_data() {
    QTest::addColumn<int>("scale");
    for (const int scale : {1, 2, 3}) {
        QTest::addRow("scale %d", scale) << scale;
    }
}

// The frame drawn into a picture of the given device pixel ratio: as many
// device pixels wide on every side.
void TFormAccessTest::indicatorFrameIsEvenAtEveryScale() {
    QFETCH(int, scale);
    auto* indicator = Control<QLabel>(Form(), "Panel40");
    QImage image(indicator->size() * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(ui::kSilver);
    indicator->render(&image);
    const int middleX = image.width() / 2;
    const int middleY = image.height() / 2;
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    QCOMPARE(LineWidth(image, {0, middleY}, {1, 0}), scale);
    QCOMPARE(LineWidth(image, {right, middleY}, {-1, 0}), scale);
    QCOMPARE(LineWidth(image, {middleX, 0}, {0, 1}), scale);
    QCOMPARE(LineWidth(image, {middleX, bottom}, {0, -1}), scale);
}

QUINTARO_TEST_MAIN(TFormAccessTest)
#include "test_form_access.moc"
