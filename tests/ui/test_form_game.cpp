// SPDX-License-Identifier: MIT
// Games played on the real window, each compared step by step with the engine
// playing the same results at the same thresholds.
#include "form_fixture.h"
#include "test_registry.h"

#include "game/spin_game.h"

#include <QGroupBox>
#include <QSlider>
#include <QTest>
#include <QTextEdit>

#include <vector>

using namespace quintaro;
using namespace quintaro::test;

// addColumn and QFETCH can only carry types known to Qt's meta-type system, so the step list and
// the input kind are declared here.
Q_DECLARE_METATYPE(std::vector<quintaro::test::TStep>)
Q_DECLARE_METATYPE(quintaro::test::TInput)

namespace {

// A fixed walk over the wheel, long enough to empty the history line twice.
std::vector<int> LongWalk(int count) {
    std::vector<int> numbers;
    // Starts at 17 and steps n to (7n + 11) mod 37, which keeps every result on the wheel: 17, 19
    // (130 mod 37), 33 (144 mod 37), 20 (242 mod 37), and so on.
    int number = 17;
    for (int i = 0; i < count; ++i) {
        numbers.push_back(number);
        number = (number * 7 + 11) % 37;
    }
    return numbers;
}

} // namespace

class TFormGameTest : public TStartedFormTest {
    Q_OBJECT

private slots:
    void gamesShowTheEnginesReadout_data();
    void gamesShowTheEnginesReadout();
    void resetAtSixtyFiveKeepsTheCaption();
    void resetFromFiftyOneSetsSixtyFive();
    void ninetyFirstResultClosesTheWindow_data();
    void ninetyFirstResultClosesTheWindow();
    void typingIsReplacedByTheNextResult();
    void numbersOffTheWheelAreIgnored();
    void sliderOnlyChangesTheCaption();
};

// Each row is a list of steps: AtThreshold pairs results with one slider value, Joined chains such
// lists, and {kReset, 65} is a single step carrying kReset and 65.
void TFormGameTest::gamesShowTheEnginesReadout_data() {
    QTest::addColumn<std::vector<TStep>>("steps");
    QTest::newRow("first result 7") << AtThreshold(60, {7});
    QTest::newRow("three reds: black, docked right") << AtThreshold(60, {1, 3, 5});
    QTest::newRow("three blacks: red, docked left") << AtThreshold(60, {20, 22, 24, 26, 28});
    QTest::newRow("greeting at the twelfth")
        << AtThreshold(60, {2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26});
    QTest::newRow("zeros shorten the windows") << AtThreshold(55, {0, 0, 0, 7, 0, 9, 0, 0, 12});
    QTest::newRow("lowest threshold") << AtThreshold(51, {19, 21, 23, 25, 27, 30, 1, 3});
    QTest::newRow("highest threshold") << AtThreshold(66, {31, 33, 35, 29, 11, 13, 15, 17, 2});
    QTest::newRow("thresholds change between results")
        << Joined({AtThreshold(51, {1, 3}), AtThreshold(66, {5, 7}), AtThreshold(58, {9, 12})});
    QTest::newRow("reset in the middle") << Joined(
        {AtThreshold(60, {1, 3, 5, 7, 9, 12, 14, 16}), {{kReset, 65}}, AtThreshold(60, {0, 20})});
    QTest::newRow("long game") << AtThreshold(60, LongWalk(60));
}

// The window is checked against the engine after every step rather than only at the end, so a
// divergence fails at the step where it first appears.
void TFormGameTest::gamesShowTheEnginesReadout() {
    QFETCH(std::vector<TStep>, steps);
    TFormPlayer player(Form());
    for (const TStep& step : steps) {
        player.PlayStep(step);
        CHECKED(ExpectShows(Form(), player.Engine().Readout()));
    }
}

void TFormGameTest::resetAtSixtyFiveKeepsTheCaption() {
    TFormPlayer player(Form());
    player.Play({1, 3, 5});
    SetThreshold(Form(), 65);
    auto* group = Control<QGroupBox>(Form(), "GroupBox3");
    // The slider already stands at 65: reset must not rewrite the caption.
    group->setTitle(QStringLiteral("untouched"));
    player.Reset();
    QCOMPARE(group->title(), QStringLiteral("untouched"));
    QCOMPARE(Threshold(Form()), 65);
    // Emptied boxes; the percentages and the indicator stay until the next result.
    CHECKED(ExpectShows(Form(), player.Engine().Readout()));
    // Shows that the comparison above covered non-empty percentages, so those lines really were
    // kept across the reset and not merely both empty.
    QVERIFY(!player.Engine().Readout().PercentLines.empty());
}

// From the lowest threshold, reset moves the slider to 65, rewrites the caption to match, and
// empties the statistics box.
void TFormGameTest::resetFromFiftyOneSetsSixtyFive() {
    TFormPlayer player(Form());
    SetThreshold(Form(), 51);
    player.Play({30, 32});
    player.Reset();
    QCOMPARE(Threshold(Form()), 65);
    QCOMPARE(Control<QGroupBox>(Form(), "GroupBox3")->title(), QStringLiteral("СОВЕТНИК    65"));
    QVERIFY(Control<QTextEdit>(Form(), "Memo5")->toPlainText().isEmpty());
    // The next result counts from one and is judged against 65.
    player.Enter(4);
    CHECKED(ExpectShows(Form(), player.Engine().Readout()));
}

void TFormGameTest::ninetyFirstResultClosesTheWindow_data() {
    QTest::addColumn<TInput>("input");
    QTest::newRow("clicked") << TInput::Click;
    QTest::newRow("typed on the main keys") << TInput::Keys;
    QTest::newRow("typed on the keypad") << TInput::Keypad;
    QTest::newRow("through the handler") << TInput::Handler;
}

// Each way of entering a result must close the window on the same result, after the readout for it
// has been drawn.
void TFormGameTest::ninetyFirstResultClosesTheWindow() {
    QFETCH(TInput, input);
    TFormPlayer player(Form(), input);
    // kMoveLimit results leave the window open; the one extra number from the same walk is the
    // result that requests the close.
    const std::vector<int> numbers = LongWalk(kMoveLimit + 1);
    player.Play(std::vector<int>(numbers.begin(), numbers.end() - 1));
    QVERIFY(Form().isVisible());
    player.Enter(numbers.back());
    QVERIFY(player.Engine().Readout().CloseRequested);
    QVERIFY(!Form().isVisible());
    // The last readout was drawn before the window closed.
    CHECKED(ExpectShows(Form(), player.Engine().Readout()));
}

// Text typed into the readout box is not kept: the next result redraws the box from the engine's
// readout and puts the cursor back at the start.
void TFormGameTest::typingIsReplacedByTheNextResult() {
    TFormPlayer player(Form());
    player.Enter(8);
    auto* probability = Control<QTextEdit>(Form(), "Memo4");
    probability->moveCursor(QTextCursor::End);
    QTest::keyClicks(probability, QStringLiteral("typed"));
    QVERIFY(probability->toPlainText().endsWith(QStringLiteral("typed")));
    player.Enter(9);
    CHECKED(ExpectShows(Form(), player.Engine().Readout()));
    QCOMPARE(probability->textCursor().position(), 0);
}

void TFormGameTest::numbersOffTheWheelAreIgnored() {
    TFormPlayer player(Form());
    player.Enter(14);
    // Values below 0 and above 36 go straight to RecordTile; since the engine followed only the
    // 14, any change to the window would fail the comparison below.
    for (const int number : {-1, 37, 1000}) {
        Form().RecordTile(number);
    }
    CHECKED(ExpectShows(Form(), player.Engine().Readout()));
}

void TFormGameTest::sliderOnlyChangesTheCaption() {
    TFormPlayer player(Form());
    player.Play({1, 3, 5});
    SetThreshold(Form(), 62);
    QCOMPARE(Control<QGroupBox>(Form(), "GroupBox3")->title(), QStringLiteral("СОВЕТНИК    62"));
    // The advice on screen stays that of the last result.
    CHECKED(ExpectShows(Form(), player.Engine().Readout()));
    // The slider keeps within its start-up range.
    SetThreshold(Form(), 90);
    // QSlider clamps a value outside its range, so 90 lands on the maximum 66 and 10 on the
    // minimum 51.
    QCOMPARE(Threshold(Form()), 66);
    SetThreshold(Form(), 10);
    QCOMPARE(Threshold(Form()), 51);
}

QUINTARO_TEST_MAIN(TFormGameTest)
#include "test_form_game.moc"
