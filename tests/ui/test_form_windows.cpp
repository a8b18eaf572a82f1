// SPDX-License-Identifier: MIT
// The windows the main window opens, on a real screen of each size the program must fit (run once
// per screen, see CMakeLists.txt): each opens on the main window's screen with its whole frame
// inside the available area, clear of the board where the screen has room, clear of the advice
// and of the windows opened before it where it has more; each is a window of its own that closes
// with the main window. The dialogs the added features open (the paste dialog, the journal's)
// keep clear of the board and the advice the same way.
#include "added_windows.h"
#include "form_fixture.h"
#include "keyboard.h"
#include "placed_beside.h"
#include "test_registry.h"

#include "ui/journal/journal_dialog.h"
#include "ui/paste/paste_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <vector>

using namespace quintaro;
using namespace quintaro::test;

Q_DECLARE_METATYPE(TAddedWindow)

class TFormWindowsTest : public TStartedFormTest {
    Q_OBJECT

protected:
    void Started() override { CHECKED(ActivateForm()); }

    void ActivateForm() {
        Form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form()));
    }

    // Opens the window by its key at the board, the main window in front; checks.
    QWidget* Open(const TAddedWindow& added) {
        Press(Form(), QKeyCombination(added.Key));
        auto* window = Control<QWidget>(Form(), added.Name);
        if (window == nullptr || !QTest::qWaitForWindowExposed(window)) {
            return nullptr;
        }
        QCoreApplication::processEvents(); // the frame checked once the window is shown
        return window;
    }

    QRect Room() const { return Form().screen()->availableGeometry(); }
    // A screen of 1920 x 1080 or more has room for two windows beside the board.
    bool RoomFor(QSize size) const {
        return Room().width() >= size.width() && Room().height() >= size.height();
    }

private slots:
    void eachOpensBesideTheMainWindow_data();
    void eachOpensBesideTheMainWindow();
    void openedTogetherTheyKeepClearOfEachOther();
    void eachIsAWindowOfItsOwnThatClosesWithTheMainWindow_data();
    void eachIsAWindowOfItsOwnThatClosesWithTheMainWindow();
    void thePasteDialogOpensBesideTheMainWindow();
    void theJournalDialogOpensBesideTheMainWindow();
};

void TFormWindowsTest::eachOpensBesideTheMainWindow_data() {
    QTest::addColumn<TAddedWindow>("added");
    QTest::newRow("statistics, F2") << kStatistics;
    QTest::newRow("advisor check, F3") << kSimulation;
    QTest::newRow("wheel check, F4") << kWheelCheck;
}

void TFormWindowsTest::eachOpensBesideTheMainWindow() {
    QFETCH(TAddedWindow, added);
    const QWidget* window = Open(added);
    QVERIFY(window != nullptr);
    CHECKED(ExpectPlacedBeside(Form(), *window));
}

// Each placed where the ones before it stood, on a screen with room for two beside the board.
void TFormWindowsTest::openedTogetherTheyKeepClearOfEachOther() {
    std::vector<const QWidget*> opened;
    for (const TAddedWindow& added : kAddedWindows) {
        const QWidget* window = Open(added);
        QVERIFY(window != nullptr);
        CHECKED(ExpectPlacedBeside(Form(), *window), added.Name);
        if (RoomFor({1920, 1080}) && opened.size() == 1) {
            QVERIFY(!window->frameGeometry().intersects(opened.front()->frameGeometry()));
        }
        opened.push_back(window);
        CHECKED(ActivateForm());
    }
    for (const QWidget* window : opened) {
        QVERIFY(window->isVisible());
    }
}

void TFormWindowsTest::eachIsAWindowOfItsOwnThatClosesWithTheMainWindow_data() {
    eachOpensBesideTheMainWindow_data();
}

// The desktop keeps it above neither window (no transient parent, an owned window on Windows),
// so that either comes in front when clicked, nor after it was closed and opened again.
void TFormWindowsTest::eachIsAWindowOfItsOwnThatClosesWithTheMainWindow() {
    QFETCH(TAddedWindow, added);
    QWidget* window = Open(added);
    QVERIFY(window != nullptr);
    QCOMPARE(window->parentWidget(), &Form());
    QCOMPARE(window->windowType(), Qt::Window);
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(window->windowHandle()->transientParent(), nullptr);
    QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));
    // Closed as by its close box and opened again, it is the same native window, still no one's.
    const WId native = window->winId();
    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
    QVERIFY(Open(added) == window);
    QCOMPARE(window->winId(), native);
    QCOMPARE(window->windowHandle()->transientParent(), nullptr);
    Form().close();
    QVERIFY(!window->isVisible());
}

void TFormWindowsTest::thePasteDialogOpensBesideTheMainWindow() {
    QGuiApplication::clipboard()->setText(QStringLiteral("17 5 0 32\n12 x 40"));
    Press(Form(), QKeyCombination(Qt::CTRL | Qt::Key_V));
    auto* dialog = Form().findChild<ui::TPasteDialog*>();
    QVERIFY(dialog != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCoreApplication::processEvents();
    CHECKED(ExpectPlacedBeside(Form(), *dialog));
}

// The dialog waits for its answer in a loop of its own: it is looked at and closed from there.
void TFormWindowsTest::theJournalDialogOpensBesideTheMainWindow() {
    bool looked = false;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCoreApplication::processEvents();
        ExpectPlacedBeside(Form(), *dialog);
        looked = !QTest::currentTestFailed();
        qobject_cast<QDialog*>(dialog)->reject();
    });
    const std::optional<ui::TJournalChoice> chosen =
        ui::JournalDialogChooser()(&Form(), {QStringLiteral("игры.csv"), QStringLiteral("Стол 1")});
    QVERIFY(!chosen.has_value());
    QVERIFY(looked);
}

QUINTARO_TEST_MAIN(TFormWindowsTest)
#include "test_form_windows.moc"
