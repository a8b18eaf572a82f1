// SPDX-License-Identifier: MIT
// The statistics window on the real main window: F2 and the slot open it
// without taking the focus, the table's keys typed in it reach the board, it
// follows every operation of the game while it is on screen and only then,
// Esc and its close box hide it and F2 brings it back where it was, and what
// a screen reader and the drawn wheel are given.
#include "form_fixture.h"
#include "keyboard.h"
#include "test_registry.h"

#include "game/table_figures.h"
#include "game/wheel_layout.h"
#include "ui/stats/figure_tables.h"
#include "ui/stats/numbers_board.h"
#include "ui/stats/statistics_window.h"
#include "ui/stats/wheel_view.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

using namespace quintaro;
using namespace quintaro::test;

namespace {

const QKeyCombination kF2{Qt::Key_F2};
const QKeyCombination kEscape{Qt::Key_Escape};
const QKeyCombination kRedoKey{Qt::ControlModifier, Qt::Key_Y};

ui::TStatisticsWindow* Statistics(const QWidget& form) {
    return Control<ui::TStatisticsWindow>(form, "StatisticsWindow");
}

QString PlainText(const QString& richText) {
    QTextDocument document;
    document.setHtml(richText);
    return document.toPlainText();
}

QString CellText(const QWidget& window, const char* table, int row, int column) {
    return Control<QTableWidget>(window, table)->item(row, column)->text();
}

// The numbers of the pockets the wheel is told to draw lit, or marked as
// the last result, in wheel order from zero.
std::vector<int> PocketsWhere(const ui::TWheelPicture& picture, bool ui::TWheelPocket::*flag) {
    std::vector<int> numbers;
    for (const ui::TWheelPocket& pocket : picture.Pockets) {
        if (pocket.*flag) {
            numbers.push_back(pocket.Number);
        }
    }
    return numbers;
}

std::vector<int> LitPockets(const ui::TWheelPicture& picture) {
    return PocketsWhere(picture, &ui::TWheelPocket::Lit);
}

std::vector<int> LastPockets(const ui::TWheelPicture& picture) {
    return PocketsWhere(picture, &ui::TWheelPocket::Last);
}

} // namespace

class TStatsWindowTest : public TStartedFormTest {
    Q_OBJECT

protected:
    void Started() override {
        Form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form()));
    }

    // Opens the window with F2 at the board; checks, so call it through CHECKED.
    void OpenByF2() {
        Press(Form(), kF2);
        QVERIFY(Statistics(Form()) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(Statistics(Form())));
        QTRY_COMPARE(QApplication::activeWindow(), &Form()); // the focus stays at the board
    }

    ui::TStatisticsWindow& Window() const { return *Statistics(Form()); }

    // Makes the statistics window the active one, its focus on the control.
    void FocusInWindow(QWidget& control) {
        Window().activateWindow();
        // Not qWaitForWindowActive: a tool window counts as active with its owner.
        QTRY_COMPARE(QApplication::activeWindow(), &Window());
        control.setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), &control);
    }

    // The window shows what the engine works out from the game's results.
    void ExpectFollows(const TSpinGame& engine) {
        const TTableFigures figures = ComputeTableFigures(engine.Results());
        for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
            QCOMPARE(Window().Board().Cell(number).Figures(),
                     figures.Numbers[static_cast<std::size_t>(number)]);
        }
        QCOMPARE(LastPockets(Window().Wheel().Picture()).size(), figures.LastResult ? 1U : 0U);
        QCOMPARE(CellText(Window(), "StatsDozens", 0, 0), QString::number(figures.Sets[0].Hits));
        QCOMPARE(CellText(Window(), "StatsRuns", 4, 0), QString::number(figures.Runs[4].Current));
    }

private slots:
    void madeOnFirstUseAndOpenedByF2WithoutTakingTheFocus();
    void openedByTheSlotAsTheContextMenuOpensIt();
    void belongsToTheMainWindow();
    void tableKeysTypedInItReachTheBoard_data();
    void tableKeysTypedInItReachTheBoard();
    void aKeyHeldInItEntersOnce();
    void itsControlsKeepTheirOwnKeys();
    void theGamesKeysWorkInIt();
    void followsEveryOperationOfTheGame();
    void emptyAfterAReset();
    void drawsNothingWhileHidden();
    void hiddenByEscOrCloseBoxAndBackWhereItWas_data();
    void hiddenByEscOrCloseBoxAndBackWhereItWas();
    void numberCellsAreNamedWithTheirFigures();
    void tablesAreAccessibleTablesWithHeaders();
    void wheelMarksTheLastResultAndLightsItsNeighbours_data();
    void wheelMarksTheLastResultAndLightsItsNeighbours();
    void wheelDrawsTheSectorsAsArcs();
    void resultsLineHoldsTheWholeGame();
    void tabWalksTheWindow();
    void legendCountsTheMarks();
    void marksNeverCoverTheFigures();
    void wheelTextNeverReadsUpsideDown();
};

void TStatsWindowTest::madeOnFirstUseAndOpenedByF2WithoutTakingTheFocus() {
    QVERIFY(Statistics(Form()) == nullptr); // start-up does not pay for it
    QWidget* const focus = Form().focusWidget();
    CHECKED(OpenByF2());
    QVERIFY(Window().isVisible());
    QCOMPARE(Window().windowTitle(), QString::fromUtf8("Подробная статистика"));
    QVERIFY(Window().testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(Form().focusWidget(), focus);
    // Typing goes on at the board.
    TFormPlayer player(Form(), TInput::Keys);
    player.Enter(17);
    QCOMPARE(Window().Board().Cell(17).Figures().Hits, 1);
}

void TStatsWindowTest::openedByTheSlotAsTheContextMenuOpensIt() {
    Form().ShowStatistics();
    QVERIFY(Statistics(Form()) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    QTRY_COMPARE(QApplication::activeWindow(), &Form());
    Form().ShowStatistics(); // once open, the same window stays
    QCOMPARE(Form().findChildren<ui::TStatisticsWindow*>().size(), 1);
}

void TStatsWindowTest::belongsToTheMainWindow() {
    CHECKED(OpenByF2());
    QCOMPARE(Window().parentWidget(), &Form());
    QVERIFY(Window().isWindow());
    QCOMPARE(QAccessible::queryAccessibleInterface(&Window())->role(), QAccessible::Window);
    // A window of its own, which the desktop keeps above neither: no tool
    // window, nothing on top, no transient parent.
    QCOMPARE(Window().windowType(), Qt::Window);
    QVERIFY(!Window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(Window().windowHandle()->transientParent(), nullptr);
    Form().close();
    QVERIFY(!Window().isVisible());
}

void TStatsWindowTest::tableKeysTypedInItReachTheBoard_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("a number's cell") << QStringLiteral("StatsNumber17");
    QTest::newRow("the wheel") << QStringLiteral("StatsWheel");
    QTest::newRow("a table of sets") << QStringLiteral("StatsSectors");
    QTest::newRow("the table of runs") << QStringLiteral("StatsRuns");
    QTest::newRow("the results") << QStringLiteral("StatsResults");
}

void TStatsWindowTest::tableKeysTypedInItReachTheBoard() {
    QFETCH(QString, control);
    CHECKED(OpenByF2());
    auto* focused = Window().findChild<QWidget*>(control);
    QVERIFY(focused != nullptr);
    CHECKED(FocusInWindow(*focused));
    TFormPlayer player(Form());
    Type(Window(), KeysFor(25));
    Type(Window(), Pad("2")); // a lone 2 waits for Enter ...
    Type(Window(), {QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)});
    Type(Window(), Digits("3"));
    Type(Window(), {kEscape}); // ... and Esc drops it as at the board, and hides the window
    player.Follow({25, 2});
    CHECKED(ExpectShows(Form(), player.Engine().Readout()));
    QVERIFY(!Window().isVisible());
    Press(Form(), KeysFor(7).front()); // nothing was left half-typed
    player.Follow({7});
    CHECKED(ExpectShows(Form(), player.Engine().Readout()));
}

// Its releases reach the board's keys as well as its presses: a key held down (the desktop
// pressing it again without a release, as some X servers do) enters once, and pressed again after
// its release it enters again.
void TStatsWindowTest::aKeyHeldInItEntersOnce() {
    CHECKED(OpenByF2());
    CHECKED(FocusInWindow(*Control<QTableWidget>(Window(), "StatsDozens")));
    TFormPlayer player(Form());
    const auto send = [this](QEvent::Type type, quint64 time) {
        QKeyEvent event(type, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        event.setTimestamp(time);
        QApplication::sendEvent(Window().focusWidget(), &event);
    };
    send(QEvent::KeyPress, 10);
    send(QEvent::KeyPress, 40);
    send(QEvent::KeyRelease, 60);
    send(QEvent::KeyPress, 200);
    send(QEvent::KeyRelease, 250);
    player.Follow({7, 7});
    CHECKED(ExpectShows(Form(), player.Engine().Readout()));
}

void TStatsWindowTest::itsControlsKeepTheirOwnKeys() {
    CHECKED(OpenByF2());
    auto* table = Control<QTableWidget>(Window(), "StatsDozens");
    CHECKED(FocusInWindow(*table));
    table->setCurrentCell(0, 0);
    Type(Window(), {QKeyCombination(Qt::Key_Right), QKeyCombination(Qt::Key_Down)});
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(table->currentColumn(), 1);
    QCOMPARE(Window().Board().Cell(0).Figures().Hits, 0); // nothing entered
}

void TStatsWindowTest::theGamesKeysWorkInIt() {
    TFormPlayer player(Form());
    player.Play({9, 14});
    CHECKED(OpenByF2());
    CHECKED(FocusInWindow(*Control<QTableWidget>(Window(), "StatsDozens")));
    Type(Window(), {kUndoKey});
    QCOMPARE(Window().Board().Cell(14).Figures().Hits, 0);
    QCOMPARE(Window().Board().Cell(9).Figures().Hits, 1);
    QGuiApplication::clipboard()->clear();
    Type(Window(), {QKeyCombination(Qt::ControlModifier, Qt::Key_C)});
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("9"));
}

void TStatsWindowTest::followsEveryOperationOfTheGame() {
    CHECKED(OpenByF2());
    QSignalSpy drawn(&Window(), &ui::TStatisticsWindow::drawn);
    TFormPlayer clicks(Form());
    clicks.Play({17, 0, 5});
    CHECKED(ExpectFollows(clicks.Engine()));
    TFormPlayer typed(Form(), TInput::Keys, clicks.Engine());
    typed.Enter(32);
    CHECKED(ExpectFollows(typed.Engine()));
    QCOMPARE(drawn.size(), 4); // once for each result
    Press(Form(), kUndoKey);
    CHECKED(ExpectFollows(clicks.Engine()));
    Press(Form(), kRedoKey);
    CHECKED(ExpectFollows(typed.Engine()));
    typed.Reset();
    CHECKED(ExpectFollows(typed.Engine()));
    QCOMPARE(drawn.size(), 7);
}

void TStatsWindowTest::emptyAfterAReset() {
    CHECKED(OpenByF2());
    TFormPlayer player(Form());
    player.Play({17, 0, 5, kReset});
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        QCOMPARE(Window().Board().Cell(number).Figures(), TNumberFigures{});
    }
    QVERIFY(LastPockets(Window().Wheel().Picture()).empty());
    QVERIFY(LitPockets(Window().Wheel().Picture()).empty());
    QCOMPARE(CellText(Window(), "StatsZero", 0, 3), QString::fromUtf8("не было"));
    QCOMPARE(Control<QLabel>(Window(), "StatsResults")->text(),
             QString::fromUtf8("Результатов ещё нет"));
}

void TStatsWindowTest::drawsNothingWhileHidden() {
    CHECKED(OpenByF2());
    QSignalSpy drawn(&Window(), &ui::TStatisticsWindow::drawn);
    Window().hide();
    TFormPlayer player(Form());
    player.Play({17, 5, kReset, 8});
    Press(Form(), kUndoKey);
    QCOMPARE(drawn.size(), 0);
    CHECKED(OpenByF2()); // drawn once, on show, with the game as it stands now
    QCOMPARE(drawn.size(), 1);
    CHECKED(ExpectFollows(player.States()[player.States().size() - 2]));
}

void TStatsWindowTest::hiddenByEscOrCloseBoxAndBackWhereItWas_data() {
    QTest::addColumn<bool>("byEsc");
    QTest::newRow("Esc") << true;
    QTest::newRow("close box") << false;
}

void TStatsWindowTest::hiddenByEscOrCloseBoxAndBackWhereItWas() {
    QFETCH(bool, byEsc);
    CHECKED(OpenByF2());
    const QPoint movedTo(150, 120);
    Window().move(movedTo);
    QCoreApplication::processEvents();
    if (byEsc) {
        CHECKED(FocusInWindow(*Control<QTableWidget>(Window(), "StatsRuns")));
        Type(Window(), {kEscape});
    } else {
        QVERIFY(Window().close());
    }
    QVERIFY(!Window().isVisible());
    Form().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &Form());
    CHECKED(OpenByF2());
    QCOMPARE(Window().pos(), movedTo);
}

void TStatsWindowTest::numberCellsAreNamedWithTheirFigures() {
    CHECKED(OpenByF2());
    TFormPlayer player(Form());
    player.Play({17, 5, 17, 8, 8, 8});
    struct TCase {
        int Number;
        const char* Name;
    };
    const TCase cases[] = {
        {17, "17, чёрное: 2 раза, 3 спина назад, чаще всего"},
        {8, "8, чёрное: 3 раза, только что, чаще всего"},
        {5, "5, красное: 1 раз, 4 спина назад, чаще всего"},
        // 34 numbers never seen: none stands apart, so none is marked.
        {0, "0, зелёное: не было"},
        {36, "36, красное: не было"},
    };
    for (const TCase& expected : cases) {
        QCOMPARE(Window().Board().Cell(expected.Number).accessibleName(),
                 QString::fromUtf8(expected.Name));
    }
}

void TStatsWindowTest::tablesAreAccessibleTablesWithHeaders() {
    CHECKED(OpenByF2());
    TFormPlayer player(Form());
    player.Play({17, 5, 17});
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(Control<QTableWidget>(Window(), "StatsDozens"));
    QVERIFY(table != nullptr);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(table->text(QAccessible::Name), QString::fromUtf8("Дюжины"));
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    struct TCase {
        int Row;
        int Column;
        const char* Text;
        const char* Header;
    };
    const TCase cases[] = {
        {1, 0, "2", "Выпадений"},
        {1, 1, "66_%", "Доля"}, // "_" for the no-break space
        {1, 2, "32,4_%", "Норма"},
        {1, 3, "только что", "Последний раз"},
        {0, 3, "1 спин назад", "Последний раз"},
        {2, 4, "3 спина", "Дольше всего не было"},
    };
    for (const TCase& expected : cases) {
        QAccessibleInterface* cell = cells->cellAt(expected.Row, expected.Column);
        QVERIFY(cell != nullptr);
        QCOMPARE(cell->text(QAccessible::Name),
                 QString::fromUtf8(expected.Text).replace(u'_', QChar(0x00A0)));
        // The header cells are the table's own: nothing to delete here.
        const QList<QAccessibleInterface*> headers =
            cell->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        const QString header = headers.front()->text(QAccessible::Name);
        // Long captions stand on two lines; a reader says them as one.
        QCOMPARE(header.simplified(), QString::fromUtf8(expected.Header));
    }
    QCOMPARE(CellText(Window(), "StatsRuns", 3, 0), QStringLiteral("3")); // ODD, the whole game
    QCOMPARE(CellText(Window(), "StatsRuns", 0, 1), QStringLiteral("1")); // red's longest
}

void TStatsWindowTest::wheelMarksTheLastResultAndLightsItsNeighbours_data() {
    QTest::addColumn<std::vector<int>>("game");
    QTest::addColumn<std::vector<int>>("lit"); // in wheel order from zero
    QTest::newRow("17") << std::vector<int>{5, 17} << std::vector<int>{2, 25, 34, 6};
    QTest::newRow("zero, across the wheel's start")
        << std::vector<int>{0} << std::vector<int>{32, 15, 3, 26};
    QTest::newRow("26, across it the other way")
        << std::vector<int>{26} << std::vector<int>{0, 32, 35, 3};
}

void TStatsWindowTest::wheelMarksTheLastResultAndLightsItsNeighbours() {
    QFETCH(std::vector<int>, game);
    QFETCH(std::vector<int>, lit);
    CHECKED(OpenByF2());
    TFormPlayer player(Form());
    player.Play(game);
    const ui::TWheelPicture& picture = Window().Wheel().Picture();
    QCOMPARE(LastPockets(picture), std::vector<int>{game.back()});
    QCOMPARE(LitPockets(picture), lit);
    QCOMPARE(picture.MostHits, 1);
    QAccessibleInterface* wheel =
        QAccessible::queryAccessibleInterface(const_cast<ui::TWheelView*>(&Window().Wheel()));
    QCOMPARE(wheel->role(), QAccessible::Graphic);
    QCOMPARE(wheel->text(QAccessible::Name), QString::fromUtf8("Колесо"));
    QVERIFY(
        wheel->text(QAccessible::Description)
            .startsWith(QString::fromUtf8("Последний результат: %1, соседи: ").arg(game.back())));
}

void TStatsWindowTest::wheelDrawsTheSectorsAsArcs() {
    CHECKED(OpenByF2());
    struct TArc {
        QString Name;
        int FirstNumber;
        std::size_t Count;
        int Ring;
        bool operator==(const TArc&) const = default;
    };
    std::vector<TArc> arcs;
    for (const ui::TSectorArc& arc : Window().Wheel().Picture().Arcs) {
        arcs.push_back({QString::fromUtf8(arc.Name.data(), static_cast<qsizetype>(arc.Name.size())),
                        kWheelOrder[arc.First], arc.Count, arc.Ring});
    }
    std::ranges::sort(arcs, {}, &TArc::FirstNumber);
    const std::vector<TArc> expected{
        {QStringLiteral("Orphelins"), 1, 5, 0},
        {QStringLiteral("Jeu zéro"), 12, 7, 1},
        {QStringLiteral("Orphelins"), 17, 3, 0},
        {QString::fromUtf8("Voisins du zéro"), 22, 17, 0},
        {QStringLiteral("Tiers du cylindre"), 27, 12, 0},
    };
    QCOMPARE(arcs, expected);
}

void TStatsWindowTest::resultsLineHoldsTheWholeGame() {
    CHECKED(OpenByF2());
    std::vector<int> game;
    for (int move = 0; move < 60; ++move) {
        game.push_back((move * 7) % 37);
    }
    TFormPlayer player(Form());
    player.Play(game);
    QStringList expected;
    for (const int number : game) {
        expected.append(QString::number(number));
    }
    expected.back() = QStringLiteral("[%1]").arg(game.back()); // the last one marked
    auto* results = Control<QLabel>(Window(), "StatsResults");
    QCOMPARE(PlainText(results->text()), expected.join(QLatin1Char(' ')));
    QVERIFY(results->wordWrap());
    // A reader gets every number as the line's own text, the last one named,
    // and the caption, which counts them, as the line's label.
    QStringList spoken = expected;
    spoken.back() = QString::fromUtf8("последний: %1").arg(game.back());
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(results);
    QCOMPARE(line->role(), QAccessible::StaticText);
    QCOMPARE(line->text(QAccessible::Name), spoken.join(QStringLiteral(", ")));
    QAccessibleTextInterface* text = line->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(0, text->characterCount()), spoken.join(QStringLiteral(", ")));
    int start = 0;
    int end = 0;
    QCOMPARE(text->textAtOffset(0, QAccessible::WordBoundary, &start, &end), QStringLiteral("0"));
    const auto labels = line->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->text(QAccessible::Name),
             QString::fromUtf8("Результаты игры: 60 из 90"));
}

// The marks' legend counts what it marks and the tie it leaves out.
void TStatsWindowTest::legendCountsTheMarks() {
    CHECKED(OpenByF2());
    TFormPlayer player(Form());
    std::vector<int> game{2};
    for (int number = 1; number <= 20; ++number) {
        game.push_back(number);
    }
    player.Play(game);
    QStringList legends;
    for (const QLabel* legend : Window().findChildren<QLabel*>(QStringLiteral("StatsMarkLegend"))) {
        legends << legend->text();
    }
    QCOMPARE(legends, (QStringList{
                          QString::fromUtf8("чаще всего: 1 число · ещё 19 чисел выпали 1 раз — "
                                            "без отметки"),
                          QString::fromUtf8("дольше всего не было: ни одно не выделяется · 17 "
                                            "чисел не выпадали — без отметки"),
                      }));
    QVERIFY(Window().Board().Cell(2).Marks().MostSeen);
    QVERIFY(!Window().Board().Cell(9).Marks().MostSeen);
}

// The frames go round the figures, never across them: every pixel the
// figures paint is the same with both marks as without.
void TStatsWindowTest::marksNeverCoverTheFigures() {
    CHECKED(OpenByF2());
    ui::TNumberCell cell(nullptr, 17);
    for (const QSize size : {QSize(48, 48), QSize(96, 96)}) {
        cell.resize(size);
        const TNumberFigures figures{12, 35};
        cell.Show(figures, {});
        const QImage plain = cell.grab().toImage();
        cell.Show(figures, {.MostSeen = true, .LongestAbsent = true});
        const QImage marked = cell.grab().toImage();
        const QRgb tile = plain.pixel(plain.width() / 2, 1);
        int figurePixels = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) != tile) {
                    ++figurePixels;
                    QCOMPARE(marked.pixel(x, y), plain.pixel(x, y));
                }
            }
        }
        QVERIFY(figurePixels > 50); // the figures were drawn at all
        QVERIFY(marked != plain);   // and so were the marks
    }
}

void TStatsWindowTest::tabWalksTheWindow() {
    CHECKED(OpenByF2());
    CHECKED(FocusInWindow(const_cast<ui::TNumberCell&>(Window().Board().Cell(0))));
    std::set<QString> visited;
    for (int step = 0; step < 60; ++step) {
        visited.insert(QApplication::focusWidget()->objectName());
        Press(Window(), QKeyCombination(Qt::Key_Tab));
    }
    for (const char* part :
         {"StatsNumber0", "StatsNumber36", "StatsWheel", "StatsDozens", "StatsColumns", "StatsZero",
          "StatsSectors", "StatsRuns", "StatsResults", "StatsHonestLine"}) {
        QVERIFY2(visited.contains(QString::fromLatin1(part)),
                 qPrintable(QStringList(visited.begin(), visited.end()).join(' ')));
    }
}

// Every pocket's place round the ring, and the places between: the text's
// top never points below the horizontal.
void TStatsWindowTest::wheelTextNeverReadsUpsideDown() {
    for (int step = 0; step < 4 * kWheelSize; ++step) {
        const double angle = -90.0 + step * 90.0 / kWheelSize;
        double turn = std::fmod(ui::ReadableTurn(angle), 360.0);
        turn = turn > 180 ? turn - 360 : turn <= -180 ? turn + 360 : turn;
        QVERIFY2(turn >= -90 && turn <= 90, qPrintable(QString::number(angle)));
    }
}

QUINTARO_TEST_MAIN(TStatsWindowTest)
#include "test_stats_window.moc"
