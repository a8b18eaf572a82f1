// SPDX-License-Identifier: MIT
// The number board: which tile holds which number, where and in which colour,
// that a click on any tile enters exactly that number, and that the board on
// its own says a typed result as it says a click.
#include "form_fixture.h"
#include "keyboard.h"
#include "test_registry.h"

#include "shared/red_numbers.h"
#include "ui/board/board.h"
#include "ui/kit/table_keys.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <array>

using namespace quintaro;
using namespace quintaro::test;

namespace {

// Tile names as the board was designed, by number.
const std::array<int, 37> kTilePanel{2,  5,  4,  3,  8,  7,  6,  11, 10, 9,  16, 13, 12,
                                     17, 15, 14, 20, 19, 18, 23, 22, 21, 26, 25, 24, 29,
                                     28, 27, 32, 31, 30, 35, 34, 33, 38, 37, 36};

QString ExpectedTileName(int number) {
    return QStringLiteral("Panel%1").arg(kTilePanel[static_cast<std::size_t>(number)]);
}

QString HistoryEntry(int number) {
    if (number == 0) {
        return QStringLiteral("Zero ");
    }
    return QString::number(number) + (number == 1 ? QStringLiteral("  ") : QStringLiteral(" "));
}

} // namespace

class TFormBoardTest : public TStartedFormTest {
    Q_OBJECT

private slots:
    void tiles_data();
    void tiles();
    void eachTileEntersItsNumber();
    void aloneItSaysTypedResultsAsClicks();
};

void TFormBoardTest::tiles_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("handler");
    QTest::newRow("0") << 0 << QStringLiteral("Panel2") << QRect(2, 2, 72, 171) << Rgb(0x008000)
                       << QStringLiteral("clz");
    for (int column = 0; column < 12; ++column) {
        for (int rowFromTop = 0; rowFromTop < 3; ++rowFromTop) {
            const int number = 3 * column + 3 - rowFromTop;
            const QColor colour = kRedNumbers.count(number) != 0 ? Rgb(0xFF0000) : Rgb(0x000000);
            QTest::addRow("%d", number) << number << ExpectedTileName(number)
                                        << QRect(72 + 56 * column, 56 * rowFromTop, 57, 57)
                                        << colour << QStringLiteral("cl%1").arg(number);
        }
    }
}

void TFormBoardTest::tiles() {
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QColor, colour);
    QFETCH(QString, handler);
    const auto* tile = Form().findChild<QLabel*>(name);
    QVERIFY(tile != nullptr);
    QCOMPARE(tile->parentWidget()->objectName(), QStringLiteral("Panel1"));
    QCOMPARE(ClientGeometry(*tile), geometry);
    QCOMPARE(tile->text(), QString::number(number));
    QCOMPARE(tile->palette().color(QPalette::Window), colour);
    QCOMPARE(tile->palette().color(tile->foregroundRole()), Rgb(0xFFFF00));
    QCOMPARE(tile->property("handler").toString(), handler);
    QVERIFY(tile->isVisible());
}

void TFormBoardTest::eachTileEntersItsNumber() {
    const auto* history = Control<QStatusBar>(Form(), "StatusBar1");
    // Column by column, so that neighbours are told apart.
    for (int number = 0; number <= 36; ++number) {
        ClickTile(Form(), number);
        // Every entry ends with a space, so the one before it cannot run into it.
        const QString shown = history->currentMessage();
        const QString entry = HistoryEntry(number);
        QVERIFY2(shown == entry || shown.endsWith(u' ' + entry),
                 qPrintable(QStringLiteral("%1: \"%2\"").arg(number).arg(shown)));
    }
}

// In a bare window of its own: the board reads the keys typed there itself, and the one signal
// carries clicks and typed results alike; a number refused and a number dropped say nothing.
void TFormBoardTest::aloneItSaysTypedResultsAsClicks() {
    QWidget window;
    auto* board = new ui::TBoardPanel(new QWidget(&window));
    window.resize(800, 240);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    board->setFocus();
    const QSignalSpy clicked(board, &ui::TBoardPanel::clicked);
    Type(window, Joined({KeysFor(25), Digits("39")}));
    ClickTile(window, 3);
    Type(window, Digits("2"));
    QVERIFY(board->findChild<QWidget*>(QStringLiteral("TileMark"))->isVisible());
    board->DropPending();
    QVERIFY(!board->findChild<QWidget*>(QStringLiteral("TileMark"))->isVisible());
    QVERIFY(!board->Keys().Pending().has_value());
    Type(window, KeysFor(0));
    QList<int> numbers;
    for (const QList<QVariant>& arguments : clicked) {
        numbers << arguments.front().toInt();
    }
    QCOMPARE(numbers, QList<int>({25, 3, 0}));
}

QUINTARO_TEST_MAIN(TFormBoardTest)
#include "test_form_board.moc"
