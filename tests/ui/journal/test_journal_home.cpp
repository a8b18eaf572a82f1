// SPDX-License-Identifier: MIT
// The program played in an empty home folder writes nothing there, with its own choosers and
// settings in place; turning the journal on is what first writes its settings.
#include "form_fixture.h"
#include "test_registry.h"

#include "ui/Unit1.h"
#include "ui/journal/journal_choice.h"
#include "ui/journal/journal_dialog.h"
#include "ui/journal/journal_keeper.h"

#include <QAction>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

using namespace quintaro;
using namespace quintaro::test;

namespace {

// Every place a desktop keeps a user's files, on each system, pointed at one folder.
void PointHomeAt(const QString& folder) {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                             "XDG_STATE_HOME", "USERPROFILE", "APPDATA", "LOCALAPPDATA"}) {
        qputenv(name, folder.toLocal8Bit());
    }
}

QStringList FilesIn(const QString& folder) {
    QStringList files;
    QDirIterator found(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        files << found.next();
    }
    return files;
}

// The program's own choosers and settings; only the error box is the fixture's, so that nothing
// waits for a click.
std::unique_ptr<TFormFixture> ProgramLike() {
    auto fixture = std::make_unique<TFormFixture>();
    fixture->Adjust = [](ui::TFormOptions& options) {
        options.ChooseJournal = ui::JournalDialogChooser();
        options.ChooseSaveFile = ui::SaveDialogChooser();
        options.Settings = ui::ProgramSettings();
    };
    fixture->PutGoodBanner();
    fixture->Start();
    return fixture;
}

} // namespace

class TJournalHomeTest : public QObject {
    Q_OBJECT

private slots:
    void aGameWithoutAJournalWritesNothingInTheHomeFolder();
};

void TJournalHomeTest::aGameWithoutAJournalWritesNothingInTheHomeFolder() {
    const QTemporaryDir home;
    PointHomeAt(home.path());
    {
        const auto fixture = ProgramLike();
        ui::TForm1& form = fixture->Form();
        ClickTiles(form, {17, 0, 5, 32});
        form.Undo();
        form.Redo();
        form.Button3Click();
        form.EnterResults(std::vector<int>{1, 2, 3}, false);
        form.CopyResults();
        form.ShowStatistics();
        form.ShowWheelCheck();
        form.close();
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    QCOMPARE(FilesIn(home.path()), QStringList());

    // The same check sees what the program writes once asked to: the journal's settings. Windows
    // finds the user's folders through the shell, not the environment, so there the settings would
    // land in the real profile: the check of the check is left to the other systems.
#ifndef _WIN32
    const QTemporaryDir elsewhere;
    const auto fixture = ProgramLike();
    QVERIFY(fixture->Form().Journal().TurnOn(
        {elsewhere.filePath(QStringLiteral("journal.csv")), QStringLiteral("Стол 1")}));
    QVERIFY(!FilesIn(home.path()).isEmpty());
#endif
}

QUINTARO_TEST_MAIN(TJournalHomeTest)
#include "test_journal_home.moc"
