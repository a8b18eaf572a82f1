// SPDX-License-Identifier: MIT
// The statistics window's line of the game's results, each in its colour.
#pragma once

#include "game/game_results.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QString>

namespace quintaro::ui {

// The game's results oldest first, each in its tile's colour, the last one
// marked, as rich text for a wrapping label; "Результатов ещё нет" when none.
QString ResultsLineText(const TGameResults& results);

// The same line as a screen reader says it: "17, 0, последний: 5".
QString ResultsSpokenText(const TGameResults& results);

// The caption above it: "Результаты игры: 12 из 90".
QString ResultsCaptionText(const TGameResults& results);

// The line of results: drawn in colour, read out as its spoken text, which a
// screen reader gets as the line's own text; its caption stays its label.
class TResultsLine : public QLabel {
    Q_OBJECT

public:
    explicit TResultsLine(QWidget* parent);

    void Show(const TGameResults& results);
    const QString& SpokenText() const { return FSpoken; }

private:
    QString FSpoken;
};

// What a screen reader is given of the line: static text with a text
// interface over the spoken text, read a character, word or line at a time.
class TResultsLineAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TResultsLineAccessible(TResultsLine* line);

    QString text(QAccessible::Text kind) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    const TResultsLine& Line() const;
};

} // namespace quintaro::ui
