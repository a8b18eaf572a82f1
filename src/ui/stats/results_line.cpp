// SPDX-License-Identifier: MIT
// The statistics window's line of the game's results, each in its colour.
#include "ui/stats/results_line.h"

#include "game/wheel_table.h"
#include "ui/stats/number_colours.h"

#include <QAccessible>
#include <QStringList>

namespace quintaro::ui {

namespace {

// The zero's green darkened: the board's own green is hard to read as text.
const QColor kZeroText{0x00, 0x60, 0x00};

// A green tile's number uses kZeroText, any other its face colour. With 5 as the last result the
// span holds "<b><u>[5]</u></b>" in the colour's #rrggbb name.
QString ResultText(int number, bool last) {
    const TTileColour colour = WheelEntry(number).TileColour;
    const QColor text = colour == TTileColour::Green ? kZeroText : kNumberColours.Face(colour);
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
        // Only the final place is marked: for results 17, 0, 5 only 5 is bracketed.
        words.append(ResultText(all[place], place + 1 == all.size()));
    }
    // Ordinary spaces, so that the line wraps between results.
    return words.join(QLatin1Char(' '));
}

QString ResultsSpokenText(const TGameResults& results) {
    if (results.Empty()) {
        return QString::fromUtf8("Результатов ещё нет");
    }
    QStringList words;
    for (const int number : results.All()) {
        words.append(QString::number(number));
    }
    // words is never empty here, since the empty game returned above, so back() always has an
    // element.
    words.back() = QString::fromUtf8("последний: ") + words.back();
    return words.join(QStringLiteral(", "));
}

QString ResultsCaptionText(const TGameResults& results) {
    // The count of results played so far is set against kMoveLimit.
    return QString::fromUtf8("Результаты игры: %1 из %2").arg(results.Size()).arg(kMoveLimit);
}

} // namespace quintaro::ui

namespace quintaro::ui {

TResultsLine::TResultsLine(QWidget* parent) : QLabel(parent) {}

void TResultsLine::Show(const TGameResults& results) {
    // The spoken text is compared rather than the rich text. A name change is announced only when
    // it differs, so drawing the same results again does not make a reader repeat them.
    const QString spoken = ResultsSpokenText(results);
    setText(ResultsLineText(results));
    if (spoken != FSpoken) {
        FSpoken = spoken;
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

TResultsLineAccessible::TResultsLineAccessible(TResultsLine* line)
    : QAccessibleWidget(line, QAccessible::StaticText) {}

const TResultsLine& TResultsLineAccessible::Line() const {
    // The static_cast holds because the constructor only ever wraps a TResultsLine.
    return static_cast<const TResultsLine&>(*widget());
}

// The name is the line itself; the caption is its label through the buddy.
QString TResultsLineAccessible::text(QAccessible::Text kind) const {
    return kind == QAccessible::Name ? Line().SpokenText() : QAccessibleWidget::text(kind);
}

// QAccessibleWidget alone does not report the text interface, so a reader asking for it would get
// nothing without this branch.
void* TResultsLineAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

// There is never a selection, so any index gives the empty range at offset 0.
void TResultsLineAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString TResultsLineAccessible::text(int startOffset, int endOffset) const {
    // Offsets index the spoken text: 0 to 2 of "17, 0, последний: 5" gives "17".
    return Line().SpokenText().mid(startOffset, endOffset - startOffset);
}

int TResultsLineAccessible::characterCount() const {
    // The count is in UTF-16 units, the same units the offsets in text() use.
    return static_cast<int>(Line().SpokenText().size());
}

QString TResultsLineAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace quintaro::ui
