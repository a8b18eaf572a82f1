// SPDX-License-Identifier: MIT
// The statistics window's line of the game's results, each in its colour.
#include "ui/stats/results_line.h"

#include "game/wheel_table.h"
#include "ui/kit/colours.h"

#include <QStringList>

namespace quintaro::ui {

namespace {

// The zero's green darkened: the board's own green is hard to read as text.
const QColor kZeroText{0x00, 0x60, 0x00};

QString ResultText(int number, bool last) {
    const TTileColour colour = WheelEntry(number).TileColour;
    const QColor text = colour == TTileColour::Green ? kZeroText : TileColour(colour);
    const QString shown =
        last ? QStringLiteral("<b><u>[%1]</u></b>").arg(number) : QString::number(number);
    return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(text.name(), shown);
}

} // namespace

QString ResultsLineText(const TGameResults& results) {
    if (results.Empty()) {
        return QString::fromUtf8("Результатов ещё нет");
    }
    QStringList words;
    const auto all = results.All();
    for (std::size_t place = 0; place < all.size(); ++place) {
        words.append(ResultText(all[place], place + 1 == all.size()));
    }
    // Ordinary spaces, so that the line wraps between results.
    return words.join(QLatin1Char(' '));
}

QString ResultsCaptionText(const TGameResults& results) {
    return QString::fromUtf8("Результаты игры: %1 из %2").arg(results.Size()).arg(kMoveLimit);
}

} // namespace quintaro::ui
