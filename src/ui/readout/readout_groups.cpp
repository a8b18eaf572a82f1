// SPDX-License-Identifier: MIT
// The three readout groups below the board and their controls.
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

// The indicator: 73 x 45 at 72, 1 inside its bar while it is free.
constexpr int kIndicatorWidth = 73;
constexpr int kIndicatorFreeLeft = 72;
constexpr int kIndicatorFreeTop = 1;
constexpr int kIndicatorFreeHeight = 45;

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

void BuildStatisticsGroup(QWidget* client, TReadoutControls& controls) {
    controls.GroupBox2 = BuildGroup(client, "GroupBox2", {32, 296, 225, 225}, "СТАТИСТИКА");
    controls.Memo5 = BuildMemo(controls.GroupBox2, "Memo5", {2, 25, 221, 198}, kWhite);
    controls.Memo9 = BuildPercentColumn(controls.GroupBox2);
}

void BuildIndicatorBar(TReadoutControls& controls) {
    controls.Panel39 = Place<QLabel>(controls.GroupBox1, "Panel39", {2, 176, 221, 47});
    DressPanel(*controls.Panel39, {kSilver, kBlack, MakeFont(TFace::ArialNarrow, 19), {}});
    controls.Panel40 =
        Place<TLinedPanel>(controls.Panel39, "Panel40",
                           IndicatorGeometry(TIndicatorPlacement::Free, controls.Panel39->size()));
    DressPanel(
        *controls.Panel40,
        {kSilver, kYellow, MakeFont(TFace::ArialNarrow, 24, {.Bold = true}), {}, TBorder::Single});
}

void BuildProbabilityGroup(QWidget* client, TReadoutControls& controls) {
    controls.GroupBox1 = BuildGroup(client, "GroupBox1", {280, 296, 225, 225}, "ВЕРОЯТНОСТЬ");
    SetTextColour(*controls.GroupBox1, kBlack);
    controls.Memo4 = BuildMemo(controls.GroupBox1, "Memo4", {2, 25, 221, 152}, kWhite);
    BuildIndicatorBar(controls);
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

void BuildAdvisorGroup(QWidget* client, TReadoutControls& controls) {
    controls.GroupBox3 = BuildGroup(client, "GroupBox3", {528, 296, 257, 225}, kAdvisorCaption);
    controls.Image3 = Place<QLabel>(controls.GroupBox3, "Image3", {8, 24, 241, 145});
    ShowStretched(*controls.Image3, QStringLiteral(":/advisor.jpg"));
    controls.Memo6 = BuildMemo(controls.GroupBox3, "Memo6", {0, 24, 255, 161}, kWhite);
    controls.Memo6->hide();
    controls.TrackBar1 = BuildThresholdSlider(controls.GroupBox3);
}

} // namespace

TReadoutControls BuildReadoutGroups(QWidget* client) {
    TReadoutControls controls;
    BuildStatisticsGroup(client, controls);
    BuildProbabilityGroup(client, controls);
    BuildAdvisorGroup(client, controls);
    HintReadoutGroups(*controls.GroupBox2, *controls.GroupBox1, *controls.GroupBox3);
    return controls;
}

QRect IndicatorGeometry(TIndicatorPlacement placement, QSize bar) {
    switch (placement) {
    case TIndicatorPlacement::Free:
        break;
    case TIndicatorPlacement::DockedLeft:
        return {0, 0, kIndicatorWidth, bar.height()};
    case TIndicatorPlacement::DockedRight:
        return {bar.width() - kIndicatorWidth, 0, kIndicatorWidth, bar.height()};
    }
    return {kIndicatorFreeLeft, kIndicatorFreeTop, kIndicatorWidth, kIndicatorFreeHeight};
}

void NarrowThresholdSlider(const TReadoutControls& controls) {
    controls.TrackBar1->setMaximum(kStartMaximum);
    controls.TrackBar1->setValue(kStartPosition);
}

void ResetThresholdSlider(const TReadoutControls& controls) {
    controls.TrackBar1->setValue(kBuiltPosition);
}

} // namespace quintaro::ui
