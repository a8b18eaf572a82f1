// SPDX-License-Identifier: MIT
// The readout groups alone, on a bare client area: a drawn readout puts each field in its control
// and the indicator at its place for each placement, whatever was drawn before, with its words
// for a screen reader; the slider keeps its positions through start-up and reset.
#include "form_fixture.h"
#include "test_registry.h"

#include "ui/kit/colours.h"
#include "ui/readout/readout_groups.h"

#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QTextEdit>

#include <memory>

using namespace quintaro;
using namespace quintaro::test;

Q_DECLARE_METATYPE(TGameReadout)

namespace {

// Everything on: the advice shown and lit, the percentages shown, the indicator docked right.
// Short texts are made as strings before they are assigned: MinGW's GCC 12 takes the assignment of
// a short literal for an overrun, an error under -Werror.
TGameReadout BusyReadout() {
    TGameReadout readout;
    readout.ProbabilityLines = {"RED 75%", "BLACK 25%"};
    readout.AdvisorLines = {"СТАВКА", "RED"};
    readout.AdvisorVisible = true;
    readout.AdvisorHighlighted = true;
    readout.IndicatorColour = TIndicatorColour::Red;
    readout.IndicatorCaption = std::string("O");
    readout.IndicatorPlacement = TIndicatorPlacement::DockedRight;
    readout.IndicatorBarText = std::string("19-36 >");
    readout.StatisticsLines = {"Число ходов 9"};
    readout.PercentLines = {"", "44%"};
    readout.PercentVisible = true;
    return readout;
}

TGameReadout DockedLeftReadout() {
    TGameReadout readout;
    readout.ProbabilityLines = {"EVEN 67%"};
    readout.AdvisorVisible = true;
    readout.IndicatorColour = TIndicatorColour::Black;
    readout.IndicatorCaption = std::string("O O");
    readout.IndicatorPlacement = TIndicatorPlacement::DockedLeft;
    readout.IndicatorBarText = std::string("< 1-18");
    return readout;
}

} // namespace

class TReadoutGroupsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void drawPutsEachFieldInItsControl_data();
    void drawPutsEachFieldInItsControl();
    void sliderKeepsItsPositions_data();
    void sliderKeepsItsPositions();

private:
    template <class TControl> TControl* Find(const char* name) const {
        return Control<TControl>(*FClient, name);
    }
    void ExpectDrawn(const TGameReadout& readout, const QRect& indicator);

    std::unique_ptr<QWidget> FClient;
    ui::TReadoutGroups* FGroups = nullptr;
};

void TReadoutGroupsTest::init() {
    FClient = std::make_unique<QWidget>();
    FGroups = new ui::TReadoutGroups(FClient.get());
}

void TReadoutGroupsTest::cleanup() {
    FClient.reset();
}

void TReadoutGroupsTest::ExpectDrawn(const TGameReadout& readout, const QRect& indicator) {
    QCOMPARE(ShownLines(*Find<QTextEdit>("Memo4")), Lines(readout.ProbabilityLines));
    QCOMPARE(ShownLines(*Find<QTextEdit>("Memo5")), Lines(readout.StatisticsLines));
    QCOMPARE(ShownLines(*Find<QTextEdit>("Memo6")), Lines(readout.AdvisorLines));
    QCOMPARE(ShownLines(*Find<QTextEdit>("Memo9")), Lines(readout.PercentLines));
    const auto* advice = Find<QTextEdit>("Memo6");
    QCOMPARE(advice->isVisibleTo(FClient.get()), readout.AdvisorVisible);
    QCOMPARE(advice->palette().color(QPalette::Base),
             readout.AdvisorHighlighted ? ui::kYellow : ui::kWhite);
    QCOMPARE(Find<QTextEdit>("Memo9")->isVisibleTo(FClient.get()), readout.PercentVisible);
    const auto* square = Find<QLabel>("Panel40");
    QCOMPARE(square->palette().color(QPalette::Window),
             ui::IndicatorColour(readout.IndicatorColour));
    QCOMPARE(square->text(), QString::fromStdString(readout.IndicatorCaption));
    QCOMPARE(square->geometry(), indicator);
    const auto* bar = Find<QLabel>("Panel39");
    QCOMPARE(bar->text(), QString::fromStdString(readout.IndicatorBarText));
    QCOMPARE(bar->accessibleDescription(), bar->text());
    QCOMPARE(square->accessibleDescription(), ui::IndicatorDescription(readout));
}

void TReadoutGroupsTest::drawPutsEachFieldInItsControl_data() {
    QTest::addColumn<TGameReadout>("readout");
    QTest::addColumn<QRect>("indicator");
    // The indicator's places in its 221 x 47 bar.
    QTest::newRow("empty: free, silver") << TGameReadout{} << QRect(72, 1, 73, 45);
    QTest::newRow("docked left, black") << DockedLeftReadout() << QRect(0, 0, 73, 47);
    QTest::newRow("docked right, red, all shown") << BusyReadout() << QRect(148, 0, 73, 47);
}

// Each row is drawn over a different readout, so that a field left as it was shows.
void TReadoutGroupsTest::drawPutsEachFieldInItsControl() {
    QFETCH(TGameReadout, readout);
    QFETCH(QRect, indicator);
    const TGameReadout before = readout == BusyReadout() ? DockedLeftReadout() : BusyReadout();
    FGroups->Draw(before);
    FGroups->Draw(readout);
    CHECKED(ExpectDrawn(readout, indicator));
}

void TReadoutGroupsTest::sliderKeepsItsPositions_data() {
    QTest::addColumn<bool>("narrowed");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    const QString built = QStringLiteral("СОВЕТНИК");
    QTest::newRow("as built") << false << false << 100 << 65 << built;
    // Already at 65: the slider does not move, and the caption stays.
    QTest::newRow("reset before start-up") << false << true << 100 << 65 << built;
    QTest::newRow("started up") << true << false << 66 << 60 << QStringLiteral("СОВЕТНИК    60");
    QTest::newRow("reset after start-up keeps the range")
        << true << true << 66 << 65 << QStringLiteral("СОВЕТНИК    65");
}

// The window follows the slider only through thresholdMoved, and the caption only through it.
void TReadoutGroupsTest::sliderKeepsItsPositions() {
    QFETCH(bool, narrowed);
    QFETCH(bool, reset);
    QFETCH(int, maximum);
    QFETCH(int, position);
    QFETCH(QString, caption);
    connect(FGroups, &ui::TReadoutGroups::thresholdMoved, FGroups,
            &ui::TReadoutGroups::ShowThreshold);
    if (narrowed) {
        FGroups->NarrowThreshold();
    }
    if (reset) {
        FGroups->ResetThreshold();
    }
    const auto* slider = Find<QSlider>("TrackBar1");
    QCOMPARE(slider->minimum(), 51);
    QCOMPARE(slider->maximum(), maximum);
    QCOMPARE(FGroups->Threshold(), position);
    QCOMPARE(Find<QGroupBox>("GroupBox3")->title(), caption);
}

QUINTARO_TEST_MAIN(TReadoutGroupsTest)
#include "test_readout_groups.moc"
