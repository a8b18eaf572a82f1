// SPDX-License-Identifier: MIT
// The three readout groups below the board: their controls, their slider and their Tab stops.
#include "ui/readout/readout_groups.h"

#include "ui/kit/colours.h"
#include "ui/kit/fonts.h"
#include "ui/kit/panel_look.h"
#include "ui/kit/place.h"
#include "ui/pictures/fitted_picture.h"
#include "ui/readout/memo.h"
#include "ui/readout/readout_hints.h"

#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

namespace quintaro::ui {

namespace {

// The threshold slider's positions, all of them. As built, 51-100 at 65; start-up narrows it to
// 51-66 at 60, and only a banner file that opens lets start-up get that far. A reset puts it back
// at 65, and leaves the range as it is.
constexpr int kThresholdMinimum = 51;
constexpr int kBuiltMaximum = 100;
constexpr int kBuiltPosition = 65;
constexpr int kStartMaximum = 66;
constexpr int kStartPosition = 60;

// The advisor group's caption once the threshold follows it.
constexpr const char* kAdvisorThresholdLabel = "СОВЕТНИК    ";

QFont GroupFont() {
    return MakeFont(TFace::Candara, 19);
}

QGroupBox* BuildGroup(QWidget* client, const char* name, const QRect& geometry,
                      const char* caption) {
    auto* group = Place<QGroupBox>(client, name, geometry);
    group->setTitle(QString::fromUtf8(caption));
    group->setFont(GroupFont());
    SetFace(*group, kSilver);
    return group;
}

// The percentage column: borderless, silver, its lines set to the right so
// that each percentage stands against the group's edge beside its tally.
QTextEdit* BuildPercentColumn(QWidget* group) {
    auto* memo = BuildMemo(group, "Memo9", {152, 48, 49, 169}, kSilver);
    memo->setFrameStyle(QFrame::NoFrame);
    // A narrow margin, so that "100%" fits the column's width.
    memo->document()->setDocumentMargin(2);
    QTextOption option = memo->document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    memo->document()->setDefaultTextOption(option);
    memo->hide();
    return memo;
}

QSlider* BuildThresholdSlider(QWidget* group) {
    auto* slider = Place<QSlider>(group, "TrackBar1", {2, 180, 253, 43});
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(kThresholdMinimum, kBuiltMaximum);
    slider->setValue(kBuiltPosition);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setPageStep(2);
    slider->setToolTip(QStringLiteral("БОЛЬШЕ ПРОГНОЗОВ <---> ВЫШЕ ТОЧНОСТЬ"));
    return slider;
}

} // namespace

TReadoutGroups::TReadoutGroups(QWidget* client) : QObject(client) {
    BuildStatisticsGroup(client);
    BuildProbabilityGroup(client);
    BuildAdvisorGroup(client);
    HintReadoutGroups(*FGroupBox2, *FGroupBox1, *FGroupBox3);
    NameForReader();
    for (QTextEdit* box : {FMemo5, FMemo9, FMemo4, FMemo6}) {
        box->setTabChangesFocus(true);
        // The box's setting up (its pitch, its margin) is no step the user could take back.
        box->document()->clearUndoRedoStacks();
    }
    connect(FTrackBar1, &QSlider::valueChanged, this, &TReadoutGroups::thresholdMoved);
}

void TReadoutGroups::BuildStatisticsGroup(QWidget* client) {
    FGroupBox2 = BuildGroup(client, "GroupBox2", {32, 296, 225, 225}, "СТАТИСТИКА");
    FMemo5 = BuildMemo(FGroupBox2, "Memo5", {2, 25, 221, 198}, kWhite);
    FMemo9 = BuildPercentColumn(FGroupBox2);
}

void TReadoutGroups::BuildIndicatorBar() {
    FPanel39 = Place<QLabel>(FGroupBox1, "Panel39", {2, 176, 221, 47});
    DressPanel(*FPanel39, {kSilver, kBlack, MakeFont(TFace::ArialNarrow, 19), {}});
    FPanel40 = Place<TLinedPanel>(FPanel39, "Panel40",
                                  IndicatorGeometry(TIndicatorPlacement::Free, FPanel39->size()));
    DressPanel(
        *FPanel40,
        {kSilver, kYellow, MakeFont(TFace::ArialNarrow, 24, {.Bold = true}), {}, TBorder::Single});
}

void TReadoutGroups::BuildProbabilityGroup(QWidget* client) {
    FGroupBox1 = BuildGroup(client, "GroupBox1", {280, 296, 225, 225}, "ВЕРОЯТНОСТЬ");
    SetTextColour(*FGroupBox1, kBlack);
    FMemo4 = BuildMemo(FGroupBox1, "Memo4", {2, 25, 221, 152}, kWhite);
    BuildIndicatorBar();
}

void TReadoutGroups::BuildAdvisorGroup(QWidget* client) {
    FGroupBox3 = BuildGroup(client, "GroupBox3", {528, 296, 257, 225}, kAdvisorCaption);
    FImage3 = Place<QLabel>(FGroupBox3, "Image3", {8, 24, 241, 145});
    ShowStretched(*FImage3, QStringLiteral(":/advisor.jpg"));
    FMemo6 = BuildMemo(FGroupBox3, "Memo6", {0, 24, 255, 161}, kWhite);
    FMemo6->hide();
    FTrackBar1 = BuildThresholdSlider(FGroupBox3);
}

// The controls whose looks say what they are but whose text does not; the groups and their
// boxes carry the groups' captions.
void TReadoutGroups::NameForReader() {
    FPanel39->setAccessibleName(QStringLiteral("Полоса индикатора"));
    FPanel40->setAccessibleName(QStringLiteral("Индикатор совета"));
    FMemo9->setAccessibleName(QStringLiteral("Проценты"));
}

int TReadoutGroups::Threshold() const {
    return FTrackBar1->value();
}

void TReadoutGroups::NarrowThreshold() {
    FTrackBar1->setMaximum(kStartMaximum);
    FTrackBar1->setValue(kStartPosition);
}

void TReadoutGroups::ResetThreshold() {
    FTrackBar1->setValue(kBuiltPosition);
}

void TReadoutGroups::RestoreThreshold(int position) {
    FTrackBar1->setValue(position);
}

void TReadoutGroups::ShowThreshold(int position) {
    FGroupBox3->setTitle(QString::fromUtf8(kAdvisorThresholdLabel) + QString::number(position));
}

std::array<QWidget*, 5> TReadoutGroups::TabChain() const {
    return {FMemo5, FMemo9, FMemo4, FMemo6, FTrackBar1};
}

std::array<const QWidget*, 2> TReadoutGroups::AdviceParts() const {
    return {FGroupBox3, FPanel39};
}

} // namespace quintaro::ui
