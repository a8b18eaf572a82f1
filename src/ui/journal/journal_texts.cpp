// SPDX-License-Identifier: MIT
// The journal's words for the player, one sentence for each reason a file cannot be written.
#include "ui/journal/journal_texts.h"

#include "ui/kit/grouped_counts.h"

#include <QDir>

#include <array>
#include <utility>

namespace quintaro::ui {

namespace {

// Each fault the player can be told of, with a sentence that starts in lower case because it
// follows a colon; a fault not listed here, None among them, has no sentence.
constexpr std::array<std::pair<TJournalFault, const char*>, 6> kFaultTexts{{
    {TJournalFault::Locked, "этот журнал уже ведёт другая запущенная программа Quintaro."},
    {TJournalFault::NotJournal, "этот файл — не журнал Quintaro; он оставлен как есть."},
    {TJournalFault::NewerVersion,
     "журнал записан более новой версией Quintaro, и эта версия его не дописывает."},
    {TJournalFault::Unwritable, "нет права записи в этот файл или в его папку."},
    {TJournalFault::NoSpace, "диск заполнен."},
    {TJournalFault::Gone, "папка журнала или диск сейчас недоступны."},
}};

// A linear search of the six entries; an unlisted fault gives an empty string, so the message ends
// at its colon.
QString FaultText(TJournalFault fault) {
    for (const auto& [known, text] : kFaultTexts) {
        if (known == fault) {
            return QString::fromUtf8(text);
        }
    }
    return {};
}

// The path with the platform's separators, between guillemets: on Windows "C:/games/j.csv" is
// shown as «C:\games\j.csv».
QString Shown(const QString& path) {
    return QString::fromUtf8("«") + QDir::toNativeSeparators(path) + QString::fromUtf8("»");
}

} // namespace

QString CannotKeepJournalText(const QString& path, TJournalFault fault) {
    return QString::fromUtf8("Журнал ") + Shown(path) + QString::fromUtf8(" не удаётся вести: ") +
           FaultText(fault);
}

// A set fault means writing has stopped and lines wait; no fault means writing has resumed, and
// the message counts the lines written late.
QString JournalStateText(const QString& path, const TJournalState& state) {
    if (state.Fault != TJournalFault::None) {
        return QString::fromUtf8("Журнал ") + Shown(path) +
               QString::fromUtf8(" сейчас не записывается: ") + FaultText(state.Fault) +
               QString::fromUtf8(" Игра продолжается: записи ждут и будут дописаны, как только "
                                 "файл снова станет доступен. Можно и выбрать другой файл: "
                                 "«Вести журнал…».");
    }
    QString text = QString::fromUtf8("Журнал ") + Shown(path) +
                   QString::fromUtf8(" снова записывается: дописано с опозданием ") +
                   GroupedCountOf(state.Late, "запись", "записи", "записей") +
                   QString::fromUtf8(".");
    // The lost lines are named only when there were some, so a resumption with none lost ends
    // after the late count.
    if (state.Lost > 0) {
        text += QString::fromUtf8(" Не вошли, и журнал это отметил: ") +
                GroupedCountOf(state.Lost, "запись", "записи", "записей") + QString::fromUtf8(".");
    }
    return text;
}

// The reason is appended as given, not looked up among the faults.
QString CannotSaveText(const QString& path, const QString& reason) {
    return QString::fromUtf8("Игру не удаётся сохранить в ") + Shown(path) +
           QString::fromUtf8(": ") + reason;
}

} // namespace quintaro::ui
