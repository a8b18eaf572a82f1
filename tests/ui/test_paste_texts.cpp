// SPDX-License-Identifier: MIT
// The paste dialog's words for the engine's verdict on a list: the preview,
// each bad token by place and text, the limit, and when OK may enter it.
#include "test_registry.h"

#include "game/result_list.h"
#include "ui/paste/paste_texts.h"

#include <QTest>

#include <string>

using namespace quintaro;

// Runs under a core application with no widgets, as the registration at the end sets it; each slot
// either pairs with its _data table or stands alone.
class TPasteTextsTest : public QObject {
    Q_OBJECT

private slots:
    void viewTellsTheList_data();
    void viewTellsTheList();
    void manyBadTokensAreCounted();
};

namespace {

// One row of the view table: Text is parsed as pasted, GameSize results are already in the game,
// NewGame says whether the list starts a new game, and the last three are the TPasteView fields
// expected back; an empty Problems means nothing is wrong.
struct TViewCase {
    const char* Name;
    const char* Text;
    int GameSize;
    bool NewGame;
    const char* Preview;
    const char* Problems;
    bool CanEnter;
};

// The new game is only a choice where the list does not fit.
const TViewCase kViewCases[] = {
    {"one result", "zero", 0, false, "1 результат: 0 — станет 1 из 90", "", true},
    {"fills the game", "4 5", 88, false, "2 результата: первым 4, последним 5 — станет 90 из 90",
     "", true},
    {"new game while it fits", "4 5", 10, true,
     "2 результата: первым 4, последним 5 — станет 12 из 90", "", true},
    {"a full game", "4", 90, false, "1 результат: 4", "В игре нет места: в ней уже 90 из 90.",
     false},
    {"a full game, new game", "4", 90, true, "1 результат: 4 — новая игра, станет 1 из 90", "",
     true},
    {"one place left", "4 5", 89, false, "2 результата: первым 4, последним 5",
     "В игре есть место ещё на 1 результат, а в списке 2.", false},
    {"a long token cut", "7 12345678901234567890", 0, false, "1 результат: 7 — станет 1 из 90",
     "«1234567890123456…», 2-й: не номер рулетки", false},
    {"bad tokens only", "a;b", 0, false, "Нет результатов: вставьте или впишите номера от 0 до 36.",
     "«a», 1-й: не номер рулетки\n«b», 2-й: не номер рулетки", false},
};

} // namespace

void TPasteTextsTest::viewTellsTheList_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("gameSize");
    QTest::addColumn<bool>("newGame");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("problems");
    QTest::addColumn<bool>("canEnter");
    // Each case becomes a named row; the strings are UTF-8, so they go through fromUtf8 to keep
    // the Cyrillic, the dashes and the guillemets intact.
    for (const TViewCase& row : kViewCases) {
        QTest::newRow(row.Name) << QString::fromUtf8(row.Text) << row.GameSize << row.NewGame
                                << QString::fromUtf8(row.Preview) << QString::fromUtf8(row.Problems)
                                << row.CanEnter;
    }
}

void TPasteTextsTest::viewTellsTheList() {
    QFETCH(QString, text);
    QFETCH(int, gameSize);
    QFETCH(bool, newGame);
    QFETCH(QString, preview);
    QFETCH(QString, problems);
    QFETCH(bool, canEnter);
    // The rows show the limit at work: 89 already in the game leaves room for one of two results,
    // while 90 with NewGame set still gives 1 of 90, because the new game starts empty.
    const ui::TPasteView view =
        ui::ViewPaste(ParseResultList(text.toStdString(), false), std::size_t(gameSize), newGame);
    QCOMPARE(view.Preview, preview);
    QCOMPARE(view.Problems, problems);
    QCOMPARE(view.CanEnter, canEnter);
}

// The engine keeps the first 50; the rest are a count, in words.
void TPasteTextsTest::manyBadTokensAreCounted() {
    // One good result, then 55 bad tokens, so the first bad one stands at place 2.
    std::string text = "1";
    for (int i = 0; i < 55; ++i) {
        text += " x";
    }
    const ui::TPasteView view = ui::ViewPaste(ParseResultList(text, false), 0, false);
    const QStringList lines = view.Problems.split(QLatin1Char('\n'));
    // 50 kept problem lines plus one line that counts the other 55 − 50 = 5.
    QCOMPARE(lines.size(), 51);
    QCOMPARE(lines.front(), QStringLiteral("«x», 2-й: не номер рулетки"));
    QCOMPARE(lines.back(), QStringLiteral("…и ещё 5 ошибок"));
    // Any bad token blocks entry even beside a good result, as in the long-token row.
    QVERIFY(!view.CanEnter);
}

QUINTARO_TEST_GUILESS_MAIN(TPasteTextsTest)
#include "test_paste_texts.moc"
