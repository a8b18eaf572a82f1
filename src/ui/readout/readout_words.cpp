// SPDX-License-Identifier: MIT
// The readout's words for a screen reader: the indicator's advice and the bar's text told.
#include "ui/readout/readout_groups.h"

#include "game/wheel_table.h"
#include "ui/kit/reader_description.h"
#include "ui/kit/spoken_names.h"

#include <QLabel>
#include <QStringList>

#include <string>

namespace quintaro::ui {

namespace {

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The indicator is silver without colour advice, else the advised colour,
// named as the tiles name it.
QString ColourAdvice(TIndicatorColour colour) {
    if (colour == TIndicatorColour::Silver) {
        return {};
    }
    return ColourWord(colour == TIndicatorColour::Red ? TTileColour::Red : TTileColour::Black);
}

// The rings are the indicator's caption: two for even, one for odd.
QString RingsAdvice(const std::string& caption) {
    if (caption == "O O") {
        return Utf8("два кольца — EVEN");
    }
    if (caption == "O") {
        return Utf8("одно кольцо — ODD");
    }
    return {};
}

QString SideAdvice(TIndicatorPlacement placement) {
    switch (placement) {
    case TIndicatorPlacement::Free:
        break;
    case TIndicatorPlacement::DockedLeft:
        return Utf8("слева — 1-18");
    case TIndicatorPlacement::DockedRight:
        return Utf8("справа — 19-36");
    }
    return {};
}

} // namespace

QString IndicatorDescription(const TGameReadout& readout) {
    QStringList parts;
    for (const QString& part :
         {ColourAdvice(readout.IndicatorColour), RingsAdvice(readout.IndicatorCaption),
          SideAdvice(readout.IndicatorPlacement)}) {
        if (!part.isEmpty()) {
            parts.append(part);
        }
    }
    if (parts.isEmpty()) {
        return Utf8("Совета нет");
    }
    return Utf8("Совет: ") + parts.join(QStringLiteral(", "));
}

// The text boxes tell their own changes; the indicator and its bar have none to read.
void TReadoutGroups::Describe(const TGameReadout& readout) {
    DescribeForReader(*FPanel40, IndicatorDescription(readout));
    DescribeForReader(*FPanel39, QString::fromStdString(readout.IndicatorBarText));
}

} // namespace quintaro::ui
