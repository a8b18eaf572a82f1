// Results typed on the keyboard: the typing rules, the mark on the pending
// number's tile, which keys the board takes and which stay a text box's, and
// that a typed result is recorded exactly as a click on its tile.
#include "form_fixture.h"
#include "keyboard.h"
#include "test_registry.h"

#include "game/spin_game.h"
#include "ui/colours.h"
#include "ui/table_keys.h"
#include "ui/tile_mark.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>

#include <memory>
#include <optional>
#include <vector>

using namespace quintaro;
using namespace quintaro::test;

Q_DECLARE_METATYPE(quintaro::test::TKeys)

namespace {

constexpr int kNone = ui::TTableKeys::kNoPending;

const QKeyCombination kReturn{Qt::Key_Return};
const QKeyCombination kPadEnter{Qt::KeypadModifier, Qt::Key_Enter};
const QKeyCombination kSpace{Qt::Key_Space};
const QKeyCombination kEscape{Qt::Key_Escape};
const QKeyCombination kBackspace{Qt::Key_Backspace};

ui::TTableKeys& Keys(const QWidget& form) {
    return *form.findChild<ui::TTableKeys*>(QStringLiteral("TableKeys"));
}

const QWidget& Mark(const QWidget& form) {
    return *form.findChild<QWidget*>(QStringLiteral("TileMark"));
}

// The pending number as the player sees it: the mark over its tile, or none.
// Call it through CHECKED.
void ExpectPending(const QWidget& form, int number) {
    QCOMPARE(Keys(form).Pending().value_or(kNone), number);
    QCOMPARE(Mark(form).isVisibleTo(&form), number != kNone);
    if (number != kNone) {
        QCOMPARE(Mark(form).geometry(), Tile(form, number).geometry());
    }
}

} // namespace

class TFormKeysTest : public TStartedFormTest {
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void typedResultsAreJudgedAgainstTheSlider();
    void markFramesThePendingTile_data();
    void markFramesThePendingTile();
    void clickDropsThePendingNumber();
    void heldKeyEntersOnce();
    void boardHasTheFocusAtStartUp();
    void focusedButtonLeavesTheKeysToTheBoard();
    void readoutBoxKeepsItsKeys();
    void clickOnTheBoardTakesTheKeysBack();
    void boardTooltipTellsTheKeys();

private:
    void Started() override { FPlayer = std::make_unique<TFormPlayer>(Form()); }
    // The results the keys should have entered, recorded by the engine alone.
    void Record(const std::vector<int>& numbers) { FPlayer->Follow(numbers); }
    const TGameReadout& Expected() const { return FPlayer->Engine().Readout(); }

    std::unique_ptr<TFormPlayer> FPlayer;
};

void TFormKeysTest::typing_data() {
    QTest::addColumn<TKeys>("keys");
    QTest::addColumn<std::vector<int>>("entered");
    QTest::addColumn<int>("pending");
    const auto row = [](const char* name, TKeys keys, std::vector<int> entered, int pending) {
        QTest::newRow(name) << keys << entered << pending;
    };
    row("7 at once", Digits("7"), {7}, kNone);
    row("0 at once", Digits("0"), {0}, kNone);
    row("4 to 9 each at once", Digits("456789"), {4, 5, 6, 7, 8, 9}, kNone);
    row("1 waits", Digits("1"), {}, 1);
    row("1 then Return", Joined({Digits("1"), {kReturn}}), {1}, kNone);
    row("2 then Space", Joined({Digits("2"), {kSpace}}), {2}, kNone);
    row("3 then keypad Enter", Joined({Digits("3"), {kPadEnter}}), {3}, kNone);
    row("1 2", Digits("12"), {12}, kNone);
    row("1 0", Digits("10"), {10}, kNone);
    row("3 0", Digits("30"), {30}, kNone);
    row("3 6", Digits("36"), {36}, kNone);
    row("3 7 refused", Digits("37"), {}, kNone);
    row("3 9 refused, then 5", Digits("395"), {5}, kNone);
    row("1 2 3 Return", Joined({Digits("123"), {kReturn}}), {12, 3}, kNone);
    row("Escape clears", Joined({Digits("3"), {kEscape}}), {}, kNone);
    row("Escape, then 5", Joined({Digits("3"), {kEscape}, Digits("5")}), {5}, kNone);
    row("Backspace, then 8", Joined({Digits("2"), {kBackspace}, Digits("8")}), {8}, kNone);
    row("Return, Space, Escape, Backspace with nothing typed",
        {kReturn, kSpace, kEscape, kBackspace}, {}, kNone);
    row("keypad 1 9", Pad("19"), {19}, kNone);
    row("keypad 0", Pad("0"), {0}, kNone);
    row("keypad 2 waits", Pad("2"), {}, 2);
    row("main 2, keypad 5", Joined({Digits("2"), Pad("5")}), {25}, kNone);
    row("Ctrl or Alt with a digit", {Qt::ControlModifier | Qt::Key_7, Qt::AltModifier | Qt::Key_4},
        {}, kNone);
    row("Shift with a digit", Digits("7", Qt::ShiftModifier), {7}, kNone);
}

void TFormKeysTest::typing() {
    QFETCH(TKeys, keys);
    QFETCH(std::vector<int>, entered);
    QFETCH(int, pending);
    Type(Form(), keys);
    Record(entered);
    CHECKED(ExpectShows(Form(), Expected()));
    CHECKED(ExpectPending(Form(), pending));
}

void TFormKeysTest::typedResultsAreJudgedAgainstTheSlider() {
    // After three reds the figures stand between the slider's ends, so the
    // advice at 51 is not the advice at 66.
    const std::vector<int> reds{1, 3, 5};
    TSpinGame atTop;
    for (const int number : reds) {
        atTop.RecordSpin(number, 66);
    }
    SetThreshold(Form(), 51);
    TFormPlayer typed(Form(), TInput::Keys);
    typed.Play(reds);
    QVERIFY(typed.Engine().Readout() != atTop.Readout());
    CHECKED(ExpectShows(Form(), typed.Engine().Readout()));
}

void TFormKeysTest::markFramesThePendingTile_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("1 red") << 1 << ui::kRed;
    QTest::newRow("2 black") << 2 << ui::kBlack;
    QTest::newRow("3 red") << 3 << ui::kRed;
}

// Read in a grab of the board: a point on the frame's line, half-way down the
// tile's left side, and one just inside the line, above the number.
void TFormKeysTest::markFramesThePendingTile() {
    QFETCH(int, number);
    QFETCH(QColor, colour);
    auto* board = Control<QFrame>(Form(), "Panel1");
    const QRect tile = Tile(Form(), number).geometry();
    constexpr int kOnLine = ui::TTileMark::kInset + ui::TTileMark::kLineWidth / 2;
    constexpr int kInside = ui::TTileMark::kInset + ui::TTileMark::kLineWidth + 2;
    const QPoint onLine = tile.topLeft() + QPoint(kOnLine, tile.height() / 2);
    const QPoint inside = tile.topLeft() + QPoint(kInside, kInside);
    const auto colourAt = [board](QPoint point) {
        return QColor(board->grab().toImage().pixel(point));
    };
    QCOMPARE(colourAt(onLine), colour);
    Type(Form(), Digits(std::to_string(number)));
    CHECKED(ExpectPending(Form(), number));
    QCOMPARE(colourAt(onLine), ui::kWhite);
    QCOMPARE(colourAt(inside), colour);
    // Entered, refused or cleared: the mark goes each time.
    for (const TKeys& ending : {TKeys{kReturn}, Digits("9"), TKeys{kEscape}}) {
        Type(Form(), Joined({Digits(std::to_string(number)), ending}));
        CHECKED(ExpectPending(Form(), kNone));
        QCOMPARE(colourAt(onLine), colour);
    }
}

void TFormKeysTest::clickDropsThePendingNumber() {
    Type(Form(), Digits("2"));
    FPlayer->Enter(17);
    CHECKED(ExpectPending(Form(), kNone));
    Type(Form(), Digits("5"));
    Record({5});
    CHECKED(ExpectShows(Form(), Expected()));
}

void TFormKeysTest::heldKeyEntersOnce() {
    Type(Form(), Digits("7"));
    QWidget* board = Form().focusWidget();
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), true);
        QApplication::sendEvent(board, &repeat);
    }
    Record({7});
    CHECKED(ExpectShows(Form(), Expected()));
}

void TFormKeysTest::boardHasTheFocusAtStartUp() {
    QCOMPARE(Form().focusWidget(), Control<QWidget>(Form(), "Panel1"));
}

void TFormKeysTest::focusedButtonLeavesTheKeysToTheBoard() {
    // After a click on the reset button it has the focus; Space must confirm
    // the typed number, never reset the game.
    FPlayer->Play({8, 11});
    auto* reset = Control<QPushButton>(Form(), "Button3");
    reset->setFocus();
    Type(Form(), Joined({Digits("2"), {kSpace, kSpace, kReturn}}));
    Record({2});
    CHECKED(ExpectShows(Form(), Expected()));
}

void TFormKeysTest::readoutBoxKeepsItsKeys() {
    ClickTiles(Form(), {8, 11, 14});
    Type(Form(), {kUndoKey}); // on the board: takes back the 14
    Record({8, 11});
    auto* memo = Control<QTextEdit>(Form(), "Memo4");
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    const QString typed = memo->toPlainText() + QStringLiteral("275 ");
    Type(Form(), Joined({Digits("27"), Pad("5"), {kSpace}}));
    QCOMPARE(memo->toPlainText(), typed);
    CHECKED(ExpectPending(Form(), kNone));
    // Undo and redo inside the box are the box's own: the game neither steps
    // back nor brings the 14 back.
    Press(Form(), kUndoKey);
    QVERIFY(memo->toPlainText() != typed);
    Press(Form(), Qt::ControlModifier | Qt::Key_Y);
    QCOMPARE(ShownLines(*Control<QTextEdit>(Form(), "Memo5")), Lines(Expected().StatisticsLines));
    QCOMPARE(Control<QStatusBar>(Form(), "StatusBar1")->currentMessage(),
             QString::fromStdString(Expected().HistoryText));
}

void TFormKeysTest::clickOnTheBoardTakesTheKeysBack() {
    Control<QTextEdit>(Form(), "Memo5")->setFocus();
    FPlayer->Enter(20);
    QCOMPARE(Form().focusWidget(), Control<QWidget>(Form(), "Panel1"));
    Type(Form(), Digits("6"));
    Record({6});
    CHECKED(ExpectShows(Form(), Expected()));
}

void TFormKeysTest::boardTooltipTellsTheKeys() {
    QCOMPARE(Control<QWidget>(Form(), "Panel1")->toolTip(),
             QStringLiteral("Клавиши: 0–36, Enter — ввод · Esc — сброс набора · Ctrl+Z — отмена · "
                            "Ctrl+Y — повтор"));
    // The tiles have none of their own, so the board's shows over them.
    QVERIFY(Tile(Form(), 17).toolTip().isEmpty());
}

QUINTARO_TEST_MAIN(TFormKeysTest)
#include "test_form_keys.moc"
