// SPDX-License-Identifier: MIT
// The rules of the program's figures and words as regular expressions, and the text around each
// place that breaks one.
#include "kit/text_rules.h"

#include "ui/kit/russian_words.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace quintaro::test {

namespace {

// Every rule finds its fault in a figure; the spaces are written by their codes, since the
// no-break one looks like any other here.
const std::array<TTextRule, 7> kFigureRules{{
    {"five digits or more without their groups", R"(\d{5,})"},
    {"a group in a four-digit number", R"((?<![\d,\x{00A0}])\d\x{00A0}\d{3}(?!\d|\x{00A0}\d))"},
    {"a space other than the no-break one inside a number",
     R"(\d[\t \x{2000}-\x{200A}\x{202F}\x{205F}\x{3000}]\d{3}(?!\d))"},
    {"a decimal point", R"(\d\.\d)"},
    {"a hyphen or a dash for a minus", R"((?<![\w)])[-\x{2010}\x{2011}\x{2012}\x{2013}]\d)"},
    {"a per cent sign without a no-break space after its figure",
     R"(\d%|\d[\t \x{2000}-\x{200A}\x{202F}\x{205F}\x{3000}]%)"},
    {"a hyphen or an em dash between a range's ends",
     R"(\d ?[-\x{2010}\x{2011}\x{2012}] ?\d|\d\x{2014}\d)"},
}};

// Digits that are no quantity, each with why: they are let through the figure rules.
const std::array<TTextRule, 3> kNotQuantities{{
    {"the sides 1-18 and 19-36, named with a hyphen as the main window names them",
     R"((?<![\d,])(?:1-18|19-36)(?![\d]))"},
    {"the program's version in the guide, a dotted triple", R"(версия \d+\.\d+\.\d+)"},
    {"the main window's probability lines as the guide quotes them, written the main window's way",
     R"(= \d{1,3}%)"},
}};

// The windows once wrote these, and the guide checks its own words against them too. A numeric
// range of counts ("1–18 раз", "1–18 (3–50 %)") is a range, not a side.
const std::vector<TTextRule> kWordVariants{
    {"черное without ё", R"((?i)\bчерн)"},
    {"чёт for EVEN", R"((?i)(?<!\w)(чёт|чет)(?!\w))"},
    {"нечет for ODD", R"((?i)(?<!\w)(нечёт|нечет))"},
    {"Even or Odd in lower case", R"(\b(Even|even|Odd|odd)\b)"},
    {"zero in Latin lower case", R"(\b(zero|ZERO)\b)"},
    {"1–18 with a dash", R"(\b1\s*[–—]\s*18\b(?!\s*(раз|спин|\(|%)))"},
    {"19–36 with a dash", R"(\b19\s*[–—]\s*36\b(?!\s*(раз|спин|\(|%)))"},
    {"1-18 spaced", R"(\b(1 - 18|19 - 36)\b)"},
    {"a dozen with a hyphen", R"(\b(1-12|13-24|25-36)\b)"},
    {"колонки for Колонны", R"((?i)колонк)"},
    {"sectors in Russian letters", R"((?i)(вуазен|тьер|орфел))"},
    {"zéro without its accent", R"(\bdu zero\b|\bJeu zero\b)"},
    {"a side in lower case, named on its own", R"((?m)^(красное|чёрное)$)"},
    {"a pair's second side in lower case", R"((?i:красное) и чёрное)"},
};

struct TCompiled {
    QString Fault;
    QRegularExpression Pattern;
};

// Compiled once: a window's texts are checked by the thousand.
template <class TRules> std::vector<TCompiled> Compiled(const TRules& rules) {
    std::vector<TCompiled> compiled;
    for (const auto& rule : rules) {
        compiled.push_back({QString::fromUtf8(rule.Fault),
                            QRegularExpression(QString::fromUtf8(rule.Pattern),
                                               QRegularExpression::UseUnicodePropertiesOption)});
    }
    return compiled;
}

// The match with a little of the text either side, on one line.
QString InContext(const QString& text, const QRegularExpressionMatch& match) {
    constexpr qsizetype kSide = 24;
    const qsizetype start = std::max<qsizetype>(0, match.capturedStart() - kSide);
    const QString around = text.mid(start, match.capturedEnd() + kSide - start);
    return QStringLiteral("«…%1…»").arg(QString(around).replace(u'\n', u' '));
}

QStringList Faults(const std::vector<TCompiled>& rules, const QString& text) {
    QStringList faults;
    for (const TCompiled& rule : rules) {
        QRegularExpressionMatchIterator found = rule.Pattern.globalMatch(text);
        while (found.hasNext()) {
            faults << rule.Fault + QStringLiteral(": ") + InContext(text, found.next());
        }
    }
    return faults;
}

// The text with every digit that is no quantity put out of the rules' sight.
QString QuantitiesOnly(QString text) {
    static const std::vector<TCompiled> exceptions = Compiled(kNotQuantities);
    for (const TCompiled& exception : exceptions) {
        QRegularExpressionMatchIterator found = exception.Pattern.globalMatch(text);
        while (found.hasNext()) {
            const QRegularExpressionMatch match = found.next();
            for (qsizetype at = match.capturedStart(); at < match.capturedEnd(); ++at) {
                text[at] = text[at].isDigit() ? u'#' : text[at];
            }
        }
    }
    return text;
}

} // namespace

const std::vector<TTextRule>& WordVariants() {
    return kWordVariants;
}

QStringList FigureFaults(const QString& text) {
    static const std::vector<TCompiled> rules = Compiled(kFigureRules);
    return Faults(rules, QuantitiesOnly(text));
}

QStringList WordFaults(const QString& text) {
    static const std::vector<TCompiled> rules = Compiled(kWordVariants);
    return Faults(rules, text);
}

QStringList CountFaults(const QString& text) {
    // A whole count, grouped or not, not the end of a decimal or of a longer figure, then its word.
    static const QRegularExpression counted(
        QStringLiteral(R"((?<![\d,\x{00A0}])(\d{1,3}(?:\x{00A0}\d{3})+|\d+)[ \x{00A0}](\p{L}+))"),
        QRegularExpression::UseUnicodePropertiesOption);
    QStringList faults;
    QRegularExpressionMatchIterator found = counted.globalMatch(text);
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        bool whole = false;
        const std::uint64_t count =
            QString(match.captured(1)).remove(QChar(0x00A0)).toULongLong(&whole);
        if (whole && !ui::MayFollow(count, match.captured(2))) {
            faults << QStringLiteral("a counted noun that does not agree with its count: ") +
                          InContext(text, match);
        }
    }
    return faults;
}

} // namespace quintaro::test
