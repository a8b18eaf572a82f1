// SPDX-License-Identifier: MIT
#pragma once

#include "game/game_readout.h"
#include "game/spin_game.h"
#include "ui/Unit1.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTextEdit;

// Runs a helper that checks with QVERIFY or QCOMPARE, and leaves the calling
// test function at the helper's first failure: a QVERIFY inside a helper only
// returns from the helper. A second argument, when given, is printed with the
// failure, to say which step of a loop it was.
#define CHECKED(call, ...)                                                                         \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed()) {                                                          \
            qInfo() << "checked at" << __FILE__ << __LINE__ __VA_OPT__(<< __VA_ARGS__);            \
            return;                                                                                \
        }                                                                                          \
    } while (false)

namespace quintaro::test {

// The program's folder in a temporary directory, the window's options with a
// recording opener and error reporter, and the window built on them.
class TFormFixture {
public:
    // The program's folder is the temporary directory itself, or a folder of
    // the given name inside it.
    explicit TFormFixture(const QString& folderName = {});

    QString FolderFile(const QString& name) const;
    // These three check what they do: call them through CHECKED.
    void WriteFile(const QString& name, const QByteArray& bytes) const;
    // A picture from the program's own resources folder, copied in as name.
    void CopyPicture(const QString& resourceName, const QString& name) const;
    void PutGoodBanner() const; // the 95 x 79 advisor picture, told apart from the built-in banner

    // Builds and shows the window, then runs its start-up.
    ui::TForm1& Start();
    ui::TForm1& Form() const { return *FForm; }

    QList<QUrl> Opened;
    bool DesktopOpens = true; // whether the recording opener tells the link taken
    QStringList Errors;
    // Changes the window's options before Start builds it: the journal's choosers and settings.
    std::function<void(ui::TFormOptions&)> Adjust;
    QString Website = QStringLiteral("https://quintaro.example.com");

private:
    QTemporaryDir FFolder;
    QString FProgramFolder;
    std::unique_ptr<ui::TForm1> FForm;
};

inline QColor Rgb(QRgb value) {
    return QColor::fromRgb(value);
}

// A test class whose every test function starts with a freshly started
// window, the banner file in place.
class TStartedFormTest : public QObject {
    Q_OBJECT

protected:
    ui::TForm1& Form() const { return FFixture->Form(); }
    TFormFixture& Fixture() const { return *FFixture; }
    // Runs after the window has started, before each test function.
    virtual void Started() {}

private slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<TFormFixture> FFixture;
};

template <class TControl> TControl* Control(const QWidget& form, const char* name) {
    return form.findChild<TControl*>(QString::fromLatin1(name));
}

// A control's place in its parent's client area: inside the parent's border,
// where the parent has one.
QRect ClientGeometry(const QWidget& control);

// The tile that shows number, found by its name in the wheel table. A window
// without it is broken beyond any test, so the program stops there.
QWidget& Tile(const QWidget& form, int number);

void ClickTile(const QWidget& form, int number);
void ClickTiles(const QWidget& form, const std::vector<int>& numbers);
void SetThreshold(const QWidget& form, int position);
int Threshold(const QWidget& form); // the slider's position

// How a result reaches the window: a click on its tile, its keys typed on the
// main keys or on the keypad, or the window's handler called directly.
enum class TInput { Click, Keys, Keypad, Handler };

// A reset in a list of steps, where a result would stand.
inline constexpr int kReset = -1;

// One step of a game: a result entered with the slider at Threshold, or a
// reset (Number kReset), which leaves the slider where it is.
struct TStep {
    int Number;
    int Threshold;
};

std::vector<TStep> AtThreshold(int threshold, const std::vector<int>& numbers);
std::vector<TStep> Joined(const std::vector<std::vector<TStep>>& parts);

// A game played on the window and, in lockstep, on an engine: every result is
// entered through the input method at the slider's position and recorded by
// the engine at that same position, every reset is the reset button (or
// handler) and the engine's reset. The engine's state after every step is
// kept, the starting state first. It checks nothing itself, so benchmarks can
// play too; the tests compare the window with Engine() or States().
class TFormPlayer {
public:
    explicit TFormPlayer(ui::TForm1& form, TInput input = TInput::Click, TSpinGame start = {});

    void Enter(int number); // at the slider's position
    void Reset();
    void Step(int numberOrReset); // a result or kReset, at the slider's position
    void Play(const std::vector<int>& numbersOrResets);
    void PlayStep(const TStep& step); // the slider moved to the step's threshold first
    void Play(const std::vector<TStep>& steps);
    // A result the window was given some other way (keys typed by the test):
    // the engine alone records it, at the slider's position.
    void Follow(const std::vector<int>& numbers);

    const TSpinGame& Engine() const { return FEngine; }
    const std::vector<TSpinGame>& States() const { return FStates; }

private:
    void Deliver(int number);
    void Record(int number, int threshold);

    ui::TForm1& FForm;
    TInput FInput;
    TSpinGame FEngine;
    std::vector<TSpinGame> FStates;
};

QStringList Lines(const std::vector<std::string>& lines);
QStringList ShownLines(const QTextEdit& memo);

// Compares every control that shows part of the readout with the readout.
// Call it through CHECKED.
void ExpectShows(const QWidget& form, const TGameReadout& readout);

} // namespace quintaro::test
