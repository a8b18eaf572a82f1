// SPDX-License-Identifier: MIT
// Results typed on the keyboard: the typing rules, the mark on the pending
// number's tile, which control each key belongs to wherever the focus is,
// the way round the window with Tab, the menu from the keyboard, held keys,
// and that a typed result is recorded exactly as a click on its tile.
#include "form_fixture.h"
#include "keyboard.h"
#include "test_registry.h"

#include "game/spin_game.h"
#include "ui/board/tile_mark.h"
#include "ui/kit/colours.h"
#include "ui/kit/table_keys.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>

#include <algorithm>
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
const QKeyCombination kTab{Qt::Key_Tab};
const QKeyCombination kRight{Qt::Key_Right};
const QKeyCombination kF10{Qt::Key_F10};
constexpr int kUndo = -2; // the last step taken back
// "Ы", the underlined letter of "Выход".
constexpr Qt::Key kLetterYeru = Qt::Key(0x42B);

QString FocusName(const QWidget& form) {
    const QWidget* focus = form.focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

QMenuBar& MenuBar(const QWidget& form) {
    return *Control<QMenuBar>(form, "MainMenu1");
}

QString LitItem(const QWidget& form) {
    const QAction* lit = MenuBar(form).activeAction();
    return lit != nullptr ? lit->objectName() : QString();
}

// The lit item as the player sees it: drawn in the highlight colour.
void ExpectDrawnLit(QMenuBar& bar, QAction& item) {
    const QImage picture = bar.grab().toImage();
    const QRect place = bar.actionGeometry(&item);
    const QColor highlight = bar.palette().color(QPalette::Highlight);
    const QPoint middle = place.center();
    int highlighted = 0;
    for (int x = place.left(); x <= place.right(); ++x) {
        highlighted += QColor(picture.pixel(x, middle.y())) == highlight ? 1 : 0;
    }
    QVERIFY2(highlighted > place.width() / 4, qPrintable(item.objectName()));
}

// Alt pressed and let go alone, as the desktop delivers it to the focus.
void TapAlt(QWidget& form) {
    QWidget* target = form.focusWidget() != nullptr ? form.focusWidget() : &form;
    QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(target, Qt::Key_Alt, Qt::NoModifier);
}

// A key event as a desktop may send it: with a time of its own, and with or
// without the auto-repeat flag.
struct TSentKey {
    QEvent::Type Type;
    Qt::Key Key;
    quint64 Time;
    bool AutoRepeat = false;
};

void Send(QWidget& form, const TSentKey& key) {
    const QString text = key.Key >= Qt::Key_0 && key.Key <= Qt::Key_9
                             ? QString(QChar(u'0' + (key.Key - Qt::Key_0)))
                             : QString();
    QKeyEvent event(key.Type, key.Key, Qt::NoModifier, text, key.AutoRepeat);
    event.setTimestamp(key.Time);
    QApplication::sendEvent(form.focusWidget(), &event);
}

TSentKey Down(Qt::Key key, quint64 time, bool autoRepeat = false) {
    return {QEvent::KeyPress, key, time, autoRepeat};
}

TSentKey Up(Qt::Key key, quint64 time, bool autoRepeat = false) {
    return {QEvent::KeyRelease, key, time, autoRepeat};
}

using TKeyEvents = std::vector<TSentKey>;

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

Q_DECLARE_METATYPE(TKeyEvents)

class TFormKeysTest : public TStartedFormTest {
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void typedResultsAreJudgedAgainstTheSlider();
    void markFramesThePendingTile_data();
    void markFramesThePendingTile();
    void clickDropsThePendingNumber();
    void keyGoesToTheFocusedControl_data();
    void keyGoesToTheFocusedControl();
    void clickOnAButtonLeavesTheKeysToTheBoard_data();
    void clickOnAButtonLeavesTheKeysToTheBoard();
    void tabbedButtonPressesWithNothingWaiting_data();
    void tabbedButtonPressesWithNothingWaiting();
    void spaceTakenFromAButtonLeavesItTheNext();
    void tabGoesRoundTheWindow();
    void boardShowsItHasTheFocus();
    void menuFromTheKeyboard_data();
    void menuFromTheKeyboard();
    void menuItemsRunOnAltAndTheirLetter_data();
    void menuItemsRunOnAltAndTheirLetter();
    void heldKeyEntersOnce_data();
    void heldKeyEntersOnce();
    void keyReleasedInAnotherWindowCounts();
    void digitTypedWithAnAltThatBringsNoModifier();
    void boardHasTheFocusAtStartUp();
    void readoutBoxKeepsItsKeys();
    void clickOnTheBoardTakesTheKeysBack();
    void boardTooltipTellsTheKeys();

private:
    void Started() override { FPlayer = std::make_unique<TFormPlayer>(Form()); }
    // The results the keys should have entered, recorded by the engine alone.
    void Record(const std::vector<int>& numbers) { FPlayer->Follow(numbers); }
    const TGameReadout& Expected() const { return FPlayer->Engine().Readout(); }
    void ExpectGame(const std::vector<int>& steps);

    std::unique_ptr<TFormPlayer> FPlayer;
    bool FTypedInBox = false; // the probability box shows what was typed into it
};

// The game as the window shows it after the steps (results, or kReset), on
// an engine of its own, read where typing into the probability box cannot
// reach.
void TFormKeysTest::ExpectGame(const std::vector<int>& steps) {
    TSpinGame expected;
    for (const int step : steps) {
        if (step == kReset) {
            expected.Reset();
        } else {
            expected.RecordSpin(step, 60);
        }
    }
    QCOMPARE(ShownLines(*Control<QTextEdit>(Form(), "Memo5")),
             Lines(expected.Readout().StatisticsLines));
    QCOMPARE(Control<QStatusBar>(Form(), "StatusBar1")->currentMessage(),
             QString::fromStdString(expected.Readout().HistoryText));
    QCOMPARE(ShownLines(*Control<QTextEdit>(Form(), "Memo4")) !=
                 Lines(expected.Readout().ProbabilityLines),
             FTypedInBox);
}

// Which digits make which result is the engine's own table (test_number_entry);
// here, what the window adds: which keys stand for a digit, a confirmation, a
// clearing, the keypad, the modifiers that leave a digit alone, and the mark.
void TFormKeysTest::typing_data() {
    QTest::addColumn<TKeys>("keys");
    QTest::addColumn<std::vector<int>>("entered");
    QTest::addColumn<int>("pending");
    const auto row = [](const char* name, TKeys keys, std::vector<int> entered, int pending) {
        QTest::newRow(name) << keys << entered << pending;
    };
    row("7 at once", Digits("7"), {7}, kNone);
    row("1 waits", Digits("1"), {}, 1);
    row("1 then Return", Joined({Digits("1"), {kReturn}}), {1}, kNone);
    row("2 then Space", Joined({Digits("2"), {kSpace}}), {2}, kNone);
    row("3 then keypad Enter", Joined({Digits("3"), {kPadEnter}}), {3}, kNone);
    row("1 2", Digits("12"), {12}, kNone);
    row("3 7 refused", Digits("37"), {}, kNone);
    row("Escape clears", Joined({Digits("3"), {kEscape}}), {}, kNone);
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

// Each row: 8 and 11 entered and a 2 typed, waiting; then the focus on one
// control and one key. The key is the focused control's own where it takes
// it, and the table's where it lets it pass; the keys that enter the waiting
// digit are the table's wherever the focus is, but in a text box or the menu bar.
void TFormKeysTest::keyGoesToTheFocusedControl_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<std::vector<int>>("steps"); // after 8, 11
    QTest::addColumn<int>("pending");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<int>("linksOpened");
    QTest::addColumn<int>("slider");
    QTest::addColumn<bool>("typedInBox");
    const QKeyCombination seven{Qt::Key_7};
    const auto row = [](const char* name, const char* focus, QKeyCombination key,
                        std::vector<int> steps, int pending, const char* focusAfter,
                        int linksOpened = 0, int slider = 60, bool typedInBox = false) {
        QTest::newRow(name) << QString::fromLatin1(focus) << key << steps << pending
                            << QString::fromLatin1(focusAfter) << linksOpened << slider
                            << typedInBox;
    };
    row("board: digit", "Panel1", seven, {27}, kNone, "Panel1");
    row("board: Space", "Panel1", kSpace, {2}, kNone, "Panel1");
    row("board: Return", "Panel1", kReturn, {2}, kNone, "Panel1");
    row("board: Escape", "Panel1", kEscape, {}, kNone, "Panel1");
    row("board: Tab", "Panel1", kTab, {}, 2, "Button2");
    row("board: Ctrl+Z", "Panel1", kUndoKey, {kUndo}, kNone, "Panel1");

    row("website button: digit", "Button2", seven, {27}, kNone, "Button2");
    row("website button: Space", "Button2", kSpace, {2}, kNone, "Button2");
    row("website button: Return", "Button2", kReturn, {2}, kNone, "Button2");
    row("website button: Escape", "Button2", kEscape, {}, kNone, "Button2");
    row("website button: Tab", "Button2", kTab, {}, 2, "Button3");
    row("website button: Ctrl+Z", "Button2", kUndoKey, {kUndo}, kNone, "Button2");

    row("reset button: digit", "Button3", seven, {27}, kNone, "Button3");
    row("reset button: Space", "Button3", kSpace, {2}, kNone, "Button3");
    row("reset button: Return", "Button3", kReturn, {2}, kNone, "Button3");
    row("reset button: keypad Enter", "Button3", kPadEnter, {2}, kNone, "Button3");
    row("reset button: Escape", "Button3", kEscape, {}, kNone, "Button3");
    row("reset button: Tab", "Button3", kTab, {}, 2, "Memo5");
    row("reset button: Ctrl+Z", "Button3", kUndoKey, {kUndo}, kNone, "Button3");

    row("slider: digit", "TrackBar1", seven, {27}, kNone, "TrackBar1");
    row("slider: Space", "TrackBar1", kSpace, {2}, kNone, "TrackBar1");
    row("slider: Return", "TrackBar1", kReturn, {2}, kNone, "TrackBar1");
    row("slider: Escape", "TrackBar1", kEscape, {}, kNone, "TrackBar1");
    row("slider: arrow", "TrackBar1", kRight, {}, 2, "TrackBar1", 0, 61);
    row("slider: Tab round to the board", "TrackBar1", kTab, {}, 2, "Panel1");
    row("slider: Ctrl+Z", "TrackBar1", kUndoKey, {kUndo}, kNone, "TrackBar1");

    row("readout box: digit", "Memo4", seven, {}, 2, "Memo4", 0, 60, true);
    row("readout box: Space", "Memo4", kSpace, {}, 2, "Memo4", 0, 60, true);
    row("readout box: Return", "Memo4", kReturn, {}, 2, "Memo4", 0, 60, true);
    row("readout box: Escape", "Memo4", kEscape, {}, 2, "Memo4");
    // The advisor box is hidden before the eighth result: the slider is next.
    row("readout box: Tab leaves it", "Memo4", kTab, {}, 2, "TrackBar1");
    row("readout box: Ctrl+Z is the box's", "Memo4", kUndoKey, {}, 2, "Memo4");

    row("menu bar: digit", "MainMenu1", seven, {}, 2, "MainMenu1");
    row("menu bar: Return runs the lit item", "MainMenu1", kReturn, {}, 2, "Panel1", 1);
    row("menu bar: Space runs the lit item", "MainMenu1", kSpace, {}, 2, "Panel1", 1);
    row("menu bar: Escape leaves it", "MainMenu1", kEscape, {}, 2, "Panel1");
    row("menu bar: Ctrl+Z", "MainMenu1", kUndoKey, {}, 2, "MainMenu1");
}

void TFormKeysTest::keyGoesToTheFocusedControl() {
    QFETCH(QString, focus);
    QFETCH(QKeyCombination, key);
    QFETCH(std::vector<int>, steps);
    QFETCH(int, pending);
    QFETCH(QString, focusAfter);
    QFETCH(int, linksOpened);
    QFETCH(int, slider);
    QFETCH(bool, typedInBox);
    ClickTiles(Form(), {8, 11});
    Type(Form(), Digits("2"));
    if (focus == QLatin1String("MainMenu1")) {
        Press(Form(), kF10);
    } else {
        Form().findChild<QWidget*>(focus)->setFocus();
    }
    QCOMPARE(FocusName(Form()), focus);

    Press(Form(), key);

    std::vector<int> played{8, 11};
    if (!steps.empty() && steps.front() == kUndo) {
        steps = {}; // the 11 taken back
        played = {8};
    }
    played.insert(played.end(), steps.begin(), steps.end());
    FTypedInBox = typedInBox;
    CHECKED(ExpectGame(played));
    CHECKED(ExpectPending(Form(), pending));
    QCOMPARE(FocusName(Form()), focusAfter);
    QCOMPARE(Fixture().Opened.size(), linksOpened);
    QCOMPARE(Control<QSlider>(Form(), "TrackBar1")->value(), slider);
}

// A click on a button runs it and leaves the focus where it was: the results typed after it go to
// the board, Enter and Space entering them rather than running the button again.
void TFormKeysTest::clickOnAButtonLeavesTheKeysToTheBoard_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<std::vector<int>>("clicked"); // what the click did to the game
    QTest::addColumn<int>("linksOpened");
    QTest::newRow("reset button") << QStringLiteral("Button3") << std::vector<int>{kReset} << 0;
    QTest::newRow("website button") << QStringLiteral("Button2") << std::vector<int>{} << 1;
}

void TFormKeysTest::clickOnAButtonLeavesTheKeysToTheBoard() {
    QFETCH(QString, button);
    QFETCH(std::vector<int>, clicked);
    QFETCH(int, linksOpened);
    ClickTiles(Form(), {8, 11});
    QTest::mouseClick(Form().findChild<QWidget*>(button), Qt::LeftButton);
    QCOMPARE(FocusName(Form()), QStringLiteral("Panel1"));
    Type(Form(), Joined({Digits("2"), {kReturn}, Digits("1"), {kSpace}, Digits("3"), {kPadEnter}}));
    std::vector<int> played{8, 11};
    played.insert(played.end(), clicked.begin(), clicked.end());
    played.insert(played.end(), {2, 1, 3});
    CHECKED(ExpectGame(played));
    QCOMPARE(Fixture().Opened.size(), linksOpened);
}

// With no digit waiting, a button reached with Tab runs on Space, Return and Enter.
void TFormKeysTest::tabbedButtonPressesWithNothingWaiting_data() {
    QTest::addColumn<int>("tabs"); // from the board
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("linksOpened");
    QTest::newRow("website button: Space") << 1 << kSpace << false << 1;
    QTest::newRow("website button: Return") << 1 << kReturn << false << 1;
    QTest::newRow("reset button: Space") << 2 << kSpace << true << 0;
    QTest::newRow("reset button: Return") << 2 << kReturn << true << 0;
    QTest::newRow("reset button: keypad Enter") << 2 << kPadEnter << true << 0;
}

void TFormKeysTest::tabbedButtonPressesWithNothingWaiting() {
    QFETCH(int, tabs);
    QFETCH(QKeyCombination, key);
    QFETCH(bool, reset);
    QFETCH(int, linksOpened);
    ClickTiles(Form(), {8, 11});
    for (int tab = 0; tab < tabs; ++tab) {
        Press(Form(), kTab);
    }
    QCOMPARE(FocusName(Form()), tabs == 1 ? QStringLiteral("Button2") : QStringLiteral("Button3"));
    Press(Form(), key);
    CHECKED(ExpectGame(reset ? std::vector<int>{8, 11, kReset} : std::vector<int>{8, 11}));
    QCOMPARE(Fixture().Opened.size(), linksOpened);
    QCOMPARE(Control<QSlider>(Form(), "TrackBar1")->value(), reset ? 65 : 60);
}

// The Space that entered the waiting 2 on the reset button is let go: the next one, with nothing
// waiting, is a new press, and the button's.
void TFormKeysTest::spaceTakenFromAButtonLeavesItTheNext() {
    ClickTiles(Form(), {8});
    Control<QWidget>(Form(), "Button3")->setFocus();
    for (const TSentKey& key : {Down(Qt::Key_2, 10), Up(Qt::Key_2, 30), Down(Qt::Key_Space, 100),
                                Up(Qt::Key_Space, 130)}) {
        Send(Form(), key);
    }
    CHECKED(ExpectGame({8, 2}));
    Send(Form(), Down(Qt::Key_Space, 300));
    Send(Form(), Up(Qt::Key_Space, 330));
    CHECKED(ExpectGame({8, 2, kReset}));
}

// With the advisor box and the percentage column shown, Tab visits every
// control once on its way round, Shift+Tab the same way back.
void TFormKeysTest::tabGoesRoundTheWindow() {
    ClickTiles(Form(), {1, 2, 3, 4, 5, 6, 7, 8});
    const QStringList round{"Panel1", "Button2", "Button3",   "Memo5", "Memo9",
                            "Memo4",  "Memo6",   "TrackBar1", "Panel1"};
    QCOMPARE(FocusName(Form()), round.first());
    for (qsizetype i = 1; i < round.size(); ++i) {
        Press(Form(), kTab);
        QCOMPARE(FocusName(Form()), round[i]);
    }
    for (qsizetype i = round.size() - 2; i >= 0; --i) {
        Press(Form(), QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab));
        QCOMPARE(FocusName(Form()), round[i]);
    }
}

// The tiles cover the board, so the board draws its own cue: a yellow line
// inside its border while it has the focus.
void TFormKeysTest::boardShowsItHasTheFocus() {
    auto* board = Control<QFrame>(Form(), "Panel1");
    const QPoint onTheCue = board->contentsRect().topLeft() + QPoint(40, 0);
    const auto cueColour = [board, onTheCue] {
        return QColor(board->grab().toImage().pixel(onTheCue));
    };
    QCOMPARE(cueColour(), ui::kYellow);
    Press(Form(), kTab);
    QCOMPARE(cueColour(), ui::kGreen);
    Press(Form(), QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab));
    QCOMPARE(cueColour(), ui::kYellow);
}

void TFormKeysTest::menuFromTheKeyboard_data() {
    QTest::addColumn<bool>("alt"); // else F10
    QTest::addColumn<TKeys>("keys");
    QTest::addColumn<QString>("lit");
    QTest::addColumn<bool>("helpOpened");
    QTest::addColumn<bool>("closed");
    for (const bool alt : {true, false}) {
        const QByteArray opener = alt ? "Alt" : "F10";
        const auto row = [&](const char* name, TKeys keys, const char* lit, bool help,
                             bool closed) {
            QTest::newRow((opener + ", " + name).constData())
                << alt << keys << QString::fromLatin1(lit) << help << closed;
        };
        row("first item lit", {}, "N3", false, false);
        row("Right lights the second", {kRight}, "N4", false, false);
        row("Right twice comes round", {kRight, kRight}, "N3", false, false);
        row("Return runs the first", {kReturn}, "", true, false);
        row("Right, Return exits", {kRight, kReturn}, "", false, true);
        row("underlined letter exits", {QKeyCombination(kLetterYeru)}, "", false, true);
        row("Escape leaves", {kEscape}, "", false, false);
    }
}

void TFormKeysTest::menuFromTheKeyboard() {
    QFETCH(bool, alt);
    QFETCH(TKeys, keys);
    QFETCH(QString, lit);
    QFETCH(bool, helpOpened);
    QFETCH(bool, closed);
    if (alt) {
        TapAlt(Form());
    } else {
        Press(Form(), kF10);
    }
    for (const QKeyCombination key : keys) {
        const QString text = key.key() == kLetterYeru ? QStringLiteral("ы") : QString();
        QTest::sendKeyEvent(QTest::Click, Form().focusWidget(), key.key(), text,
                            key.keyboardModifiers());
    }
    QCoreApplication::processEvents();
    QCOMPARE(LitItem(Form()), lit);
    QCOMPARE(FocusName(Form()),
             lit.isEmpty() ? QStringLiteral("Panel1") : QStringLiteral("MainMenu1"));
    if (!lit.isEmpty()) {
        CHECKED(ExpectDrawnLit(MenuBar(Form()), *MenuBar(Form()).activeAction()));
    }
    QCOMPARE(Fixture().Opened.size(), helpOpened ? 1 : 0);
    QCOMPARE(!Form().isVisible(), closed);
}

void TFormKeysTest::menuItemsRunOnAltAndTheirLetter_data() {
    QTest::addColumn<int>("letter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("helpOpened");
    QTest::addColumn<bool>("closed");
    QTest::newRow("Alt+П opens the help") << 0x41F << QStringLiteral("п") << true << false;
    QTest::newRow("Alt+Ы exits") << 0x42B << QStringLiteral("ы") << false << true;
}

void TFormKeysTest::menuItemsRunOnAltAndTheirLetter() {
    QFETCH(int, letter);
    QFETCH(QString, text);
    QFETCH(bool, helpOpened);
    QFETCH(bool, closed);
    QTest::sendKeyEvent(QTest::Click, Form().focusWidget(), Qt::Key(letter), text, Qt::AltModifier);
    QCOMPARE(Fixture().Opened.size(), helpOpened ? 1 : 0);
    QCOMPARE(!Form().isVisible(), closed);
}

void TFormKeysTest::heldKeyEntersOnce_data() {
    QTest::addColumn<TKeyEvents>("events");
    QTest::addColumn<std::vector<int>>("entered");
    QTest::addColumn<int>("pending");
    QTest::addColumn<QString>("focus");
    const auto row = [](const char* name, TKeyEvents events, std::vector<int> entered, int pending,
                        const char* focus = "Panel1") {
        QTest::newRow(name) << events << entered << pending << QString::fromLatin1(focus);
    };
    const Qt::Key seven = Qt::Key_7;
    const Qt::Key two = Qt::Key_2;
    row("repeats flagged",
        {Down(seven, 10), Down(seven, 40, true), Up(seven, 70, true), Down(seven, 70, true),
         Up(seven, 90)},
        {7}, kNone);
    // The X server keeps pressing and never releases until the finger lifts.
    row("presses without a release between",
        {Down(seven, 10), Down(seven, 40), Down(seven, 70), Down(seven, 100), Up(seven, 120)}, {7},
        kNone);
    // Or it releases and presses again in the same instant.
    row("release and press of one instant",
        {Down(seven, 10), Up(seven, 40), Down(seven, 40), Up(seven, 70), Down(seven, 70),
         Up(seven, 95)},
        {7}, kNone);
    row("a held 2 waits once, Return enters it",
        {Down(two, 10), Down(two, 40), Down(two, 70), Up(two, 80), Down(Qt::Key_Return, 200),
         Up(Qt::Key_Return, 230)},
        {2}, kNone);
    row("two taps", {Down(seven, 10), Up(seven, 60), Down(seven, 150), Up(seven, 200)}, {7, 7},
        kNone);
    row("two taps without times", {Down(seven, 0), Up(seven, 0), Down(seven, 0), Up(seven, 0)},
        {7, 7}, kNone);
    row("2 held while 5 is pressed",
        {Down(two, 10), Down(Qt::Key_5, 50), Up(Qt::Key_5, 80), Up(two, 90)}, {25}, kNone);
    // Return enters the waiting 2 on the reset button; held on, it never presses the button.
    const Qt::Key enter = Qt::Key_Return;
    row("on the reset button, Return held",
        {Down(two, 10), Up(two, 30), Down(enter, 100), Down(enter, 130, true), Up(enter, 160, true),
         Down(enter, 160, true), Down(enter, 190), Up(enter, 220)},
        {2}, kNone, "Button3");
    row("on the reset button, Return let go and pressed in one instant",
        {Down(two, 10), Up(two, 30), Down(enter, 100), Up(enter, 130), Down(enter, 130),
         Up(enter, 160)},
        {2}, kNone, "Button3");
}

void TFormKeysTest::heldKeyEntersOnce() {
    QFETCH(TKeyEvents, events);
    QFETCH(std::vector<int>, entered);
    QFETCH(int, pending);
    QFETCH(QString, focus);
    ClickTiles(Form(), {5}); // a game a press of the reset button would take away
    Record({5});
    Form().findChild<QWidget*>(focus)->setFocus();
    for (const TSentKey& event : events) {
        Send(Form(), event);
    }
    Record(entered);
    CHECKED(ExpectShows(Form(), Expected()));
    CHECKED(ExpectPending(Form(), pending));
}

// A key held while the window lost the focus is let go elsewhere: pressed
// again, it is a new press.
void TFormKeysTest::keyReleasedInAnotherWindowCounts() {
    Send(Form(), Down(Qt::Key_7, 10));
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&Form(), &deactivate);
    Send(Form(), Down(Qt::Key_7, 500));
    Record({7, 7});
    CHECKED(ExpectShows(Form(), Expected()));
}

// Some platforms send Alt without the modifier on the keys pressed while it is held. The menu bar
// watches the window ahead of the table keys, so it sees such a digit too, though the table keys
// take it: the digit is entered, and letting Alt go is not Alt pressed alone.
void TFormKeysTest::digitTypedWithAnAltThatBringsNoModifier() {
    for (const TSentKey& key :
         {Down(Qt::Key_Alt, 10), Down(Qt::Key_7, 20), Up(Qt::Key_7, 40), Up(Qt::Key_Alt, 50)}) {
        Send(Form(), key);
    }
    QCoreApplication::processEvents();
    Record({7});
    CHECKED(ExpectShows(Form(), Expected()));
    QCOMPARE(FocusName(Form()), QStringLiteral("Panel1"));
    QCOMPARE(LitItem(Form()), QString());
}

void TFormKeysTest::boardHasTheFocusAtStartUp() {
    QCOMPARE(Form().focusWidget(), Control<QWidget>(Form(), "Panel1"));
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
    const QString tip = Control<QWidget>(Form(), "Panel1")->toolTip();
    QCOMPARE(tip, QStringLiteral("Клавиши:\n"
                                 "0–36, Enter — ввод · Esc — сброс набора\n"
                                 "Ctrl+Z — отмена · Ctrl+Y — повтор\n"
                                 "F10 — строка меню · F2 — статистика\n"
                                 "Shift+F10 — меню поля · Ctrl+V — вставка\n"
                                 "Ctrl+C — копия · F3 — проверка советника\n"
                                 "F4 — проверка колеса · F1 — справка"));
    // Every command with keys stands there by one of them, a command added later included.
    QStringList listedKeys;
    for (const QString& line : tip.split(QLatin1Char('\n')).mid(1)) {
        for (const QString& entry : line.split(QStringLiteral(" · "))) {
            listedKeys << entry.section(QStringLiteral(" — "), 0, 0);
        }
    }
    const auto listed = [&listedKeys](const QKeySequence& key) {
        return listedKeys.contains(key.toString(QKeySequence::NativeText));
    };
    for (const QAction* action : Form().actions()) {
        const QList<QKeySequence> keys = action->shortcuts();
        QVERIFY2(keys.isEmpty() || std::ranges::any_of(keys, listed),
                 qPrintable(action->objectName()));
    }
    // Short lines: none wider than a quarter of the smallest screen.
    const QFontMetrics metrics(QToolTip::font());
    for (const QString& line : tip.split(QLatin1Char('\n'))) {
        QVERIFY2(metrics.horizontalAdvance(line) < 1366 / 4, qPrintable(line));
    }
    // The tiles have none of their own, so the board's shows over them.
    QVERIFY(Tile(Form(), 17).toolTip().isEmpty());
}

QUINTARO_TEST_MAIN(TFormKeysTest)
#include "test_form_keys.moc"
