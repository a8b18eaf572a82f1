// SPDX-License-Identifier: MIT
// The wheel check window on the real main window: F4 and the board's menu open it; "add this
// game" checks the game's results and leaves the game, its undo and the main window as they
// were; a file with bad entries waits for the user's choice; each bad file and each clipboard
// that gives nothing gets its message; a control character pasted is a bad entry with every
// result around it kept; what was read stays beside the verdict with what it added; a long
// reading stops on Cancel; a CSV table is read by the column chosen; every control and chart is
// named for a screen reader; and a long statistic wraps in its cell.
#include "form_fixture.h"
#include "keyboard.h"
#include "test_registry.h"

#include "ui/wheel_check/deviation_charts.h"
#include "ui/wheel_check/wheel_check_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace quintaro;
using namespace quintaro::test;

namespace {

ui::TWheelCheckWindow* WheelCheck(const QWidget& form) {
    return Control<ui::TWheelCheckWindow>(form, "WheelCheckWindow");
}

QString Status(const QWidget& window) {
    return Control<QLabel>(window, "WheelCheckStatus")->text();
}

// What was read, or nothing where the label is hidden.
QString Summary(const QWidget& window) {
    const auto* summary = Control<QLabel>(window, "ReadSummary");
    return summary->isVisible() ? summary->text() : QString();
}

// The game's results as the copy command writes them.
QString CopiedResults(ui::TForm1& form) {
    form.CopyResults();
    return QGuiApplication::clipboard()->text();
}

} // namespace

class TWheelCheckWindowTest : public TStartedFormTest {
    Q_OBJECT

protected:
    ui::TWheelCheckWindow& Opened() {
        Form().ShowWheelCheck();
        return *WheelCheck(Form());
    }

    // Waits until the window has finished what it was asked; checks, so call through CHECKED.
    static void WaitSettled(ui::TWheelCheckWindow& window, QSignalSpy& settled) {
        QTRY_VERIFY_WITH_TIMEOUT(!settled.isEmpty() && !window.Busy(), 20000);
    }

    QString WriteFile(const char* name, const QByteArray& bytes) {
        const QString path = FFiles.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            qFatal("cannot write %s", qPrintable(path)); // the run itself is broken
        }
        return path;
    }

    // Reads the file in the window and waits for the outcome.
    void Take(ui::TWheelCheckWindow& window, const QString& path) {
        QSignalSpy settled(&window, &ui::TWheelCheckWindow::settled);
        window.TakeFile(path);
        CHECKED(WaitSettled(window, settled));
    }

    // Does what a button of the window does and waits for the outcome.
    static void Click(ui::TWheelCheckWindow& window, const char* button) {
        QSignalSpy settled(&window, &ui::TWheelCheckWindow::settled);
        Control<QAbstractButton>(window, button)->click();
        CHECKED(WaitSettled(window, settled));
    }

    QTemporaryDir FFiles;

private slots:
    void openedByF4AndByTheBoardsMenu();
    void addThisGameLeavesTheGameAsItWas();
    void badEntriesWaitForTheUsersChoice();
    void badFilesGetTheirMessage_data();
    void badFilesGetTheirMessage();
    void aPastedControlCharacterIsABadEntry();
    void clipboardsThatGiveNothingGetTheirMessage_data();
    void clipboardsThatGiveNothingGetTheirMessage();
    void whatWasReadStaysBesideTheVerdict();
    void cancelStopsALongReading();
    void csvIsReadByTheChosenColumn();
    void controlsAndChartsAreNamed();
    void longStatisticsWrapAndKeepThePValuesInSight();
};

void TWheelCheckWindowTest::openedByF4AndByTheBoardsMenu() {
    QVERIFY(WheelCheck(Form()) == nullptr); // made on first use
    Press(Form(), QKeyCombination(Qt::Key_F4));
    ui::TWheelCheckWindow* window = WheelCheck(Form());
    QVERIFY(window != nullptr);
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Проверка колеса"));
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    auto* entry = Control<QAction>(Form(), "WheelCheckEntry");
    QVERIFY(entry != nullptr);
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F4));
    entry->trigger();
    QVERIFY(window->isVisible());
    QCOMPARE(WheelCheck(Form()), window);
}

void TWheelCheckWindowTest::addThisGameLeavesTheGameAsItWas() {
    ClickTiles(Form(), {9, 0, 26, 17});
    const QString before = CopiedResults(Form());
    ui::TWheelCheckWindow& window = Opened();
    QSignalSpy settled(&window, &ui::TWheelCheckWindow::settled);
    Control<QAbstractButton>(window, "AddGameButton")->click();
    CHECKED(WaitSettled(window, settled));
    QVERIFY(window.Report().has_value());
    QCOMPARE(window.Report()->Spins, 4U);
    QCOMPARE(window.Report()->Counts[26], 1U);
    QVERIFY(Control<QLabel>(window, "Verdict")->text().startsWith(QStringLiteral("По 4 спинам")));
    QCOMPARE(CopiedResults(Form()), before);
    Form().Undo(); // the game's own undo still takes back its own last result
    QCOMPARE(CopiedResults(Form()), QStringLiteral("9 0 26"));
    QCOMPARE(window.Tally().Total(), 4U);
    QVERIFY(!Control<QProgressBar>(window, "WheelCheckProgress")->isTextVisible()); // no "100 %"
}

void TWheelCheckWindowTest::badEntriesWaitForTheUsersChoice() {
    ui::TWheelCheckWindow& window = Opened();
    CHECKED(Take(window, WriteFile("list.txt", "1 2 x\n3 40\n")));
    QVERIFY(!window.Report().has_value()); // nothing checked yet
    QVERIFY(Control<QGroupBox>(window, "BadGroup")->isVisible());
    QCOMPARE(Control<QPlainTextEdit>(window, "BadList")->toPlainText(),
             QStringLiteral("Строка 1, место 3: «x» — не результат\n"
                            "Строка 2, место 2: «40» — не результат"));
    QSignalSpy settled(&window, &ui::TWheelCheckWindow::settled);
    Control<QAbstractButton>(window, "SkipBadButton")->click();
    CHECKED(WaitSettled(window, settled));
    QVERIFY(window.Report().has_value());
    QCOMPARE(window.Report()->Spins, 3U);
    QVERIFY(!Control<QGroupBox>(window, "BadGroup")->isVisible());
}

void TWheelCheckWindowTest::badFilesGetTheirMessage_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QByteArray()
                           << QStringLiteral("В файле «file.txt» нет ни одного результата.");
    QTest::newRow("blank") << QByteArray("\r\n  \n")
                           << QStringLiteral("В файле «file.txt» нет ни одного результата.");
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\0\0", 10)
                            << QStringLiteral(
                                   "Файл «file.txt» не текстовый: похоже, это двоичный файл.");
    QTest::newRow("missing") << QByteArray("-") << QStringLiteral("Файл «gone.txt» не найден.");
    QTest::newRow("folder")
        << QByteArray("/")
        << QStringLiteral("«sub» — папка, а не файл. Выберите файл со списком результатов.");
}

void TWheelCheckWindowTest::badFilesGetTheirMessage() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    ui::TWheelCheckWindow& window = Opened();
    QString path = bytes == "-" ? FFiles.filePath(QStringLiteral("gone.txt")) : QString();
    if (bytes == "/") {
        QVERIFY(QDir(FFiles.path()).mkdir(QStringLiteral("sub")));
        path = FFiles.filePath(QStringLiteral("sub"));
    } else if (path.isEmpty()) {
        path = WriteFile("file.txt", bytes);
    }
    CHECKED(Take(window, path));
    QCOMPARE(Status(window), message);
    QCOMPARE(window.Tally().Total(), 0U);
    QVERIFY(!window.Report().has_value());
}

// Nothing is dropped: the results on both sides of the control character are read, and the
// character itself is named by its line and place.
void TWheelCheckWindowTest::aPastedControlCharacterIsABadEntry() {
    ClickTiles(Form(), {9, 0, 26});
    ui::TWheelCheckWindow& window = Opened();
    CHECKED(Click(window, "AddGameButton"));
    QGuiApplication::clipboard()->setText(QStringLiteral("5 7 12\u000119 3 4"));
    CHECKED(Click(window, "PasteListButton"));
    QCOMPARE(window.Tally().Total(), 3U); // nothing added while the bad entry waits
    QCOMPARE(Control<QPlainTextEdit>(window, "BadList")->toPlainText(),
             QStringLiteral("Строка 1, место 4: «U+0001» — не результат"));
    QCOMPARE(Summary(window), QStringLiteral("Буфер обмена: прочитано 6 результатов из 1 строки."));
    CHECKED(Click(window, "SkipBadButton"));
    QCOMPARE(window.Tally().Total(), 9U);
    QCOMPARE(window.Report()->Counts[12], 1U);
    QCOMPARE(window.Report()->Counts[19], 1U);
    QCOMPARE(Summary(window),
             QStringLiteral("Буфер обмена: прочитано 6 результатов из 1 строки. Пропущено "
                            "записей, которые не результаты: 1. Добавлено: 6 · всего: 9."));
    QCOMPARE(Status(window), QStringLiteral("Проверено: 9."));
}

void TWheelCheckWindowTest::clipboardsThatGiveNothingGetTheirMessage_data() {
    QTest::addColumn<QString>("text"); // no text on the clipboard at all where it is null
    QTest::addColumn<QString>("message");
    QTest::newRow("binary") << QString::fromLatin1("\x89PNG\r\n\x1A\n\0\0", 10)
                            << QStringLiteral(
                                   "В буфере обмена не текст: похоже, это двоичные данные.");
    QTest::newRow("a picture") << QString() << QStringLiteral("В буфере обмена нет текста.");
    QTest::newRow("blank") << QStringLiteral(" \r\n\t")
                           << QStringLiteral("В буфере обмена нет ни одного результата.");
}

void TWheelCheckWindowTest::clipboardsThatGiveNothingGetTheirMessage() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    auto* data = new QMimeData; // the clipboard takes it
    if (text.isNull()) {
        data->setImageData(QImage(4, 4, QImage::Format_RGB32));
    } else {
        data->setText(text);
    }
    QGuiApplication::clipboard()->setMimeData(data);
    ui::TWheelCheckWindow& window = Opened();
    CHECKED(Click(window, "PasteListButton"));
    QCOMPARE(Status(window), message);
    QCOMPARE(window.Tally().Total(), 0U);
    QVERIFY(!window.Report().has_value());
    QCOMPARE(Summary(window), QString());
}

// The reading's summary is not replaced by the verdict's status: it stays, with what the file
// added, until the next source or Clear.
void TWheelCheckWindowTest::whatWasReadStaysBesideTheVerdict() {
    ClickTiles(Form(), {4, 4});
    ui::TWheelCheckWindow& window = Opened();
    // Windows-1251: a header, the Russian zero and 17.
    CHECKED(Take(window, WriteFile("spins.txt", "\xD1\xEF\xE8\xED\n\xC7\xE5\xF0\xEE 17\n")));
    QCOMPARE(Status(window), QStringLiteral("Проверено: 2."));
    QCOMPARE(Summary(window),
             QStringLiteral("«spins.txt»: прочитано 2 результата из 2 строк (Windows-1251). "
                            "Заголовок «Спин» пропущен. Добавлено: 2 · всего: 2."));
    QCOMPARE(window.Report()->Counts[0], 1U);
    QCOMPARE(window.Report()->Counts[17], 1U);
    CHECKED(Click(window, "AddGameButton"));
    QCOMPARE(Summary(window), QStringLiteral("Результаты этой игры. Добавлено: 2 · всего: 4."));
    CHECKED(Click(window, "ClearButton"));
    QCOMPARE(Summary(window), QString());
}

void TWheelCheckWindowTest::cancelStopsALongReading() {
    ui::TWheelCheckWindow& window = Opened();
    const QString path = WriteFile("long.txt", QByteArray("17 5 ").repeated(16 << 20));
    QSignalSpy settled(&window, &ui::TWheelCheckWindow::settled);
    window.TakeFile(path);
    QVERIFY(window.Busy());
    QVERIFY(Control<QAbstractButton>(window, "CancelButton")->isEnabled());
    QVERIFY(!Control<QAbstractButton>(window, "OpenFileButton")->isEnabled());
    const auto* progress = Control<QProgressBar>(window, "WheelCheckProgress");
    QVERIFY(progress->isTextVisible());
    QVERIFY(progress->text().endsWith(QStringLiteral("\u00A0%")));
    Control<QAbstractButton>(window, "CancelButton")->click();
    CHECKED(WaitSettled(window, settled));
    QCOMPARE(Status(window), QStringLiteral("Чтение файла «long.txt» отменено."));
    QCOMPARE(progress->value(), progress->minimum());
    QVERIFY(!progress->isTextVisible()); // no "0 %" either
    QCOMPARE(window.Tally().Total(), 0U);
    QVERIFY(Control<QAbstractButton>(window, "OpenFileButton")->isEnabled());
}

void TWheelCheckWindowTest::csvIsReadByTheChosenColumn() {
    ui::TWheelCheckWindow& window = Opened();
    const QString path = WriteFile("spins.csv", "date;number\n2024-01-01;17\n2024-01-01;0\n");
    window.TakeFile(path); // the preview is read at once
    QVERIFY(Control<QGroupBox>(window, "CsvGroup")->isVisible());
    QCOMPARE(Control<QTableWidget>(window, "CsvPreview")->rowCount(), 3);
    auto* column = Control<QComboBox>(window, "CsvColumn");
    QCOMPARE(column->currentIndex(), 1); // the column of results is chosen for the user
    QSignalSpy settled(&window, &ui::TWheelCheckWindow::settled);
    Control<QAbstractButton>(window, "ReadColumnButton")->click();
    CHECKED(WaitSettled(window, settled));
    QVERIFY(window.Report().has_value());
    QCOMPARE(window.Report()->Spins, 2U);
    QCOMPARE(window.Report()->Counts[17], 1U);
}

void TWheelCheckWindowTest::controlsAndChartsAreNamed() {
    ClickTiles(Form(), {32, 15});
    ui::TWheelCheckWindow& window = Opened();
    QSignalSpy settled(&window, &ui::TWheelCheckWindow::settled);
    window.AddGame();
    CHECKED(WaitSettled(window, settled));
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        QVERIFY2(!button->accessibleName().isEmpty(), button->metaObject()->className());
    }
    auto* wheelChart = Control<ui::TDeviationWheel>(window, "DeviationWheel");
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(wheelChart);
    QVERIFY(spoken != nullptr);
    QCOMPARE(spoken->role(), QAccessible::Graphic);
    const QString wheel = spoken->text(QAccessible::Description);
    QVERIFY(wheel.contains(QStringLiteral("0: −0,2; 32: +4,1; 15: +4,1")));
    const QString board =
        Control<ui::TDeviationBoard>(window, "DeviationBoard")->accessibleDescription();
    QVERIFY(board.contains(QStringLiteral("15: 1 раз, +4,1")));
    auto* tests = Control<QTableWidget>(window, "TestsTable");
    QCOMPARE(tests->rowCount(), 12);
    QCOMPARE(tests->item(0, 0)->text(), QStringLiteral("Числа"));
    QCOMPARE(tests->item(0, 3)->text(), QStringLiteral("мало спинов: тест ещё неприменим"));
}

// The neighbour test's sentence is longer than the window is wide: it wraps in its cell, and the
// p-values stay in sight without scrolling sideways.
void TWheelCheckWindowTest::longStatisticsWrapAndKeepThePValuesInSight() {
    ClickTiles(Form(), {32, 15, 19});
    ui::TWheelCheckWindow& window = Opened();
    // As wide as it would like to be: it opens narrower where it would cover the main window's
    // advice.
    window.resize(900, 700);
    QSignalSpy settled(&window, &ui::TWheelCheckWindow::settled);
    window.AddGame();
    CHECKED(WaitSettled(window, settled));
    auto* tests = Control<QTableWidget>(window, "TestsTable");
    Control<QTabWidget>(window, "WheelCheckTabs")->setCurrentWidget(tests);
    const int neighbours = tests->rowCount() - 1;
    QVERIFY(tests->item(neighbours, 1)->text().startsWith(QStringLiteral("Число выпало")));
    QTRY_VERIFY(tests->rowHeight(neighbours) > tests->rowHeight(1)); // Дюжины: one line
    QVERIFY(tests->columnViewportPosition(2) + tests->columnWidth(2) <= tests->viewport()->width());
}

QUINTARO_TEST_MAIN(TWheelCheckWindowTest)
#include "test_wheel_check_window.moc"
