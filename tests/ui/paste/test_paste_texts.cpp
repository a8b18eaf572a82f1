// SPDX-License-Identifier: MIT
// The paste dialog's words for the engine's verdict on a list: the preview,
// each bad token by place and text, the limit, and when OK may enter it.
#include "test_registry.h"

#include "game/result_list.h"
#include "ui/paste/paste_texts.h"

#include <QTest>

#include <string>
#include <vector>

using namespace quintaro;

// Checks the paste dialog's texts against the engine's verdicts on pasted lists, and the clipboard
// helpers: normalising foreign digits and cutting an oversized paste to a head.
class TPasteTextsTest : public QObject {
    Q_OBJECT

private slots:
    void viewTellsTheList_data();
    void viewTellsTheList();
    void manyBadTokensAreCounted();
    void countsAgreeWithWhatTheySay_data();
    void countsAgreeWithWhatTheySay();
    void otherDigitsAreReadAsDigits_data();
    void otherDigitsAreReadAsDigits();
    void aHugeClipboardGivesItsHead_data();
    void aHugeClipboardGivesItsHead();
};

namespace {

// One row of the view table: the pasted text, the game it goes into, and every text the dialog
// should show for it.
struct TViewCase {
    const char* Name;
    const char* Text;
    // How many results the game already holds before the paste.
    int GameSize;
    bool NewGame;
    const char* Preview;
    // Expected problem lines joined by newlines; empty when the list has no bad tokens and fits.
    const char* Problems;
    // Compared with the verdict itself, not the view; in every row the Reason is empty exactly
    // when this is true.
    bool CanEnter;
    const char* Reason; // beside the preview while OK is disabled
};

// The new game is only a choice where the list does not fit.
const TViewCase kViewCases[] = {
    {"one result", "zero", 0, false, "1 результат: 0 — станет 1 из 90", "", true, ""},
    {"fills the game", "4 5", 88, false, "2 результата: первым 4, последним 5 — станет 90 из 90",
     "", true, ""},
    {"new game while it fits", "4 5", 10, true,
     "2 результата: первым 4, последним 5 — станет 12 из 90", "", true, ""},
    {"a full game", "4", 90, false, "1 результат: 4", "В игре нет места: в ней уже 90 из 90.",
     false, "OK недоступна: список не помещается в игру — начните новую."},
    {"a full game, new game", "4", 90, true, "1 результат: 4 — новая игра, станет 1 из 90", "",
     true, ""},
    {"one place left", "4 5", 89, false, "2 результата: первым 4, последним 5",
     "В игре есть место ещё на 1 результат, а в списке 2.", false,
     "OK недоступна: список не помещается в игру — начните новую."},
    {"a long token cut", "7 12345678901234567890", 0, false, "1 результат: 7 — станет 1 из 90",
     "«1234567890123456…», 2-й: не номер рулетки", false,
     "OK недоступна: исправьте или удалите 1 ошибку в списке."},
    {"bad tokens only", "a;b", 0, false, "Нет результатов: вставьте или впишите номера от 0 до 36.",
     "«a», 1-й: не номер рулетки\n«b», 2-й: не номер рулетки", false,
     "OK недоступна: исправьте или удалите 2 ошибки в списке."},
    {"nothing at all", " ", 0, false, "Нет результатов: вставьте или впишите номера от 0 до 36.",
     "", false, "OK недоступна: в списке нет номеров."},
};

} // namespace

// The literals hold Cyrillic, so each one goes through fromUtf8 before it becomes a column.
void TPasteTextsTest::viewTellsTheList_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("gameSize");
    QTest::addColumn<bool>("newGame");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("problems");
    QTest::addColumn<bool>("canEnter");
    QTest::addColumn<QString>("reason");
    for (const TViewCase& row : kViewCases) {
        QTest::newRow(row.Name) << QString::fromUtf8(row.Text) << row.GameSize << row.NewGame
                                << QString::fromUtf8(row.Preview) << QString::fromUtf8(row.Problems)
                                << row.CanEnter << QString::fromUtf8(row.Reason);
    }
}

void TPasteTextsTest::viewTellsTheList() {
    QFETCH(QString, text);
    QFETCH(int, gameSize);
    QFETCH(bool, newGame);
    QFETCH(QString, preview);
    QFETCH(QString, problems);
    QFETCH(bool, canEnter);
    QFETCH(QString, reason);
    TGameResults game;
    for (int i = 0; i < gameSize; ++i) {
        // Only the count of these filler results shows in the expected texts: "one place left"
        // starts at 89, so two results overflow and the preview loses its "станет … из 90" tail.
        game.Append(1);
    }
    const TPasteVerdict verdict =
        JudgePaste(ParseResultList(text.toStdString(), false), game, newGame);
    const ui::TPasteView view = ui::ViewPaste(verdict);
    QCOMPARE(view.Preview, preview);
    QCOMPARE(view.Problems, problems);
    QCOMPARE(verdict.CanEnter(), canEnter);
    QCOMPARE(view.Reason, reason);
}

// The engine keeps the first 50; the rest are a count, in words.
void TPasteTextsTest::manyBadTokensAreCounted() {
    std::string text = "1";
    // One good result, then 55 bad tokens. The first bad one is the 2nd token. 50 are listed and
    // one summary line counts the other 5, giving 51 lines.
    for (int i = 0; i < 55; ++i) {
        text += " x";
    }
    const TPasteVerdict verdict = JudgePaste(ParseResultList(text, false), {}, false);
    const ui::TPasteView view = ui::ViewPaste(verdict);
    const QStringList lines = view.Problems.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 51);
    QCOMPARE(lines.front(), QStringLiteral("«x», 2-й: не номер рулетки"));
    QCOMPARE(lines.back(), QStringLiteral("…и ещё 5 ошибок"));
    QVERIFY(!verdict.CanEnter());
}

namespace {

// A list of the given number of results after as many words that are no results.
ui::TPasteView ViewOfBadTokens(int count) {
    // One valid result "1", then count bad "x" tokens, so the error count equals count.
    std::string text = "1";
    for (int i = 0; i < count; ++i) {
        text += " x";
    }
    return ui::ViewPaste(JudgePaste(ParseResultList(text, false), {}, false));
}

} // namespace

// The count's noun, and a verb that agrees with it, as each count asks.
void TPasteTextsTest::countsAgreeWithWhatTheySay_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The texts are built here in the data function, so the test function only compares strings.
    const auto row = [](const char* name, const QString& text, const char* expected) {
        QTest::newRow(name) << text << QString::fromUtf8(expected);
    };
    // Russian agreement: 1 and 21 take the singular noun and verb, and 22 the "few" form with a
    // plural verb. 11 ends in 1 but still takes the "many" form, so it is the case most easily got
    // wrong.
    row("1 sign left out", ui::LeftOutLine(1),
        "Вставлено только начало буфера обмена: ещё 1 знак не вошёл.");
    row("21 signs left out", ui::LeftOutLine(21),
        "Вставлено только начало буфера обмена: ещё 21 знак не вошёл.");
    row("22 signs left out", ui::LeftOutLine(22),
        "Вставлено только начало буфера обмена: ещё 22 знака не вошли.");
    row("11 signs left out", ui::LeftOutLine(11),
        "Вставлено только начало буфера обмена: ещё 11 знаков не вошли.");
    // 21 faults take the accusative singular "ошибку", as 1 does.
    row("21 faults to mend", ViewOfBadTokens(21).Reason,
        "OK недоступна: исправьте или удалите 21 ошибку в списке.");
    // 51 bad tokens leave exactly one beyond the 50 listed, so the summary line uses the singular.
    row("one more fault", ViewOfBadTokens(51).Problems.split(QLatin1Char('\n')).back(),
        "…и ещё 1 ошибка");
}

void TPasteTextsTest::countsAgreeWithWhatTheySay() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TPasteTextsTest::otherDigitsAreReadAsDigits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<int>>("numbers");
    // Full-width digits, the ideographic comma and the ideographic space must come out as plain
    // digits and separators.
    QTest::newRow("full-width digits and comma")
        << QString::fromUtf8("３，１７　０") << std::vector<int>{3, 17, 0};
    QTest::newRow("Arabic-Indic and Devanagari digits")
        << QString::fromUtf8("٣٦ १२") << std::vector<int>{36, 12};
    QTest::newRow("a no-break space between")
        << QString::fromUtf8("5\u00a07") << std::vector<int>{5, 7};
    QTest::newRow("the Russian zero, capitals")
        << QString::fromUtf8("ЗЕРО 1") << std::vector<int>{0, 1};
    QTest::newRow("a control character between")
        << QStringLiteral("12\u000119") << std::vector<int>{12, 19};
    // The digit-with-comma sign reads as 1 followed by a separator, so "🄂2" yields 1 and 2 rather
    // than 12.
    QTest::newRow("a circled number, a digit with its comma")
        << QString::fromUtf8("⑰ 🄂2") << std::vector<int>{17, 1, 2};
    // Once normalised, 37 is out of range and dropped, so only the plain 1 survives.
    QTest::newRow("a full-width 37 is still no number")
        << QString::fromUtf8("３７ 1") << std::vector<int>{1};
}

void TPasteTextsTest::otherDigitsAreReadAsDigits() {
    QFETCH(QString, text);
    QFETCH(std::vector<int>, numbers);
    // Normalisation works on the QString before the text is handed to the parser as UTF-8.
    const TResultList list = ParseResultList(ui::NormalisedPaste(text).toStdString(), false);
    QCOMPARE(list.Numbers, numbers);
}

void TPasteTextsTest::aHugeClipboardGivesItsHead_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("head");
    const qsizetype bound = ui::kPasteHeadLength;
    // Ninety "17 " entries make 270 characters, which is kept whole with nothing left out.
    QTest::newRow("a full game is whole") << QStringLiteral("17 ").repeated(90) << qsizetype{270};
    // "17 " repeated: the cut goes back to the blank before a cut number.
    QTest::newRow("numbers, cut after a blank")
        << QStringLiteral("17 ").repeated(bound) << bound - bound % 3;
    // A single token longer than any bound is cut to the longest token allowed, since no blank
    // exists to fall back to.
    QTest::newRow("one endless token")
        << QStringLiteral("7").repeated(5 * 1024 * 1024) << ui::kLongestPastedToken;
    // The overlong token after "1 2 " is dropped whole, leaving those four characters.
    QTest::newRow("numbers, then an endless token")
        << QStringLiteral("1 2 ") + QStringLiteral("7").repeated(1000) << qsizetype{4};
    // A letter outside the basic plane is two halves, never cut between them.
    QTest::newRow("no half of a letter")
        << QStringLiteral("a").repeated(ui::kLongestPastedToken - 1) +
               QString::fromUtf8("\U0001D7CF") + QStringLiteral("b").repeated(10)
        << ui::kLongestPastedToken - 1;
}

// For each row, the head must be a prefix of the paste with the expected length. LeftOut must
// count the rest, and the head must never be empty or end in a high surrogate.
void TPasteTextsTest::aHugeClipboardGivesItsHead() {
    QFETCH(QString, text);
    QFETCH(qsizetype, head);
    const ui::TPasteHead cut = ui::HeadOfPaste(text);
    QCOMPARE(cut.Text.size(), head);
    QVERIFY(text.startsWith(cut.Text));
    QCOMPARE(cut.LeftOut, text.size() - head);
    QVERIFY(!cut.Text.isEmpty() && !cut.Text.back().isHighSurrogate());
    // The left-out notice must be empty exactly when nothing was left out.
    QCOMPARE(ui::LeftOutLine(cut.LeftOut).isEmpty(), cut.LeftOut == 0);
}

QUINTARO_TEST_GUILESS_MAIN(TPasteTextsTest)
#include "test_paste_texts.moc"
