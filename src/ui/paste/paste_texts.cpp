// SPDX-License-Identifier: MIT
// The paste dialog's words: the preview, the faults and the room left.
#include "ui/paste/paste_texts.h"

#include "game/game_results.h"
#include "game/result_tokens.h"
#include "ui/kit/number_text.h"
#include "ui/kit/russian_words.h"

#include <QStringList>

#include <algorithm>

namespace quintaro::ui {

namespace {

QString OutOfLimit(std::size_t size) {
    return QString::fromUtf8("%1 из %2").arg(size).arg(kMoveLimit);
}

// "3 результата: первым 17, последним 0 — станет 26 из 90"; the game's size is
// left out where the list does not fit, which the problems then tell.
QString Preview(const TResultList& list, const TPastePlan& plan, bool newGame) {
    const std::vector<int>& numbers = list.Numbers;
    if (numbers.empty()) {
        return QString::fromUtf8("Нет результатов: вставьте или впишите номера от 0 до 36.");
    }
    QString text = CountOf(numbers.size(), TNoun::Result) + QStringLiteral(": ");
    text +=
        numbers.size() == 1
            ? QString::number(numbers.front())
            : QString::fromUtf8("первым %1, последним %2").arg(numbers.front()).arg(numbers.back());
    if (newGame) {
        text += QString::fromUtf8(" — новая игра, станет %1").arg(OutOfLimit(numbers.size()));
    } else if (plan.Fits) {
        text += QString::fromUtf8(" — станет %1").arg(OutOfLimit(plan.SizeAfter));
    }
    return text;
}

// "«37», 5-й: не номер рулетки", one a line, and how many more there are.
QStringList BadTokenLines(const TResultList& list) {
    QStringList lines;
    for (const TBadToken& token : list.BadTokens) {
        lines << QString::fromUtf8("«%1», %2: не номер рулетки")
                     .arg(QString::fromStdString(token.Text), Ordinal(token.Place));
    }
    if (list.BadTokenCount > list.BadTokens.size()) {
        lines << QString::fromUtf8("…и ещё ") +
                     CountOf(list.BadTokenCount - list.BadTokens.size(), TNoun::Error);
    }
    return lines;
}

QString LimitLine(std::size_t listSize, const TPastePlan& plan) {
    QString line =
        plan.Room == 0
            ? QString::fromUtf8("В игре нет места: в ней уже %1.").arg(OutOfLimit(kMoveLimit))
            : QString::fromUtf8("В игре есть место ещё на %1, а в списке %2.")
                  .arg(CountOf(plan.Room, TNoun::Result, TCountCase::Accusative))
                  .arg(GroupedNumber(static_cast<std::int64_t>(listSize)));
    if (!plan.FitsNewGame) {
        line += QString::fromUtf8(" Игра вмещает не больше %1.")
                    .arg(CountOf(kMoveLimit, TNoun::Result, TCountCase::Genitive));
    }
    return line;
}

// Why OK stays disabled, told beside the preview.
QString ReasonText(const TPasteVerdict& verdict) {
    switch (verdict.Fault()) {
    case TPasteFault::None:
        return {};
    case TPasteFault::BadTokens:
        return QString::fromUtf8("OK недоступна: исправьте или удалите ") +
               CountOf(verdict.List().BadTokenCount, TNoun::Error, TCountCase::Accusative) +
               QString::fromUtf8(" в списке.");
    case TPasteFault::NoResults:
        return QString::fromUtf8("OK недоступна: в списке нет номеров.");
    case TPasteFault::NoRoom:
        return QString::fromUtf8("OK недоступна: список не помещается в игру — начните новую.");
    case TPasteFault::TooLong:
        break;
    }
    return QString::fromUtf8("OK недоступна: список длиннее игры.");
}

bool IsSeparator(QChar character) {
    return character.isSpace() || character == u',' || character == u';';
}

// Where the head ends: at the bound, or inside the first token too long to be
// a result by far, which no text box lays out quickly on one line.
qsizetype HeadEnd(const QString& text) {
    const qsizetype bound = std::min(text.size(), kPasteHeadLength);
    qsizetype tokenLength = 0;
    for (qsizetype at = 0; at < bound; ++at) {
        tokenLength = IsSeparator(text[at]) ? 0 : tokenLength + 1;
        if (tokenLength > kLongestPastedToken) {
            return at;
        }
    }
    return bound;
}

} // namespace

TPasteHead HeadOfPaste(const QString& text) {
    qsizetype cut = HeadEnd(text);
    if (cut == text.size()) {
        return {text, 0};
    }
    // Back to the last separator, so that no number is cut in two; a long
    // token is cut where it is, but not inside a character.
    const qsizetype end = cut;
    while (cut > 0 && !IsSeparator(text[cut - 1]) && end - cut < kLongestPastedToken) {
        --cut;
    }
    if (cut == 0 || !IsSeparator(text[cut - 1])) {
        cut = text[end - 1].isHighSurrogate() ? end - 1 : end;
    }
    return {text.left(cut), text.size() - cut};
}

QString LeftOutLine(qsizetype leftOut) {
    if (leftOut == 0) {
        return {};
    }
    const auto count = static_cast<std::uint64_t>(leftOut);
    return QString::fromUtf8("Вставлено только начало буфера обмена: ещё ") +
           CountOf(count, TNoun::Character) +
           QString::fromUtf8(EndsInOne(count) ? " не вошёл." : " не вошли.");
}

QString NormalisedPaste(const QString& text) {
    return QString::fromStdString(FoldedText(text.toStdString()));
}

TPasteView ViewPaste(const TPasteVerdict& verdict) {
    const TResultList& list = verdict.List();
    const TPastePlan& plan = verdict.Plan();
    TPasteView view;
    view.Preview = Preview(list, plan, verdict.NewGame());
    view.Reason = ReasonText(verdict);
    QStringList problems = BadTokenLines(list);
    if (!plan.Fits && !verdict.NewGame()) {
        problems << LimitLine(list.Numbers.size(), plan);
    }
    view.Problems = problems.join(QLatin1Char('\n'));
    return view;
}

} // namespace quintaro::ui
