// SPDX-License-Identifier: MIT
// Undo and redo on the real window: every step taken back and brought back
// shows the game exactly as it stood, a reset can be taken back, a new step
// drops what could have been redone, and the steps kept are bounded.
#include "form_fixture.h"
#include "keyboard.h"
#include "test_registry.h"

#include "game/game_history.h"
#include "game/spin_game.h"
#include "ui/kit/table_keys.h"

#include <QGroupBox>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

using namespace quintaro;
using namespace quintaro::test;

Q_DECLARE_METATYPE(QKeyCombination)

namespace {

const QKeyCombination kCtrlShiftZ{Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z};
const QKeyCombination kCtrlY{Qt::ControlModifier, Qt::Key_Y};

// A window started on its own options, for a smaller undo limit than the
// program's. Without a banner file start-up leaves the slider at 65.
struct TLimitedForm {
    explicit TLimitedForm(std::size_t limit)
        : Form({Folder.path(), QStringLiteral("https://quintaro.example.com"), {}, {}, limit}) {
        Form.show();
        // The keys are window shortcuts, which work in the active window only.
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&Form);
        Form.frm1act();
    }
    QTemporaryDir Folder;
    ui::TForm1 Form;
};

} // namespace

class TFormUndoTest : public TStartedFormTest {
    Q_OBJECT

private slots:
    void undoToStartAndRedoForward_data();
    void undoToStartAndRedoForward();
    void undoOfResetRestoresTheGame();
    void newStepDropsTheRedoSteps_data();
    void newStepDropsTheRedoSteps();
    void undoDropsThePendingNumber();
    void typedResultsAreUndone();
    void smallLimitKeepsTheNewestSteps();
    void programsLimitBoundsALongSession();
};

void TFormUndoTest::undoToStartAndRedoForward_data() {
    QTest::addColumn<QKeyCombination>("redoKey");
    QTest::newRow("Ctrl+Shift+Z") << kCtrlShiftZ;
    QTest::newRow("Ctrl+Y") << kCtrlY;
}

QString AdvisorCaption(const QWidget& form) {
    return Control<QGroupBox>(form, "GroupBox3")->title();
}

void TFormUndoTest::undoToStartAndRedoForward() {
    QFETCH(QKeyCombination, redoKey);
    TFormPlayer game(Form());
    game.Play({1, 3, 5, 0, 7, 20});
    SetThreshold(Form(), 53);
    game.Play({22, kReset, 14, 9});
    constexpr int kAfterReset = 8;
    // The slider is a setting: stepping through the game leaves it alone, but for the reset,
    // which moved it from 53.
    SetThreshold(Form(), 57);
    const int last = static_cast<int>(game.States().size()) - 1;
    // One step more than the game has had, which changes nothing.
    for (int state = last - 1; state >= -1; --state) {
        Press(Form(), kUndoKey);
        CHECKED(ExpectShows(Form(), game.States()[std::max(state, 0)].Readout()),
                "undo to " + QString::number(state));
        QCOMPARE(Threshold(Form()), state >= kAfterReset ? 57 : 53);
    }
    for (int state = 1; state <= last + 1; ++state) {
        Press(Form(), redoKey);
        CHECKED(ExpectShows(Form(), game.States()[std::min(state, last)].Readout()),
                "redo to " + QString::number(state));
        QCOMPARE(Threshold(Form()), state >= kAfterReset ? 65 : 53);
    }
    QCOMPARE(AdvisorCaption(Form()), QStringLiteral("СОВЕТНИК    65"));
}

// A reset taken back shows the game and the slider as they stood before it; brought back, the
// reset moves the slider to 65 again. The game goes on at the slider put back.
void TFormUndoTest::undoOfResetRestoresTheGame() {
    TFormPlayer game(Form());
    game.Play({2, 4, 6, 8, 10, 11, 13, 15});
    SetThreshold(Form(), 57);
    game.Reset();
    QCOMPARE(Threshold(Form()), 65);
    QCOMPARE(AdvisorCaption(Form()), QStringLiteral("СОВЕТНИК    65"));
    Press(Form(), kUndoKey);
    CHECKED(ExpectShows(Form(), game.States()[8].Readout()));
    QCOMPARE(Threshold(Form()), 57);
    QCOMPARE(AdvisorCaption(Form()), QStringLiteral("СОВЕТНИК    57"));
    Press(Form(), kCtrlShiftZ);
    CHECKED(ExpectShows(Form(), game.States()[9].Readout()));
    QCOMPARE(Threshold(Form()), 65);
    QCOMPARE(AdvisorCaption(Form()), QStringLiteral("СОВЕТНИК    65"));
    Press(Form(), kUndoKey);
    TFormPlayer after(Form(), TInput::Click, game.States()[8]);
    after.Enter(17);
    QCOMPARE(after.Engine().MoveCount(), 9);
    CHECKED(ExpectShows(Form(), after.Engine().Readout()));
    // Where the reset had left the slider, the 17 would have been judged otherwise.
    TSpinGame at65 = game.States()[8];
    at65.RecordSpin(17, 65);
    QVERIFY(after.Engine().Readout() != at65.Readout());
}

void TFormUndoTest::newStepDropsTheRedoSteps_data() {
    QTest::addColumn<int>("step");
    QTest::newRow("a result") << 30;
    QTest::newRow("a reset") << kReset;
}

void TFormUndoTest::newStepDropsTheRedoSteps() {
    QFETCH(int, step);
    TFormPlayer game(Form());
    game.Play({1, 3, 5});
    Type(Form(), {kUndoKey, kUndoKey});
    TFormPlayer after(Form(), TInput::Click, game.States()[1]);
    after.Step(step);
    Type(Form(), {kCtrlY, kCtrlShiftZ});
    CHECKED(ExpectShows(Form(), after.Engine().Readout()));
    // Undo still reaches back past the new step to the first result.
    Press(Form(), kUndoKey);
    CHECKED(ExpectShows(Form(), game.States()[1].Readout()));
}

void TFormUndoTest::undoDropsThePendingNumber() {
    TFormPlayer game(Form());
    game.Play({7, 8});
    Type(Form(), Joined({Digits("2"), {kUndoKey}, Digits("5")}));
    TFormPlayer expected(Form(), TInput::Click, game.States()[1]);
    expected.Follow({5});
    CHECKED(ExpectShows(Form(), expected.Engine().Readout()));
    QVERIFY(!Form().findChild<QWidget*>(QStringLiteral("TileMark"))->isVisibleTo(&Form()));
}

void TFormUndoTest::typedResultsAreUndone() {
    TFormPlayer game(Form(), TInput::Keys);
    game.Play({1, 24, 0});
    Type(Form(), {kUndoKey, kUndoKey});
    CHECKED(ExpectShows(Form(), game.States()[1].Readout()));
}

void TFormUndoTest::smallLimitKeepsTheNewestSteps() {
    TLimitedForm limited(3);
    TFormPlayer game(limited.Form);
    game.Play({4, 21, kReset, 33, 9});
    for (int i = 0; i < 5; ++i) {
        Press(limited.Form, kUndoKey);
    }
    CHECKED(ExpectShows(limited.Form, game.States()[2].Readout()));
    for (int i = 0; i < 5; ++i) {
        Press(limited.Form, kCtrlY);
    }
    CHECKED(ExpectShows(limited.Form, game.States()[5].Readout()));
}

// Played through the window's own handlers: enough results and resets to
// pass the limit the program is built with.
void TFormUndoTest::programsLimitBoundsALongSession() {
    constexpr int kSteps = static_cast<int>(TGameHistory::kDefaultLimit) + 10;
    TFormPlayer game(Form(), TInput::Handler);
    for (int step = 0; step < kSteps; ++step) {
        game.Step(step % kMoveLimit == kMoveLimit - 1 ? kReset : step % 37);
    }
    for (std::size_t i = 0; i <= TGameHistory::kDefaultLimit; ++i) {
        Form().Undo();
    }
    QVERIFY(Form().isVisible());
    const TSpinGame& oldestKept = game.States()[kSteps - TGameHistory::kDefaultLimit];
    CHECKED(ExpectShows(Form(), oldestKept.Readout()));
}

QUINTARO_TEST_MAIN(TFormUndoTest)
#include "test_form_undo.moc"
