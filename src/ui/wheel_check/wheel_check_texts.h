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

// What was read: how many results from how many lines, the encoding, a skipped header.
QString ReadSummaryText(const TListRead& read);
// Each bad entry by line and place, one a line, and how many more there are.
QString BadEntriesText(const TListRead& read);
// Why a file could not be read, or an empty string when it could.
QString FileProblemText(TFileProblem problem, const QString& fileName);

// The charts in words: every pocket's standardised deviation, in wheel order or by number.
QString WheelChartDescription(const TWheelReport& report);
QString BoardChartDescription(const TWheelReport& report);

// "+1,8" or "−0,4": a deviation as the charts write it.
QString DeviationText(double z);

} // namespace quintaro::ui
