// SPDX-License-Identifier: MIT
// Results in and out through the clipboard on the real window: a pasted list
// gives the same game as the same clicks, in one step undo takes back; what
// is copied pastes back into the same game; a bad, empty, cancelled or
// too-long list changes nothing; text boxes keep their own copy and paste.
#include "form_fixture.h"
#include "keyboard.h"
#include "test_registry.h"

#include "game/result_list.h"
#include "game/spin_game.h"
#include "ui/board/board_note.h"
#include "ui/paste/paste_dialog.h"
#include "ui/paste/paste_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <vector>

using namespace quintaro;
using namespace quintaro::test;

// Drives the started main window through its copy and paste keys, its menu entry and the paste
// dialog, and compares what it then shows with a TFormPlayer kept alongside it: Engine() gives the
// readout expected now, and States() those before each step, which the undo checks compare
// against. The helpers find the dialog's parts by their object names, so a renamed control fails
// here first. Paste sets the clipboard and presses a key, Accept clicks OK and waits for the
// dialog to go, and OpenDialog returning null is how a test knows it has gone. The metatype lets
// QTest::addColumn and QFETCH carry the key combinations of the data rows.
Q_DECLARE_METATYPE(QKeyCombination)

namespace {

// Ctrl+V and Shift+Insert are the two paste keys, Ctrl+C and Ctrl+Insert the two copy keys, and
// Ctrl+Y redoes what kUndoKey took back.
const QKeyCombination kCtrlV{Qt::ControlModifier, Qt::Key_V};
const QKeyCombination kShiftInsert{Qt::ShiftModifier, Qt::Key_Insert};
const QKeyCombination kCtrlC{Qt::ControlModifier, Qt::Key_C};
const QKeyCombination kCtrlInsert{Qt::ControlModifier, Qt::Key_Insert};
const QKeyCombination kCtrlY{Qt::ControlModifier, Qt::Key_Y};

// The application's one clipboard, shared by all the tests, so every test that reads it sets or
// clears it first.
QClipboard& Clipboard() {
    return *QGuiApplication::clipboard();
}

// The dialog on screen: one closed may wait a moment to be deleted.
ui::TPasteDialog* OpenDialog(const QWidget& form) {
    // Only dialogs parented to the form are found, and the first visible one is returned.
    for (ui::TPasteDialog* dialog : form.findChildren<ui::TPasteDialog*>()) {
        if (dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

// The dialog opened on the clipboard's text by a paste key.
ui::TPasteDialog* Paste(QWidget& form, const QString& clipboard, QKeyCombination key = kCtrlV) {
    // The clipboard is set before the key, since the dialog takes its text from the clipboard when
    // the key is pressed; the result is null when the key opened no dialog, as in a focused text
    // box.
    Clipboard().setText(clipboard);
    Press(form, key);
    return OpenDialog(form);
}

// Not checked for null: the dialog must hold a QDialogButtonBox named "PasteButtons" with an OK
// button.
QPushButton& OkButton(const ui::TPasteDialog& dialog) {
    return *dialog.findChild<QDialogButtonBox*>(QStringLiteral("PasteButtons"))
                ->button(QDialogButtonBox::Ok);
}

// A label hidden inside the dialog reads as empty, so isEmpty() on the result covers both a hidden
// label and one with no text; isVisibleTo works before the dialog is exposed.
QString Shown(const ui::TPasteDialog& dialog, const char* label) {
    const auto* shown = dialog.findChild<QLabel*>(QString::fromLatin1(label));
    return shown->isVisibleTo(&dialog) ? shown->text() : QString();
}

QCheckBox& Choice(const ui::TPasteDialog& dialog, const char* name) {
    return *dialog.findChild<QCheckBox*>(QString::fromLatin1(name));
}

// Accepts the dialog with OK, which must be enabled. Call it through CHECKED.
void Accept(ui::TPasteDialog* dialog) {
    // A QVERIFY here returns only from this helper, which is why callers go through CHECKED to
    // stop the test as well.
    QVERIFY(dialog != nullptr);
    QVERIFY(OkButton(*dialog).isEnabled());
    const QPointer<ui::TPasteDialog> open(dialog); // deleted once closed
    QTest::mouseClick(&OkButton(*dialog), Qt::LeftButton);
    // The dialog may be deleted or only hidden by the time the event loop runs, so either state
    // ends the wait.
    QTRY_VERIFY(open.isNull() || !open->isVisible());
}

// Steps of 7 modulo 37: since 7 and 37 share no factor, the first 37 values are distinct and cover
// 0 to 36. Numbers(4) is 0 7 14 21; Numbers(10, 3) is 3 10 17 24 31 1 8 15 22 29.
std::vector<int> Numbers(int count, int first = 0) {
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) {
        numbers.push_back((first + i * 7) % 37);
    }
    return numbers;
}

// Single spaces between the numbers, the form the paste dialog reads: {0, 7, 14} gives "0 7 14".
QString Listed(const std::vector<int>& numbers) {
    QStringList words;
    for (const int number : numbers) {
        words << QString::number(number);
    }
    return words.join(QLatin1Char(' '));
}

// Every text the window's controls show, each by its control's name; windows of their own, the
// board's note among them, are not the window's controls.
QStringList ShownTexts(const QWidget& form) {
    // The title comes first; each control then gives one entry, "name=text|tooltip|description",
    // even when it has no text, so comparing two lists taken in the same order catches any text
    // that changed between them.
    QStringList texts{form.windowTitle()};
    for (const QWidget* control : form.findChildren<QWidget*>()) {
        if (control->isWindow()) {
            continue;
        }
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            text = label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            text = button->text();
        } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            text = group->title();
        } else if (const auto* line = qobject_cast<const QStatusBar*>(control)) {
            text = line->currentMessage();
        } else if (const auto* memo = qobject_cast<const QTextEdit*>(control)) {
            text = memo->toPlainText();
        }
        texts << control->objectName() + u'=' + text + u'|' + control->toolTip() + u'|' +
                     control->accessibleDescription();
    }
    return texts;
}

QString CopiedResults(QWidget& form) {
    // Cleared first so that a copy which writes nothing reads back as empty instead of as the
    // clipboard's earlier text.
    Clipboard().clear();
    Press(form, kCtrlC);
    return Clipboard().text();
}

} // namespace

// Each private slot is one test; Qt runs a slot's _data function first and the test once for each
// of its rows.
class TFormPasteTest : public TStartedFormTest {
    Q_OBJECT

private slots:
    void pasteEntersAsTheSameClicks_data();
    void pasteEntersAsTheSameClicks();
    void undoTakesThePasteBackInOneStep();
    void copyThenPasteIntoANewGameGivesTheSameGame_data();
    void copyThenPasteIntoANewGameGivesTheSameGame();
    void copyOfAnEmptyGameLeavesTheClipboard();
    void copySaysHowManyItCopied_data();
    void copySaysHowManyItCopied();
    void copyNoteGoesAfterAMoment();
    void badTokensDisableOkAndChangeNothing();
    void editingTheTextReviewsItLive();
    void listPastTheLimitOffersANewGame();
    void listOverTheLimitAloneCannotBeEntered();
    void gameChangedUnderTheDialogRefusesTheList_data();
    void gameChangedUnderTheDialogRefusesTheList();
    void cancelOrEmptyClipboardChangesNothing_data();
    void cancelOrEmptyClipboardChangesNothing();
    void newestFirstIsKeptForTheNextPaste();
    void textBoxesKeepTheirCopyAndPaste_data();
    void textBoxesKeepTheirCopyAndPaste();
    void dialogIsNamedAndTabWalksIt();
    void dialogTakesTheKeyboardWhereverItOpens_data();
    void dialogTakesTheKeyboardWhereverItOpens();
    void dialogKeepsItsSizeAsMessagesChange();
    void aHugeClipboardOpensAsItsHead_data();
    void aHugeClipboardOpensAsItsHead();
    void otherDigitsAndTheRussianZeroEnter();
};

// Both rows hold the same nine results: the second is the first reversed, and its newestFirst
// turns it back. The first mixes commas, semicolons, a tab, a line break, CRLF and a double space
// as separators, and both read "Zero"/"zero" as 0.
void TFormPasteTest::pasteEntersAsTheSameClicks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("newestFirst");
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("oldest first, Ctrl+V")
        << QStringLiteral("17, 0; 5\t32\nZero  36\r\n1 19 2") << false << kCtrlV;
    QTest::newRow("newest first, Shift+Insert")
        << QStringLiteral("2 19 1 36 zero 32 5 0 17") << true << kShiftInsert;
}

// Readout, advice and history line, after a game already under way and at a
// threshold of its own, as the same results clicked one by one would show.
void TFormPasteTest::pasteEntersAsTheSameClicks() {
    QFETCH(QString, text);
    QFETCH(bool, newestFirst);
    QFETCH(QKeyCombination, key);
    TFormPlayer game(Form());
    // Three results before the paste, so the preview counts 3 + 9 = 12 of 90.
    game.Play({3, 12, 7});
    SetThreshold(Form(), 53);
    ui::TPasteDialog* dialog = Paste(Form(), text, key);
    QVERIFY(dialog != nullptr);
    // Set on every row, since the dialog keeps the choice from the paste before.
    Choice(*dialog, "NewestFirst").setChecked(newestFirst);
    QCOMPARE(Shown(*dialog, "PastePreview"),
             QStringLiteral("9 результатов: первым 17, последним 2 — станет 12 из 90"));
    CHECKED(Accept(dialog));
    // In oldest-first order whichever way the rows list them, because newestFirst reverses the
    // second row back.
    game.Follow({17, 0, 5, 32, 0, 36, 1, 19, 2});
    CHECKED(ExpectShows(Form(), game.Engine().Readout()));
    // The copy lists the three clicked results and then the pasted nine, oldest first.
    QCOMPARE(CopiedResults(Form()), QStringLiteral("3 12 7 17 0 5 32 0 36 1 19 2"));
    // Once the dialog is gone the focus returns to the board's panel.
    QTRY_COMPARE(QApplication::focusWidget(), Control<QWidget>(Form(), "Panel1"));
}

void TFormPasteTest::undoTakesThePasteBackInOneStep() {
    TFormPlayer game(Form());
    game.Play({4, 5});
    CHECKED(Accept(Paste(Form(), Listed(Numbers(30)))));
    game.Follow(Numbers(30));
    Press(Form(), kUndoKey);
    // One undo removes the thirty pasted results at once, leaving the state after the two clicks.
    CHECKED(ExpectShows(Form(), game.States()[2].Readout()));
    // Redo puts the whole paste back as one step too.
    Press(Form(), kCtrlY);
    CHECKED(ExpectShows(Form(), game.Engine().Readout()));
    // Two undos from there: the paste, then the 5 clicked before it.
    Type(Form(), {kUndoKey, kUndoKey});
    CHECKED(ExpectShows(Form(), game.States()[1].Readout()));
}

void TFormPasteTest::copyThenPasteIntoANewGameGivesTheSameGame_data() {
    QTest::addColumn<QKeyCombination>("copyKey");
    QTest::addColumn<int>("results");
    QTest::newRow("Ctrl+C, a few") << kCtrlC << 12;
    // kMoveLimit results fill the game, so the copy and the paste are tried at the full length.
    QTest::newRow("Ctrl+Insert, a full game") << kCtrlInsert << kMoveLimit;
}

void TFormPasteTest::copyThenPasteIntoANewGameGivesTheSameGame() {
    QFETCH(QKeyCombination, copyKey);
    QFETCH(int, results);
    TFormPlayer game(Form(), TInput::Handler);
    SetThreshold(Form(), 55);
    game.Play(Numbers(results, 4));
    Clipboard().clear();
    Press(Form(), copyKey);
    const QString copied = Clipboard().text();
    // What the window copies is the engine's result list as ResultListText writes it.
    QCOMPARE(copied, QString::fromStdString(ResultListText(game.Engine().Results())));
    // Called directly to start a new game; the threshold is set again so the pasted game is read
    // at the 55 the played one had.
    Form().Button3Click();
    SetThreshold(Form(), 55);
    CHECKED(Accept(Paste(Form(), copied)));
    CHECKED(ExpectShows(Form(), game.Engine().Readout()));
    QCOMPARE(CopiedResults(Form()), copied);
}

void TFormPasteTest::copyOfAnEmptyGameLeavesTheClipboard() {
    Clipboard().setText(QStringLiteral("kept"));
    Press(Form(), kCtrlC);
    // With no results a copy writes nothing, so the text put there before stays.
    QCOMPARE(Clipboard().text(), QStringLiteral("kept"));
    // No note was created, so looking it up by name finds nothing.
    QCOMPARE(Control<QLabel>(Form(), "BoardNote"), nullptr); // nothing copied, nothing said
}

void TFormPasteTest::copySaysHowManyItCopied_data() {
    QTest::addColumn<int>("results");
    QTest::addColumn<bool>("fromTheMenu"); // else the copy key
    QTest::addColumn<QString>("note");
    // The noun takes the form its count needs: 1 результат, 3 результата, 12 результатов.
    QTest::newRow("1, the key") << 1 << false << QStringLiteral("Скопировано: 1 результат");
    QTest::newRow("3, the key") << 3 << false << QStringLiteral("Скопировано: 3 результата");
    QTest::newRow("12, the menu") << 12 << true << QStringLiteral("Скопировано: 12 результатов");
}

// A note just under the board's history line says so for a moment; the window's own texts stay
// as they were.
void TFormPasteTest::copySaysHowManyItCopied() {
    QFETCH(int, results);
    QFETCH(bool, fromTheMenu);
    QFETCH(QString, note);
    TFormPlayer game(Form(), TInput::Handler);
    game.Play(Numbers(results));
    // Taken before the copy, so the comparison at the end shows that the copy changed none of the
    // window's texts.
    const QStringList shown = ShownTexts(Form());
    if (fromTheMenu) {
        Control<QAction>(Form(), "CopyEntry")->trigger();
    } else {
        Press(Form(), kCtrlC);
    }
    const auto* shownNote = Control<QLabel>(Form(), "BoardNote");
    QVERIFY(shownNote != nullptr && shownNote->isVisible());
    QCOMPARE(shownNote->text(), note);
    const auto* history = Control<QStatusBar>(Form(), "StatusBar1");
    // The note is a window of its own, so its geometry is in screen coordinates and the history
    // line is mapped to the screen to compare.
    const QRect line(history->mapToGlobal(QPoint(0, 0)), history->size());
    const QRect place = shownNote->geometry();
    // Within the history line's width, below its bottom edge, and no further down than one line's
    // height.
    QVERIFY2(line.left() <= place.left() && place.right() <= line.right() &&
                 line.bottom() < place.top() && place.top() <= line.bottom() + line.height(),
             qPrintable(QStringLiteral("note at %1,%2").arg(place.left()).arg(place.top())));
    QCOMPARE(ShownTexts(Form()), shown);
}

// The note goes by itself, a click or the focus moved meanwhile.
void TFormPasteTest::copyNoteGoesAfterAMoment() {
    TFormPlayer game(Form(), TInput::Handler);
    game.Play(Numbers(4));
    Press(Form(), kCtrlC);
    const auto* shownNote = Control<QLabel>(Form(), "BoardNote");
    QVERIFY(shownNote->isVisible());
    // Neither a click on the board nor a Tab takes the note away early.
    ClickTile(Form(), 9);
    Press(Form(), QKeyCombination(Qt::Key_Tab));
    QVERIFY(shownNote->isVisible());
    // Twice its time on screen, so a slow run does not fail while the note is still due to go.
    QTRY_VERIFY_WITH_TIMEOUT(!shownNote->isVisible(), 2 * ui::TBoardNote::kMilliseconds);
}

void TFormPasteTest::badTokensDisableOkAndChangeNothing() {
    TFormPlayer game(Form());
    game.Play({8, 9});
    // Six tokens: 37 is past the wheel, x is no number, 00 is not read as zero and -1 is negative,
    // while 5 and 12 are good; each problem names its token and its place counted from 1.
    ui::TPasteDialog* dialog = Paste(Form(), QStringLiteral("5 37 x 00 12 -1"));
    QVERIFY(dialog != nullptr);
    // One bad token is enough to disable OK for the whole list.
    QVERIFY(!OkButton(*dialog).isEnabled());
    const QString problems =
        QStringLiteral("«37», 2-й: не номер рулетки\n«x», 3-й: не номер рулетки\n"
                       "«00», 4-й: не номер рулетки\n«-1», 6-й: не номер рулетки");
    QCOMPARE(Shown(*dialog, "PasteProblems"), problems);
    // Their scrolling area, which takes the focus, reads them too.
    QCOMPARE(
        dialog->findChild<QWidget*>(QStringLiteral("PasteProblemArea"))->accessibleDescription(),
        problems);
    // Return in the box does not enter the list either: OK is disabled.
    QTest::keyClick(dialog, Qt::Key_Return);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(OpenDialog(Form()) == nullptr);
    CHECKED(ExpectShows(Form(), game.Engine().Readout()));
    // A single undo goes back past the 9 clicked before, which shows the closed dialog added no
    // step.
    Press(Form(), kUndoKey);
    CHECKED(ExpectShows(Form(), game.States()[1].Readout()));
}

// Each change of the text or of a choice is read at once: fixing the list
// enables OK, and what is entered is the text as it stands at OK.
void TFormPasteTest::editingTheTextReviewsItLive() {
    TFormPlayer game(Form());
    // Only 40 is off the wheel, so OK starts disabled.
    ui::TPasteDialog* dialog = Paste(Form(), QStringLiteral("10 40 11"));
    QVERIFY(dialog != nullptr);
    QVERIFY(!OkButton(*dialog).isEnabled());
    auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("PasteText"));
    // Setting the text is an edit: the problems go at once and the preview counts the three
    // results.
    text->setPlainText(QStringLiteral("10 4 11"));
    QVERIFY(Shown(*dialog, "PasteProblems").isEmpty());
    QCOMPARE(Shown(*dialog, "PastePreview"),
             QStringLiteral("3 результата: первым 10, последним 11 — станет 3 из 90"));
    // Turning newestFirst on swaps which result comes first and which last.
    Choice(*dialog, "NewestFirst").setChecked(true);
    QCOMPARE(Shown(*dialog, "PastePreview"),
             QStringLiteral("3 результата: первым 11, последним 10 — станет 3 из 90"));
    // Return stays the box's; Ctrl+Return is OK.
    QTest::keyClick(text, Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier);
    QTRY_VERIFY(OpenDialog(Form()) == nullptr);
    // Entered newest first, so the game gets 11, 4, 10.
    game.Follow({11, 4, 10});
    CHECKED(ExpectShows(Form(), game.Engine().Readout()));
}

void TFormPasteTest::listPastTheLimitOffersANewGame() {
    TFormPlayer game(Form(), TInput::Handler);
    // 85 played leaves room for 90 − 85 = 5, fewer than the 10 listed, so OK starts disabled and
    // the new game choice is offered.
    game.Play(Numbers(85));
    SetThreshold(Form(), 57);
    const std::vector<int> list = Numbers(10, 3);
    ui::TPasteDialog* dialog = Paste(Form(), Listed(list));
    QVERIFY(dialog != nullptr);
    QCheckBox& newGame = Choice(*dialog, "NewGame");
    QVERIFY(!OkButton(*dialog).isEnabled());
    QVERIFY(newGame.isVisibleTo(dialog) && newGame.isEnabled());
    QCOMPARE(Shown(*dialog, "PasteProblems"),
             QStringLiteral("В игре есть место ещё на 5 результатов, а в списке 10."));
    newGame.setChecked(true);
    QVERIFY(Shown(*dialog, "PasteProblems").isEmpty());
    QVERIFY(
        Shown(*dialog, "PastePreview").endsWith(QStringLiteral("— новая игра, станет 10 из 90")));
    CHECKED(Accept(dialog));
    // A player that played nothing, since after the reset the game holds only the list.
    TFormPlayer fresh(Form());
    fresh.Follow(list);
    CHECKED(ExpectShows(Form(), fresh.Engine().Readout()));
    // The reset and the list are one step, which leaves the slider alone, as does its undo.
    QCOMPARE(Threshold(Form()), 57);
    Press(Form(), kUndoKey);
    // The undo brings back the 85-result game from before the reset.
    CHECKED(ExpectShows(Form(), game.Engine().Readout()));
    QCOMPARE(Threshold(Form()), 57);
}

void TFormPasteTest::listOverTheLimitAloneCannotBeEntered() {
    // kMoveLimit + 1 = 91 results on an empty game: not even a new game holds them, so the choice
    // shows but is disabled.
    ui::TPasteDialog* dialog = Paste(Form(), Listed(Numbers(kMoveLimit + 1)));
    QVERIFY(dialog != nullptr);
    QCheckBox& newGame = Choice(*dialog, "NewGame");
    QVERIFY(newGame.isVisibleTo(dialog) && !newGame.isEnabled());
    QVERIFY(!OkButton(*dialog).isEnabled());
    QCOMPARE(Shown(*dialog, "PasteProblems"),
             QStringLiteral("В игре есть место ещё на 90 результатов, а в списке 91. "
                            "Игра вмещает не больше 90 результатов."));
}

void TFormPasteTest::gameChangedUnderTheDialogRefusesTheList_data() {
    QTest::addColumn<std::vector<int>>("change");
    QTest::newRow("a result entered") << std::vector<int>{5};
    // kReset stands in the played list as a reset of the game rather than a result.
    QTest::newRow("a reset") << std::vector<int>{kReset};
    QTest::newRow("a new game as long") << std::vector<int>{kReset, 8, 9};
}

// The list was judged for the game the dialog opened on: OK on a game that has changed since
// (through the window's own handlers, which the dialog does not block) enters nothing and
// remembers nothing.
void TFormPasteTest::gameChangedUnderTheDialogRefusesTheList() {
    QFETCH(std::vector<int>, change);
    TFormPlayer game(Form(), TInput::Handler);
    game.Play({30, 31});
    ui::TPasteDialog* dialog = Paste(Form(), QStringLiteral("1 2 3"));
    QVERIFY(dialog != nullptr);
    // The change goes through the window while the dialog is still open.
    game.Play(change);
    CHECKED(Accept(dialog));
    CHECKED(ExpectShows(Form(), game.Engine().Readout()));
    Press(Form(), kUndoKey);
    // One undo takes back the change's last step, so the refused paste left no step of its own.
    CHECKED(ExpectShows(Form(), game.States()[game.States().size() - 2].Readout()));
}

void TFormPasteTest::cancelOrEmptyClipboardChangesNothing_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("cancel"); // Cancel clicked rather than Esc pressed
    QTest::addColumn<bool>("empty");
    QTest::newRow("a good list, Cancel") << QStringLiteral("1 2 3") << true << false;
    QTest::newRow("a good list, Esc") << QStringLiteral("1 2 3") << false << false;
    // Both an empty clipboard and separators alone give a list with no results, which disables OK.
    QTest::newRow("an empty clipboard") << QString() << false << true;
    QTest::newRow("separators only") << QStringLiteral(" ,;\n") << true << true;
}

void TFormPasteTest::cancelOrEmptyClipboardChangesNothing() {
    QFETCH(QString, clipboard);
    QFETCH(bool, cancel);
    QFETCH(bool, empty);
    TFormPlayer game(Form());
    game.Play({30, 31});
    ui::TPasteDialog* dialog = Paste(Form(), clipboard);
    QVERIFY(dialog != nullptr);
    if (empty) {
        QVERIFY(!OkButton(*dialog).isEnabled());
        QCOMPARE(Shown(*dialog, "PastePreview"),
                 QStringLiteral("Нет результатов: вставьте или впишите номера от 0 до 36."));
    }
    if (cancel) {
        // The Cancel button of the same button box that holds OK.
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>(QStringLiteral("PasteButtons"))
                              ->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    } else {
        QTest::keyClick(dialog, Qt::Key_Escape);
    }
    QTRY_VERIFY(OpenDialog(Form()) == nullptr);
    CHECKED(ExpectShows(Form(), game.Engine().Readout()));
    Press(Form(), kUndoKey);
    // Back past the 31 to the 30 alone, so the closed dialog added no step.
    CHECKED(ExpectShows(Form(), game.States()[1].Readout()));
    // The focus returns to the board's panel however the dialog was closed.
    QTRY_COMPARE(QApplication::focusWidget(), Control<QWidget>(Form(), "Panel1"));
}

void TFormPasteTest::newestFirstIsKeptForTheNextPaste() {
    ui::TPasteDialog* dialog = Paste(Form(), QStringLiteral("1 2"));
    QVERIFY(dialog != nullptr);
    QVERIFY(!Choice(*dialog, "NewestFirst").isChecked());
    // Set and then cancelled: the choice is kept even though nothing was entered.
    Choice(*dialog, "NewestFirst").setChecked(true);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QTRY_VERIFY(OpenDialog(Form()) == nullptr);
    dialog = Paste(Form(), QStringLiteral("1 2"));
    QVERIFY(dialog != nullptr);
    QVERIFY(Choice(*dialog, "NewestFirst").isChecked());
    CHECKED(Accept(dialog));
    // Entered newest first, "1 2" becomes the game 2, 1.
    QCOMPARE(CopiedResults(Form()), QStringLiteral("2 1"));
    QVERIFY(Choice(*Paste(Form(), QStringLiteral("3")), "NewestFirst").isChecked());
}

void TFormPasteTest::textBoxesKeepTheirCopyAndPaste_data() {
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<bool>("pastes"); // into the box; a copy with nothing selected does nothing
    QTest::newRow("Ctrl+V") << kCtrlV << true;
    QTest::newRow("Shift+Insert") << kShiftInsert << true;
    QTest::newRow("Ctrl+C") << kCtrlC << false;
    QTest::newRow("Ctrl+Insert") << kCtrlInsert << false;
}

// A readout box, nothing selected in it: the key is the box's, and the game's
// results neither come in nor go out.
void TFormPasteTest::textBoxesKeepTheirCopyAndPaste() {
    QFETCH(QKeyCombination, key);
    QFETCH(bool, pastes);
    TFormPlayer game(Form());
    game.Play({14, 15});
    auto* memo = Control<QTextEdit>(Form(), "Memo5");
    // With the focus in the box and the caret at its start, a paste puts the clipboard's text at
    // the box's beginning, which startsWith checks.
    memo->setFocus();
    memo->moveCursor(QTextCursor::Start);
    Clipboard().setText(QStringLiteral("20 21"));
    Press(Form(), key);
    QVERIFY(OpenDialog(Form()) == nullptr);
    // A copy with nothing selected leaves the clipboard as it was.
    QCOMPARE(Clipboard().text(), QStringLiteral("20 21"));
    QCOMPARE(memo->toPlainText().startsWith(QStringLiteral("20 21")), pastes);
    // The history line is the engine's, so no result came in.
    QCOMPARE(Control<QStatusBar>(Form(), "StatusBar1")->currentMessage(),
             QString::fromStdString(game.Engine().Readout().HistoryText));
}

void TFormPasteTest::dialogIsNamedAndTabWalksIt() {
    // 40 is off the wheel, so OK is disabled for the Tab walk below.
    ui::TPasteDialog* dialog = Paste(Form(), QStringLiteral("1 2 40"));
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Вставка результатов"));
    QVERIFY(dialog->isModal());
    auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("PasteText"));
    QCOMPARE(text->toPlainText(), QStringLiteral("1 2 40"));
    QCOMPARE(dialog->focusWidget(), text);
    // A dialog's frame: a close button, neither minimise nor maximise.
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QStringList walked;
    for (int step = 0; step < 5; ++step) {
        QWidget* focused = dialog->focusWidget();
        // A control with no accessible name is read as a button by its text.
        const QString name = focused->accessibleName().isEmpty()
                                 ? qobject_cast<QAbstractButton*>(focused)->text()
                                 : focused->accessibleName();
        walked << name;
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // OK is disabled, so Tab passes it by; the problems scroll.
    QCOMPARE(walked, (QStringList{QStringLiteral("Список результатов"),
                                  QStringLiteral("Последний результат — первым"),
                                  QStringLiteral("Ошибки в списке"), QStringLiteral("Отмена"),
                                  QStringLiteral("Список результатов")}));
}

void TFormPasteTest::dialogTakesTheKeyboardWhereverItOpens_data() {
    QTest::addColumn<bool>("fromStatistics");
    QTest::newRow("from the board") << false;
    QTest::newRow("from the statistics window") << true;
}

// The focus in the text box, the caret at the end, and both kept there when
// the main window is activated behind the dialog's back.
void TFormPasteTest::dialogTakesTheKeyboardWhereverItOpens() {
    QFETCH(bool, fromStatistics);
    Clipboard().setText(QStringLiteral("4 5"));
    QWidget* from = &Form();
    if (fromStatistics) {
        // F2 opens the statistics window, which is then made active so the paste key is pressed
        // there.
        Press(Form(), QKeyCombination(Qt::Key_F2));
        from = Control<QWidget>(Form(), "StatisticsWindow");
        from->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), from);
    }
    Press(*from, kCtrlV);
    ui::TPasteDialog* dialog = OpenDialog(Form());
    QVERIFY(dialog != nullptr);
    auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("PasteText"));
    QTRY_COMPARE(QApplication::focusWidget(), text);
    // The caret stands after the last character, so typing adds to the end of the list.
    QCOMPARE(text->textCursor().position(), text->toPlainText().size());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" 6"));
    // The typed " 6" joins the two pasted results.
    QCOMPARE(text->toPlainText(), QStringLiteral("4 5 6"));
    // Activating the main window behind the modal dialog leaves the focus in its text box.
    Form().activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    QTRY_VERIFY(OpenDialog(Form()) == nullptr);
    // Made active again so that the copy key in CopiedResults reaches the main window.
    Form().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &Form());
    QCOMPARE(CopiedResults(Form()), QStringLiteral("4 5 6"));
}

// Problems and choices come and go in the space kept for them.
void TFormPasteTest::dialogKeepsItsSizeAsMessagesChange() {
    ui::TPasteDialog* dialog = Paste(Form(), QStringLiteral("1 2 3"));
    QVERIFY(dialog != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QSize size = dialog->size();
    auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("PasteText"));
    for (const QString& list : {QStringLiteral("x y z 40 50 60 70 80 90 100 a b c d e f"),
                                QStringLiteral("1 ").repeated(120), QString()}) {
        text->setPlainText(list);
        // Lets the layout act on the new messages before the size is compared.
        QCoreApplication::processEvents();
        QCOMPARE(dialog->size(), size);
    }
    // The last text was empty, so the reason OK is disabled shows.
    QVERIFY(!Shown(*dialog, "PasteReason").isEmpty()); // empty: OK disabled, and why
}

void TFormPasteTest::aHugeClipboardOpensAsItsHead_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("leftOut");
    // 5 242 880 characters in one token; the count left out is the clipboard's length less what
    // the box took, written with no-break spaces between digit groups.
    QTest::newRow("5 MB of one token")
        << QStringLiteral("1").repeated(5 * 1024 * 1024)
        << QString::fromUtf8("Вставлено только начало буфера обмена: ещё 5_242_624 знака не вошли.")
               .replace(u'_', QChar(0x00A0));
    // 1 747 626 copies of "17 ", 5 242 878 characters in all.
    QTest::newRow("5 MB of numbers")
        << QStringLiteral("17 ").repeated(5 * 1024 * 1024 / 3)
        << QString::fromUtf8("Вставлено только начало буфера обмена: ещё 5_177_343 знака не вошли.")
               .replace(u'_', QChar(0x00A0));
}

void TFormPasteTest::aHugeClipboardOpensAsItsHead() {
    QFETCH(QString, clipboard);
    QFETCH(QString, leftOut);
    ui::TPasteDialog* dialog = Paste(Form(), clipboard);
    QVERIFY(dialog != nullptr);
    auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("PasteText"));
    // The box holds at most kPasteHeadLength characters, however long the clipboard is.
    QVERIFY(text->toPlainText().size() <= ui::kPasteHeadLength);
    QCOMPARE(Shown(*dialog, "PasteLeftOut"), leftOut);
    QVERIFY(!OkButton(*dialog).isEnabled());
    // Pasted into the box again, the clipboard is cut there too.
    text->paste();
    // The box already holds one head, so a second paste into it can reach at most twice that
    // length.
    QVERIFY(text->toPlainText().size() <= 2 * ui::kPasteHeadLength);
    QTest::keyClick(text, Qt::Key_Escape);
    QTRY_VERIFY(OpenDialog(Form()) == nullptr);
}

// Other digits are shown as the digits they are read as, and enter as such.
void TFormPasteTest::otherDigitsAndTheRussianZeroEnter() {
    // Full-width digits and an ideographic space, with the Russian word for zero in capitals and
    // in lower case.
    ui::TPasteDialog* dialog = Paste(Form(), QString::fromUtf8("１７　ЗЕРО,５ зеро"));
    QVERIFY(dialog != nullptr);
    auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("PasteText"));
    // The box shows plain digits and a plain space for them, while the words stay as written.
    QCOMPARE(text->toPlainText(), QString::fromUtf8("17 ЗЕРО,5 зеро"));
    CHECKED(Accept(dialog));
    // Each spelling of zero enters as 0.
    QCOMPARE(CopiedResults(Form()), QStringLiteral("17 0 5 0"));
}

QUINTARO_TEST_MAIN(TFormPasteTest)
#include "test_form_paste.moc"
