// SPDX-License-Identifier: MIT
// A readout text box, as the readout groups use it.
#include "ui/readout/memo.h"

#include "ui/kit/colours.h"
#include "ui/kit/place.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace quintaro::ui {

namespace {

QString JoinedLines(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) {
        texts.append(QString::fromStdString(line));
    }
    return texts.join(u'\n');
}

// Line pitch and alignment of every paragraph; a paragraph the text gains
// takes them over from the one it is split from.
QTextBlockFormat LineFormat(QTextEdit& memo) {
    QTextBlockFormat format;
    format.setLineHeight(QFontMetrics(memo.font()).height(), QTextBlockFormat::FixedHeight);
    format.setAlignment(memo.document()->defaultTextOption().alignment());
    return format;
}

// The whole text anew.
void ReplaceAllLines(QTextEdit& memo, const std::vector<std::string>& lines) {
    QTextCursor cursor(memo.document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockFormat(LineFormat(memo));
    cursor.insertText(JoinedLines(lines));
}

// The new text goes in behind the old one before the old one goes, so that
// the box's cursor at the start of the text stays there.
void ReplaceBlockText(const QTextBlock& block, const QString& text) {
    const int start = block.position();
    const int oldLength = block.length() - 1; // without the paragraph's end
    QTextCursor cursor(block);
    cursor.setPosition(start + oldLength);
    cursor.insertText(text);
    cursor.setPosition(start);
    cursor.setPosition(start + oldLength, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// Rewrites only the lines that differ: the box lays out again from the first
// line that changed to the last, and a box whose lines all stay as they were
// costs nothing.
void ReplaceChangedLines(QTextDocument& document, const std::vector<std::string>& lines) {
    QTextBlock block = document.begin();
    for (std::size_t row = 0; block.isValid(); ++row, block = block.next()) {
        const QString line = row < lines.size() ? QString::fromStdString(lines[row]) : QString();
        if (block.text() != line) {
            ReplaceBlockText(block, line);
        }
    }
}

// An empty box still holds one empty paragraph.
bool SameRowCount(const QTextDocument& document, const std::vector<std::string>& lines) {
    return static_cast<std::size_t>(document.blockCount()) ==
           std::max<std::size_t>(lines.size(), 1);
}

void ShowFirstLine(QTextEdit& memo) {
    const QTextCursor cursor = memo.textCursor();
    if (cursor.position() != 0 || cursor.anchor() != 0) {
        memo.moveCursor(QTextCursor::Start);
    }
    memo.verticalScrollBar()->setValue(0);
}

} // namespace

QTextEdit* BuildMemo(QWidget* parent, const char* name, const QRect& geometry, const QColor& base) {
    auto* memo = Place<QTextEdit>(parent, name, geometry);
    memo->setAcceptRichText(false);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetBase(*memo, base);
    SetTextColour(*memo, kBlack);
    QTextCursor(memo->document()).setBlockFormat(LineFormat(*memo));
    return memo;
}

void ShowMemoLines(QTextEdit& memo, const std::vector<std::string>& lines) {
    QTextDocument& document = *memo.document();
    // The readout is no step the user could take back inside the box; turning
    // undo off also drops whatever the user had typed there.
    document.setUndoRedoEnabled(false);
    // One edit, so that the box lays its text out once, after the last change;
    // inside it the cursors leave their columns to be found when needed
    // instead of laying a line out again to find them now.
    QTextCursor edit(&document);
    edit.beginEditBlock();
    // Text the user typed goes whole, as if the box were set anew.
    if (!document.isModified() && SameRowCount(document, lines)) {
        ReplaceChangedLines(document, lines);
    } else {
        ReplaceAllLines(memo, lines);
    }
    edit.endEditBlock();
    document.setModified(false);
    document.setUndoRedoEnabled(true);
    ShowFirstLine(memo);
}

} // namespace quintaro::ui
