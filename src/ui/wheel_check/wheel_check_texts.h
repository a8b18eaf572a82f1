// SPDX-License-Identifier: MIT
// The wheel check window's words: the verdict, the tests' rows, the reader's problems and the
// charts' text alternatives, put together from what the engine found.
#pragma once

#include "wheel_check/list_reader.h"
#include "wheel_check/wheel_check.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace quintaro::ui {

inline constexpr char kWheelCheckTitle[] = "Проверка колеса";

// "4 812", "10 000": a count in the added windows' one way.
QString GroupedCount(std::uint64_t count);
// "0,032", "< 0,001".
QString PValueText(double p);

QString TestName(TTestId test);

// A table of the report as text: its column headers and rows.
struct TTextTable {
    QStringList Header;
    std::vector<QStringList> Rows;
};

// Every test: its name, statistic, p-value and meaning.
TTextTable TestsTable(const TWheelReport& report);
// Every cell of every group and of the racetrack: counts against a fair wheel's.
TTextTable GroupsTable(const TWheelReport& report);
// The hottest arc of each length.
TTextTable ArcsTable(const TWheelReport& report);

// The verdict in plain words with its evidence, and always how many spins a sound one needs.
QString VerdictText(const TWheelReport& report);

// What was read from a file: how many results from how many lines, the encoding, a skipped
// header: "«list.txt»: прочитано 3 результата из 2 строк (Windows-1251)."
QString FileSummaryText(const QString& fileName, const TListRead& read);
// The same of the clipboard, whose text has no encoding of its own.
QString ClipboardSummaryText(const TListRead& read);
// What the results of the current game added.
QString GameSummaryText();
// "Добавлено: 9 997 · всего: 19 997.": what a source added to the list, and the list's size.
QString AddedText(std::uint64_t added, std::uint64_t total);
// "Пропущено записей, которые не результаты: 3."
QString SkippedText(std::uint64_t skipped);
// Each bad entry by line and place, one a line, and how many more there are.
QString BadEntriesText(const TListRead& read);
// Why a file could not be read, or an empty string when it could.
QString FileProblemText(TFileProblem problem, const QString& fileName);
// Why the clipboard could not be read: Missing where it holds no text at all, Binary where its
// text is binary data, Empty where it holds no entry; or an empty string when it could.
QString ClipboardProblemText(TFileProblem problem);

// The charts in words: every pocket's standardised deviation, in wheel order or by number.
QString WheelChartDescription(const TWheelReport& report);
QString BoardChartDescription(const TWheelReport& report);

// "+1,8" or "−0,4": a deviation as the charts write it.
QString DeviationText(double z);

} // namespace quintaro::ui
