// Undo and redo on the real window: every step taken back and brought back
// shows the game exactly as it stood, a reset can be taken back, a new step
// drops what could have been redone, and the steps kept are bounded.
#include "form_fixture.h"
#include "keyboard.h"

#include "game/game_history.h"
#include "game/spin_game.h"
#include "ui/table_keys.h"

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

constexpr int kReset = -1;

// A game on the window and the same game on an engine, with the engine's
// state after every step.
class TPlayedGame {
public:
    explicit TPlayedGame(QWidget& form) : FForm(form) {}

    void Play(const std::vector<int>& steps) {
        for (const int step : steps) {
            Step(step);
        }
    }

    // A result clicked at the slider's position, or the reset button.
    void Step(int step) {
        if (step == kReset) {
            QTest::mouseClick(Control<QWidget>(FForm, "Button3"), Qt::LeftButton);
            Engine.Reset();
        } else {
            ClickTile(FForm, step);
            Engine.RecordSpin(step, Control<QSlider>(FForm, "TrackBar1")->value());
        }
        States.push_back(Engine);
    }

    TSpinGame Engine;
    std::vector<TSpinGame> States{Engine};

private:
    QWidget& FForm;
};

const QKeyCombination kCtrlShiftZ{Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z};
const QKeyCombination kCtrlY{Qt::ControlModifier, Qt::Key_Y};

// A window started on its own options, for a smaller undo limit than the
// program's. Without a banner file start-up leaves the slider at 65.
struct TLimitedForm {
    explicit TLimitedForm(std::size_t limit)
        : Form({Folder.path(), QStringLiteral("https://quintaro.example.com"), {}, {}, limit}) {
        Form.show();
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

void TFormUndoTest::undoToStartAndRedoForward() {
    QFETCH(QKeyCombination, redoKey);
    TPlayedGame game(Form());
    game.Play({1, 3, 5, 0, 7, 20});
    SetThreshold(Form(), 53);
    game.Play({22, kReset, 14, 9});
    // The slider is a setting: stepping through the game leaves it alone.
    SetThreshold(Form(), 57);
    const int last = static_cast<int>(game.States.size()) - 1;
    // One step more than the game has had, which changes nothing.
    for (int state = last - 1; state >= -1; --state) {
        Press(Form(), kUndoKey);
        ExpectShows(Form(), game.States[std::max(state, 0)].Readout());
        QVERIFY2(!QTest::currentTestFailed(), qPrintable(QString::number(state)));
    }
    for (int state = 1; state <= last + 1; ++state) {
        Press(Form(), redoKey);
        ExpectShows(Form(), game.States[std::min(state, last)].Readout());
        QVERIFY2(!QTest::currentTestFailed(), qPrintable(QString::number(state)));
    }
    QCOMPARE(Control<QSlider>(Form(), "TrackBar1")->value(), 57);
    QCOMPARE(Control<QGroupBox>(Form(), "GroupBox3")->title(), QStringLiteral("СОВЕТНИК    57"));
}

void TFormUndoTest::undoOfResetRestoresTheGame() {
    TPlayedGame game(Form());
    game.Play({2, 4, 6, 8, 10, 11, 13, 15, kReset});
    Press(Form(), kUndoKey);
    ExpectShows(Form(), game.States[8].Readout());
    // The game goes on from where it stood, the ninth result judged against
    // the slider where the reset put it.
    TSpinGame expected = game.States[8];
    ClickTile(Form(), 17);
    expected.RecordSpin(17, 65);
    QCOMPARE(expected.MoveCount(), 9);
    ExpectShows(Form(), expected.Readout());
}

void TFormUndoTest::newStepDropsTheRedoSteps_data() {
    QTest::addColumn<int>("step");
    QTest::newRow("a result") << 30;
    QTest::newRow("a reset") << kReset;
}

void TFormUndoTest::newStepDropsTheRedoSteps() {
    QFETCH(int, step);
    TPlayedGame game(Form());
    game.Play({1, 3, 5});
    Type(Form(), {kUndoKey, kUndoKey});
    TPlayedGame after(Form());
    after.Engine = game.States[1];
    after.Step(step);
    Type(Form(), {kCtrlY, kCtrlShiftZ});
    ExpectShows(Form(), after.Engine.Readout());
    // Undo still reaches back past the new step to the first result.
    Press(Form(), kUndoKey);
    ExpectShows(Form(), game.States[1].Readout());
}

void TFormUndoTest::undoDropsThePendingNumber() {
    ClickTiles(Form(), {7, 8});
    Type(Form(), Joined({Digits("2"), {kUndoKey}, Digits("5")}));
    TSpinGame expected;
    expected.RecordSpin(7, 60);
    expected.RecordSpin(5, 60);
    ExpectShows(Form(), expected.Readout());
    QVERIFY(!Form().findChild<QWidget*>(QStringLiteral("TileMark"))->isVisibleTo(&Form()));
}

void TFormUndoTest::typedResultsAreUndone() {
    Type(Form(), Joined({KeysFor(1), KeysFor(24), KeysFor(0)}));
    TSpinGame expected;
    expected.RecordSpin(1, 60);
    Type(Form(), {kUndoKey, kUndoKey});
    ExpectShows(Form(), expected.Readout());
}

void TFormUndoTest::smallLimitKeepsTheNewestSteps() {
    TLimitedForm limited(3);
    TPlayedGame game(limited.Form);
    game.Play({4, 21, kReset, 33, 9});
    for (int i = 0; i < 5; ++i) {
        Press(limited.Form, kUndoKey);
    }
    ExpectShows(limited.Form, game.States[2].Readout());
    for (int i = 0; i < 5; ++i) {
        Press(limited.Form, kCtrlY);
    }
    ExpectShows(limited.Form, game.States[5].Readout());
}

// Played through the window's own handlers: enough results and resets to
// pass the limit the program is built with.
void TFormUndoTest::programsLimitBoundsALongSession() {
    constexpr int kSteps = static_cast<int>(TGameHistory::kDefaultLimit) + 10;
    TSpinGame engine;
    TSpinGame oldestKept;
    for (int step = 0; step < kSteps; ++step) {
        if (step == kSteps - static_cast<int>(TGameHistory::kDefaultLimit)) {
            oldestKept = engine;
        }
        if (step % kMoveLimit == kMoveLimit - 1) {
            Form().Button3Click();
            engine.Reset();
        } else {
            Form().RecordTile(step % 37);
            engine.RecordSpin(step % 37, Control<QSlider>(Form(), "TrackBar1")->value());
        }
    }
    for (std::size_t i = 0; i <= TGameHistory::kDefaultLimit; ++i) {
        Form().Undo();
    }
    QVERIFY(Form().isVisible());
    ExpectShows(Form(), oldestKept.Readout());
}

QTEST_MAIN(TFormUndoTest)
#include "test_form_undo.moc"
