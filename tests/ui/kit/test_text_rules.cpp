// SPDX-License-Identifier: MIT
// The rules the window and guide tests hold every text to: each finds its fault and lets the same
// figure written the right way through, and the digits that are no quantity pass.
#include "kit/text_rules.h"
#include "test_registry.h"

#include <QTest>

#include <algorithm>

using namespace quintaro::test;

// Each row pairs a text with the start of the one fault the rule checkers should report for it, or
// with nothing when the text is written correctly.
class TTextRulesTest : public QObject {
    Q_OBJECT

private slots:
    void eachRuleFindsItsFault_data();
    void eachRuleFindsItsFault();
};

void TTextRulesTest::eachRuleFindsItsFault_data() {
    QTest::addColumn<QString>("text");
    // A match needs only the message's opening words, so the rest of a fault's wording can change
    // without breaking these rows.
    QTest::addColumn<QString>("fault"); // the start of the one fault found, or empty for none
    // "_" stands for the no-break space, "~" for a thin space.
    const auto row = [](const char* name, const char* text, const char* fault) {
        // Only the text gets the placeholder swap; the expected fault is taken as written. For
        // example "20_000" becomes 20, a no-break space, then 000.
        QTest::newRow(name)
            << QString::fromUtf8(text).replace(u'_', QChar(0x00A0)).replace(u'~', QChar(0x2009))
            << QString::fromUtf8(fault);
    };
    row("grouped from 10 000", "прочитано 20_000 результатов, 1_000_000 спинов", "");
    row("four digits whole", "9999 и 3238,0", "");
    // Grouping rows: five digits or more need no-break grouping, four digits must stay whole, and
    // an ordinary or thin space inside a number is a fault.
    row("ungrouped", "в списке 32768.", "five digits");
    row("four digits grouped", "ещё 9_999 записей", "a group in a four-digit");
    row("a decimal's four digits grouped", "при ожидаемых 3_238,0", "a group in a four-digit");
    row("an ordinary space in a number", "ещё 12 345 знаков", "a space other");
    row("a thin space in a number", "ещё 12~345 знаков", "a space other");
    row("a decimal point", "в среднем 1.5", "a decimal point");
    row("a true minus", "итог −2,7, z_=_+1,8", "");
    row("a hyphen for a minus", "итог -2,7", "a hyphen or a dash for a minus");
    row("an en dash for a minus", "итог –2,7", "a hyphen or a dash for a minus");
    row("per cent after a no-break space", "48,6_% и 33_%", "");
    row("per cent after a space", "48,6 %", "a per cent sign");
    row("per cent after no space", "33%", "a per cent sign");
    row("per cent naming a column", "Выиграно, %", "");
    row("a range with an en dash", "обычно 6–17 раз, 47,81–52,19", "");
    row("a range with a hyphen", "обычно 6-17 раз", "a hyphen or an em dash");
    row("a range with an em dash", "обычно 6—17 раз", "a hyphen or an em dash");
    row("the sides with their hyphen", "1-18 и 19-36", "");
    row("a place", "12_001-й", "");
    row("the guide's version", "Quintaro, версия 1.0.0.", "");
    row("the main window's lines as the guide quotes them", "«Красное = 59%»", "");
    // Word rows check the set names and sides of the table by their exact spelling and case;
    // "Красное и Чёрное" is the accepted pair.
    row("колонки", "Колонки", "колонки for Колонны");
    row("чёт", "Чёт и нечет", "чёт for EVEN");
    row("1–18 as a side", "1–18 и 19–36", "1–18 with a dash");
    row("1–18 as a range of counts", "обычно 1–18 раз", "");
    row("a side in lower case", "чёрное", "a side in lower case");
    row("a pair in lower case", "Красное и чёрное", "a pair's second side");
    row("the glossary's pair", "Красное и Чёрное", "");
    row("a sector without its accent", "Voisins du zero", "zéro without its accent");
    // Count rows check the noun form after a number, including after "по" and "из"; decimals and
    // words that are no counted noun are left alone.
    row("counts and their nouns", "1 спин, 2 спина, 5 спинов, 21 ставка, 12_345 знаков", "");
    row("a count after по and after из", "игры по 21 спину, из 21 спина, по 5 спинов", "");
    row("a noun in the few form after five", "после 5 спина", "a counted noun");
    row("a noun in the plural after twenty-one", "21 спинов", "a counted noun");
    // The no-break space makes this "10 001", which must be read as one count rather than as its
    // last group 001.
    row("a grouped count decides, not its last group", "10_001 спинов", "a counted noun");
    row("a decimal's digits are no count", "в среднем 0,8 числа из 37, 8,9 раза", "");
    row("a word that is no counted noun", "5 красных", "");
}

// A row with no expected fault fails on any message from any checker. Otherwise it passes when at
// least one message starts with the expected text, even if others are found too.
void TTextRulesTest::eachRuleFindsItsFault() {
    QFETCH(QString, text);
    QFETCH(QString, fault);
    // The three checkers' messages are joined so a row need not say which checker owns its fault.
    const QStringList found = FigureFaults(text) + WordFaults(text) + CountFaults(text);
    if (fault.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
        return;
    }
    const bool named = std::any_of(found.begin(), found.end(),
                                   [&fault](const QString& one) { return one.startsWith(fault); });
    QVERIFY2(named, qPrintable(found.join(u'\n')));
}

QUINTARO_TEST_GUILESS_MAIN(TTextRulesTest)
#include "test_text_rules.moc"
