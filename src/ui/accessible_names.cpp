// SPDX-License-Identifier: MIT
// The main window's words for a screen reader: control names and the readout's descriptions.
#include "ui/accessible_names.h"

#include "ui/board/board.h"
#include "ui/form_controls.h"
#include "ui/kit/click_panel.h"
#include "ui/kit/spoken_names.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QStatusBar>
#include <QStringList>
#include <QTextEdit>

namespace quintaro::ui {

namespace {

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The indicator is silver without colour advice, else the advised colour,
// named as the tiles name it.
QString ColourAdvice(TIndicatorColour colour) {
    // Silver gives an empty part, which IndicatorDescription drops; Red names the red tile's
    // colour and any other colour the black tile's.
    if (colour == TIndicatorColour::Silver) {
        return {};
    }
    return ColourWord(colour == TIndicatorColour::Red ? TTileColour::Red : TTileColour::Black);
}

// The rings are the indicator's caption: two for even, one for odd.
QString RingsAdvice(const std::string& caption) {
    // Only the exact captions "O O" and "O" give words; any other caption, the empty one included,
    // gives an empty part.
    if (caption == "O O") {
        return Utf8("два кольца — EVEN");
    }
    if (caption == "O") {
        return Utf8("одно кольцо — ODD");
    }
    return {};
}

QString SideAdvice(TIndicatorPlacement placement) {
    // Free breaks out to the empty return below, as does any value the switch does not list.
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

// Sets the description and, when it changed, tells a screen reader.
void Describe(QWidget& widget, const QString& description) {
    // An unchanged text returns early, so drawing the same readout again sends a screen reader no
    // event.
    if (widget.accessibleDescription() == description) {
        return;
    }
    widget.setAccessibleDescription(description);
    // Sent after the new description is set, so a reader that asks on the event reads the new
    // text.
    QAccessibleEvent event(&widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace

QString IndicatorDescription(const TGameReadout& readout) {
    QStringList parts;
    // The parts keep this order (colour, rings, side) and empty ones are skipped: a red indicator
    // captioned "O" and docked right reads "Совет: " then the red word, "одно кольцо — ODD" and
    // "справа — 19-36", joined by commas.
    for (const QString& part :
         {ColourAdvice(readout.IndicatorColour), RingsAdvice(readout.IndicatorCaption),
          SideAdvice(readout.IndicatorPlacement)}) {
        if (!part.isEmpty()) {
            parts.append(part);
        }
    }
    // With all three parts empty the description says there is no advice, not a bare "Совет: ".
    if (parts.isEmpty()) {
        return Utf8("Совета нет");
    }
    return Utf8("Совет: ") + parts.join(QStringLiteral(", "));
}

void NameControls(const TFormControls& controls) {
    controls.Panel1->setAccessibleName(Utf8("Игровое поле"));
    for (const TWheelEntry& entry : WheelTable()) {
        // Tiles is indexed by the wheel number, so every entry's Number must fall inside it.
        controls.Tiles[static_cast<std::size_t>(entry.Number)]->setAccessibleName(
            TileSpokenName(entry));
    }
    controls.Image2->setAccessibleName(Utf8("Баннер"));
    controls.Image2->SetAccessibleRole(QAccessible::Link);
    controls.Readout.Panel39->setAccessibleName(Utf8("Полоса индикатора"));
    controls.Readout.Panel40->setAccessibleName(Utf8("Индикатор совета"));
    controls.Readout.Memo9->setAccessibleName(Utf8("Проценты"));
    controls.StatusBar1->setAccessibleName(Utf8("Выпавшие числа"));
}

void DescribeBanner(TClickPanel& banner, const QString& link) {
    // An empty link is described as leading nowhere.
    Describe(banner, link.isEmpty() ? Utf8("Никуда не ведёт") : Utf8("Ведёт на ") + link);
}

void DescribeReadout(const TGameReadout& readout, const TFormControls& controls) {
    // Each goes through Describe, so only a changed description is told to a screen reader.
    Describe(*controls.Readout.Panel40, IndicatorDescription(readout));
    Describe(*controls.Readout.Panel39, QString::fromStdString(readout.IndicatorBarText));
    Describe(*controls.StatusBar1, QString::fromStdString(readout.HistoryText));
}

} // namespace quintaro::ui
