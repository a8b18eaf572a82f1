/*
 * Builds a plain-text box with both scroll bars off, its given base colour and black text, and
 * shows a list of lines in it. ShowMemoLines replaces the whole text, then applies FormatLines
 * again, because new plain text carries no block formats, and brings the cursor and view back to
 * the top.
 */
#include "ui/memo.h"

#include "ui/colours.h"
#include "ui/place.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace quintaro::ui {

namespace {

// Each string is read as UTF-8 and becomes one paragraph; an empty vector gives an empty text.
QString JoinedLines(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) {
        texts.append(QString::fromStdString(line));
    }
    return texts.join(u'\n');
}

// Line pitch and alignment go into every paragraph: plain text set anew
// carries no formats of its own.
void FormatLines(QTextEdit& memo) {
    QTextBlockFormat format;
    // A fixed height equal to the font's line height gives every line the same pitch, whatever it
    // holds.
    format.setLineHeight(QFontMetrics(memo.font()).height(), QTextBlockFormat::FixedHeight);
    format.setAlignment(memo.document()->defaultTextOption().alignment());
    QTextCursor cursor(memo.document());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
}

} // namespace

QTextEdit* BuildMemo(QWidget* parent, const char* name, const QRect& geometry, const QColor& base) {
    auto* memo = Place<QTextEdit>(parent, name, geometry);
    memo->setAcceptRichText(false);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetBase(*memo, base);
    SetTextColour(*memo, kBlack);
    FormatLines(*memo);
    return memo;
}

void ShowMemoLines(QTextEdit& memo, const std::vector<std::string>& lines) {
    memo.setPlainText(JoinedLines(lines));
    FormatLines(memo);
    memo.moveCursor(QTextCursor::Start);
    // The scroll bar is hidden, but its value still sets what shows: zero puts the first line at
    // the top.
    memo.verticalScrollBar()->setValue(0);
}

} // namespace quintaro::ui
