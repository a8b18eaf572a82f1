// SPDX-License-Identifier: MIT
#include "form_fixture.h"

#include "keyboard.h"

#include "game/wheel_table.h"
#include "ui/kit/colours.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>

namespace quintaro::test {

// The folder path is set in the initializer list from FFolder, which is declared before
// FProgramFolder and so is built first. An empty name makes the temporary directory itself the
// program's folder.
TFormFixture::TFormFixture(const QString& folderName)
    : FProgramFolder(folderName.isEmpty() ? FFolder.path() : FFolder.filePath(folderName)) {
    // A QVERIFY in a constructor only returns from the constructor, so a failure leaves the
    // fixture built; callers find it through QTest::currentTestFailed, as CHECKED does.
    QVERIFY(FFolder.isValid());
    QVERIFY(QDir().mkpath(FProgramFolder));
}

QString TFormFixture::FolderFile(const QString& name) const {
    return QDir(FProgramFolder).filePath(name);
}

void TFormFixture::WriteFile(const QString& name, const QByteArray& bytes) const {
    // Opening write-only truncates any file already under that name; the file is closed when it
    // leaves scope.
    QFile file(FolderFile(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void TFormFixture::CopyPicture(const QString& resourceName, const QString& name) const {
    // QUINTARO_RESOURCE_DIR is joined with "/" at compile time. QFile::copy fails if the target
    // already exists, so copying twice to the same name fails, and the source path is printed.
    const QString source = QStringLiteral(QUINTARO_RESOURCE_DIR "/") + resourceName;
    QVERIFY2(QFile::copy(source, FolderFile(name)), qPrintable(source));
}

void TFormFixture::PutGoodBanner() const {
    // The advisor picture goes in under the banner's file name, bnr.jpg.
    CHECKED(CopyPicture(QStringLiteral("advisor.jpg"), QStringLiteral("bnr.jpg")));
}

ui::TForm1& TFormFixture::Start() {
    // The opener records every URL in Opened and answers with DesktopOpens as it stands at the
    // time of the call, so a test may change it after Start. The error reporter keeps only the
    // message and ignores the widget.
    ui::TFormOptions options{FProgramFolder, Website,
                             [this](const QUrl& url) {
                                 Opened.append(url);
                                 return DesktopOpens;
                             },
                             [this](QWidget*, const QString& message) { Errors.append(message); }};
    // Adjust runs last, so it can replace any option set above, the opener and reporter included.
    if (Adjust) {
        Adjust(options);
    }
    FForm = std::make_unique<ui::TForm1>(std::move(options));
    FForm->show();
    // The result is ignored: start-up runs below whether or not the window was exposed in time.
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(FForm.get());
    // The activation may or may not have come by now; start-up runs once either way.
    FForm->frm1act();
    return *FForm;
}

void TStartedFormTest::init() {
    // Each test function gets a fresh fixture and so its own temporary folder.
    FFixture = std::make_unique<TFormFixture>();
    // On failure CHECKED returns from init, so neither Start nor Started runs without the banner.
    CHECKED(FFixture->PutGoodBanner());
    FFixture->Start();
    Started();
}

void TStartedFormTest::cleanup() {
    // Members are destroyed in reverse order: the window first, then the temporary directory,
    // which removes the folder and every file written into it.
    FFixture.reset();
}

QRect ClientGeometry(const QWidget& control) {
    // Only a QFrame parent has a border to subtract. For any other parent, or none, the geometry
    // is returned unchanged. Example: contents starting at (2,2) and a control at (10,12) give
    // (8,10).
    const auto* frame = qobject_cast<const QFrame*>(control.parentWidget());
    const QPoint origin = frame != nullptr ? frame->contentsRect().topLeft() : QPoint();
    return control.geometry().translated(-origin);
}

QWidget& Tile(const QWidget& form, int number) {
    // A string_view need not end in a null, so its length is passed to both the lookup and the
    // %.*s in qFatal.
    const std::string_view name = WheelEntry(number).TileName;
    auto* tile = form.findChild<QWidget*>(QString::fromLatin1(name.data(), qsizetype(name.size())));
    if (tile == nullptr) {
        qFatal("The window has no tile %.*s for %d", int(name.size()), name.data(), number);
    }
    return *tile;
}

void ClickTile(const QWidget& form, int number) {
    QTest::mouseClick(&Tile(form, number), Qt::LeftButton);
}

void ClickTiles(const QWidget& form, const std::vector<int>& numbers) {
    for (const int number : numbers) {
        ClickTile(form, number);
    }
}

void SetThreshold(const QWidget& form, int position) {
    // setValue clamps the position to the slider's range and emits valueChanged only when the
    // value changes.
    Control<QSlider>(form, "TrackBar1")->setValue(position);
}

int Threshold(const QWidget& form) {
    return Control<QSlider>(form, "TrackBar1")->value();
}

// Every number becomes a step at the same threshold. A kReset among them becomes a reset step,
// whose threshold PlayStep ignores.
std::vector<TStep> AtThreshold(int threshold, const std::vector<int>& numbers) {
    std::vector<TStep> steps;
    for (const int number : numbers) {
        steps.push_back({number, threshold});
    }
    return steps;
}

// Parts are appended in order: {AtThreshold(3,{1,2}), AtThreshold(7,{5})} gives (1,3), (2,3),
// (5,7).
std::vector<TStep> Joined(const std::vector<std::vector<TStep>>& parts) {
    std::vector<TStep> steps;
    for (const std::vector<TStep>& part : parts) {
        steps.insert(steps.end(), part.begin(), part.end());
    }
    return steps;
}

// FEngine is declared before FStates and is built first. FStates starts with a copy of it, so
// States()[0] is the starting state and States()[k] the state after step k.
TFormPlayer::TFormPlayer(ui::TForm1& form, TInput input, TSpinGame start)
    : FForm(form), FInput(input), FEngine(std::move(start)), FStates{FEngine} {}

void TFormPlayer::Enter(int number) {
    // The threshold is read before the input reaches the window, so the engine records the
    // position the window had when the result arrived.
    const int threshold = Threshold(FForm);
    Deliver(number);
    Record(number, threshold);
}

void TFormPlayer::Deliver(int number) {
    // Keypad sends the same keys as Keys with KeypadModifier added. Handler bypasses input events
    // entirely.
    switch (FInput) {
    case TInput::Click:
        ClickTile(FForm, number);
        return;
    case TInput::Keys:
        Type(FForm, KeysFor(number));
        return;
    case TInput::Keypad:
        Type(FForm, KeysFor(number, Qt::KeypadModifier));
        return;
    case TInput::Handler:
        FForm.RecordTile(number);
        return;
    }
}

void TFormPlayer::Record(int number, int threshold) {
    // The engine records the spin first and is then copied, so each snapshot holds that step's
    // result.
    FEngine.RecordSpin(number, threshold);
    FStates.push_back(FEngine);
}

// The keys have no reset of their own: every input method but the handler
// resets with the button.
void TFormPlayer::Reset() {
    if (FInput == TInput::Handler) {
        FForm.Button3Click();
    } else {
        QTest::mouseClick(Control<QWidget>(FForm, "Button3"), Qt::LeftButton);
    }
    // The engine resets after the window does, and a snapshot is kept as for a result.
    FEngine.Reset();
    FStates.push_back(FEngine);
}

void TFormPlayer::Step(int numberOrReset) {
    // kReset is -1, which is never a result, so resets can stand in the same int list as results.
    if (numberOrReset == kReset) {
        Reset();
    } else {
        Enter(numberOrReset);
    }
}

void TFormPlayer::Play(const std::vector<int>& numbersOrResets) {
    for (const int step : numbersOrResets) {
        Step(step);
    }
}

void TFormPlayer::PlayStep(const TStep& step) {
    // The slider moves only for a result, so Enter then reads the new position. A reset leaves it
    // as it is.
    if (step.Number != kReset) {
        SetThreshold(FForm, step.Threshold);
    }
    Step(step.Number);
}

void TFormPlayer::Play(const std::vector<TStep>& steps) {
    for (const TStep& step : steps) {
        PlayStep(step);
    }
}

void TFormPlayer::Follow(const std::vector<int>& numbers) {
    for (const int number : numbers) {
        // The window is not touched. The slider is read again for each number, and a state is kept
        // for each.
        Record(number, Threshold(FForm));
    }
}

QStringList Lines(const std::vector<std::string>& lines) {
    QStringList texts;
    for (const std::string& line : lines) {
        texts.append(QString::fromStdString(line));
    }
    return texts;
}

QStringList ShownLines(const QTextEdit& memo) {
    const QString text = memo.toPlainText();
    // An empty memo gives an empty list rather than one empty line, which matches Lines of an
    // empty vector.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

namespace {

// The indicator's three places in its 221 x 47 bar.
QRect ExpectedIndicatorGeometry(TIndicatorPlacement placement) {
    switch (placement) {
    case TIndicatorPlacement::Free:
        // QRect(x, y, w, h). The free indicator is 73 x 45 at (72,1). The docked ones span the
        // full height of 47, at the left edge or at x = 148, where 148 + 73 = 221 meets the right
        // edge.
        return {72, 1, 73, 45};
    case TIndicatorPlacement::DockedLeft:
        return {0, 0, 73, 47};
    case TIndicatorPlacement::DockedRight:
        return {148, 0, 73, 47};
    }
    return {};
}

void ExpectLines(const QWidget& form, const char* memoName, const std::vector<std::string>& lines) {
    const auto* memo = Control<QTextEdit>(form, memoName);
    // A failure returns from ExpectLines only; the CHECKED in ExpectShows carries it on.
    QVERIFY(memo != nullptr);
    QCOMPARE(ShownLines(*memo), Lines(lines));
}

} // namespace

void ExpectShows(const QWidget& form, const TGameReadout& readout) {
    // The first memo that is missing or differs ends ExpectShows before the later comparisons run.
    CHECKED(ExpectLines(form, "Memo4", readout.ProbabilityLines));
    CHECKED(ExpectLines(form, "Memo5", readout.StatisticsLines));
    CHECKED(ExpectLines(form, "Memo6", readout.AdvisorLines));
    CHECKED(ExpectLines(form, "Memo9", readout.PercentLines));
    const auto* advisor = Control<QTextEdit>(form, "Memo6");
    QCOMPARE(advisor->isVisibleTo(&form), readout.AdvisorVisible);
    // The advisor's highlight is its Base colour: yellow when highlighted, white otherwise.
    QCOMPARE(advisor->palette().color(QPalette::Base),
             readout.AdvisorHighlighted ? ui::kYellow : ui::kWhite);
    QCOMPARE(Control<QTextEdit>(form, "Memo9")->isVisibleTo(&form), readout.PercentVisible);
    const auto* indicator = Control<QLabel>(form, "Panel40");
    // The indicator's colour is its Window background, compared against ui::IndicatorColour's
    // mapping of the readout's colour.
    QCOMPARE(indicator->palette().color(QPalette::Window),
             ui::IndicatorColour(readout.IndicatorColour));
    QCOMPARE(indicator->text(), QString::fromStdString(readout.IndicatorCaption));
    QCOMPARE(indicator->geometry(), ExpectedIndicatorGeometry(readout.IndicatorPlacement));
    QCOMPARE(Control<QLabel>(form, "Panel39")->text(),
             QString::fromStdString(readout.IndicatorBarText));
    QCOMPARE(Control<QStatusBar>(form, "StatusBar1")->currentMessage(),
             QString::fromStdString(readout.HistoryText));
}

} // namespace quintaro::test
