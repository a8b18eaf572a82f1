// SPDX-License-Identifier: MIT
// What a screen reader calls a number and its colour.
#include "ui/kit/spoken_names.h"

namespace quintaro::ui {

QString ColourWord(TTileColour colour) {
    switch (colour) {
    case TTileColour::Green:
        return QStringLiteral("зелёное");
    case TTileColour::Red:
        return QStringLiteral("красное");
    case TTileColour::Black:
        return QStringLiteral("чёрное");
    }
    return {};
}

QString TileSpokenName(const TWheelEntry& entry) {
    return QStringLiteral("%1, %2").arg(entry.Number).arg(ColourWord(entry.TileColour));
}

} // namespace quintaro::ui
