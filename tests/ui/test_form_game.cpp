// Games played through clicks on the real window, each compared step by step
// with the engine playing the same results at the same thresholds.
#include "form_fixture.h"

#include "game/spin_game.h"

#include <QGroupBox>
#include <QSlider>
#include <QTest>
#include <QTextEdit>

#include <vector>

using namespace quintaro;
using namespace quintaro::test;

// One step of a game: a result clicked at the slider's position, or a reset.
struct TStep {
    int Number; // kReset for the reset button
    int Threshold;
};
Q_DECLARE_METATYPE(std::vector<TStep>)

namespace {

constexpr int kReset = -1;

std::vector<TStep> AtThreshold(int threshold, const std::vector<int>& numbers) {
    std::vector<TStep> steps;
    for (const int number : numbers) {
        steps.push_back({number, threshold});
    }
    return steps;
}

std::vector<TStep> Joined(std::vector<std::vector<TStep>> parts) {
    std::vector<TStep> steps;
    for (const std::vector<TStep>& part : parts) {
        steps.insert(steps.end(), part.begin(), part.end());
    }
    return steps;
}

// A fixed walk over the wheel, long enough to empty the history line twice.
std::vector<int> LongWalk(int count) {
    std::vector<int> numbers;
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
    void ninetyFirstResultClosesTheWindow();
    void typingIsReplacedByTheNextResult();
    void numbersOffTheWheelAreIgnored();
    void sliderOnlyChangesTheCaption();

private:
    void Started() override { FEngine = TSpinGame(); }
    void Play(const TStep& step);

    TSpinGame FEngine;
};

void TFormGameTest::Play(const TStep& step) {
    if (step.Number == kReset) {
        QTest::mouseClick(Control<QWidget>(Form(), "Button3"), Qt::LeftButton);
        FEngine.Reset();
        return;
    }
    SetThreshold(Form(), step.Threshold);
    ClickTile(Form(), step.Number);
    FEngine.RecordSpin(step.Number, step.Threshold);
}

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

void TFormGameTest::gamesShowTheEnginesReadout() {
    QFETCH(std::vector<TStep>, steps);
    for (const TStep& step : steps) {
        Play(step);
        ExpectShows(Form(), FEngine.Readout());
        if (QTest::currentTestFailed()) {
            return;
        }
    }
}

void TFormGameTest::resetAtSixtyFiveKeepsTheCaption() {
    ClickTiles(Form(), {1, 3, 5});
    SetThreshold(Form(), 65);
    auto* group = Control<QGroupBox>(Form(), "GroupBox3");
    // The slider already stands at 65: reset must not rewrite the caption.
    group->setTitle(QStringLiteral("untouched"));
    QTest::mouseClick(Control<QWidget>(Form(), "Button3"), Qt::LeftButton);
    QCOMPARE(group->title(), QStringLiteral("untouched"));
    QCOMPARE(Control<QSlider>(Form(), "TrackBar1")->value(), 65);
    FEngine.RecordSpin(1, 60);
    FEngine.RecordSpin(3, 60);
    FEngine.RecordSpin(5, 60);
    FEngine.Reset();
    // Emptied boxes; the percentages and the indicator stay until the next result.
    ExpectShows(Form(), FEngine.Readout());
    QVERIFY(!FEngine.Readout().PercentLines.empty());
}

void TFormGameTest::resetFromFiftyOneSetsSixtyFive() {
    SetThreshold(Form(), 51);
    ClickTiles(Form(), {30, 32});
    QTest::mouseClick(Control<QWidget>(Form(), "Button3"), Qt::LeftButton);
    QCOMPARE(Control<QSlider>(Form(), "TrackBar1")->value(), 65);
    QCOMPARE(Control<QGroupBox>(Form(), "GroupBox3")->title(), QStringLiteral("СОВЕТНИК    65"));
    QVERIFY(Control<QTextEdit>(Form(), "Memo5")->toPlainText().isEmpty());
    // The next result counts from one and is judged against 65.
    ClickTile(Form(), 4);
    FEngine.Reset();
    FEngine.RecordSpin(4, 65);
    ExpectShows(Form(), FEngine.Readout());
}

void TFormGameTest::ninetyFirstResultClosesTheWindow() {
    const std::vector<int> numbers = LongWalk(91);
    for (std::size_t i = 0; i < 90; ++i) {
        ClickTile(Form(), numbers[i]);
        FEngine.RecordSpin(numbers[i], 60);
    }
    QVERIFY(Form().isVisible());
    ClickTile(Form(), numbers[90]);
    FEngine.RecordSpin(numbers[90], 60);
    QVERIFY(FEngine.Readout().CloseRequested);
    QVERIFY(!Form().isVisible());
    // The last readout was drawn before the window closed.
    ExpectShows(Form(), FEngine.Readout());
}

void TFormGameTest::typingIsReplacedByTheNextResult() {
    ClickTile(Form(), 8);
    auto* probability = Control<QTextEdit>(Form(), "Memo4");
    probability->moveCursor(QTextCursor::End);
    QTest::keyClicks(probability, QStringLiteral("typed"));
    QVERIFY(probability->toPlainText().endsWith(QStringLiteral("typed")));
    ClickTile(Form(), 9);
    FEngine.RecordSpin(8, 60);
    FEngine.RecordSpin(9, 60);
    ExpectShows(Form(), FEngine.Readout());
    QCOMPARE(probability->textCursor().position(), 0);
}

void TFormGameTest::numbersOffTheWheelAreIgnored() {
    ClickTile(Form(), 14);
    FEngine.RecordSpin(14, 60);
    for (const int number : {-1, 37, 1000}) {
        Form().RecordTile(number);
    }
    ExpectShows(Form(), FEngine.Readout());
}

void TFormGameTest::sliderOnlyChangesTheCaption() {
    ClickTiles(Form(), {1, 3, 5});
    FEngine.RecordSpin(1, 60);
    FEngine.RecordSpin(3, 60);
    FEngine.RecordSpin(5, 60);
    SetThreshold(Form(), 62);
    QCOMPARE(Control<QGroupBox>(Form(), "GroupBox3")->title(), QStringLiteral("СОВЕТНИК    62"));
    // The advice on screen stays that of the last result.
    ExpectShows(Form(), FEngine.Readout());
    // The slider keeps within its start-up range.
    SetThreshold(Form(), 90);
    QCOMPARE(Control<QSlider>(Form(), "TrackBar1")->value(), 66);
    SetThreshold(Form(), 10);
    QCOMPARE(Control<QSlider>(Form(), "TrackBar1")->value(), 51);
}

QTEST_MAIN(TFormGameTest)
#include "test_form_game.moc"
