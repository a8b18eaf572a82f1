// SPDX-License-Identifier: MIT
// The added windows as a screen reader meets them: each a window (the paste dialog a dialog) to
// the reader; each scroll area answering only for the children it has at the moment it is asked;
// and every window walked whole, child by child, text by text, cell by cell, while it changes
// under the walk, the way a reader keeps walking while the user works.
#include "form_fixture.h"
#include "test_registry.h"

#include "ui/paste/paste_dialog.h"
#include "ui/simulation/simulation_run.h"
#include "ui/simulation/simulation_window.h"
#include "ui/stats/statistics_window.h"
#include "ui/wheel_check/wheel_check_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <functional>
#include <set>
#include <vector>

using namespace quintaro;
using namespace quintaro::test;

namespace {

// Wherever the window stands among the program's widgets, owned by the main window or not.
template <class TWindow> TWindow* Find(const char* name) {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == QLatin1String(name)) {
            if (auto* window = qobject_cast<TWindow*>(widget)) {
                return window;
            }
        }
    }
    return nullptr;
}

// A list with a bad entry in every other place: the list of bad entries runs long.
QString BadList() {
    QStringList tokens;
    for (int index = 0; index < 60; ++index) {
        tokens << QString::number(index % 37) << QStringLiteral("x%1").arg(index);
    }
    return tokens.join(QLatin1Char(' '));
}

// A walk of the accessible tree as the desktop's bridge makes it for a reader: between two
// questions it keeps only ids (the bridge's object paths), and it asks for each child by the index
// it counted when it read the parent, however the parent has changed since.
class TReaderWalk {
public:
    explicit TReaderWalk(QWidget& root) { Expand(*QAccessible::queryAccessibleInterface(&root)); }

    bool Done() const { return FQuestions.empty() || FAsked >= kMostQuestions; }

    // Asks the next questions, at most count. Checks, so call it through CHECKED.
    void Ask(int count) {
        for (int asked = 0; asked < count && !Done(); ++asked) {
            const TQuestion question = FQuestions.front();
            FQuestions.pop_front();
            ++FAsked;
            QAccessibleInterface* parent = QAccessible::accessibleInterface(question.Parent);
            if (parent == nullptr) {
                continue; // gone with its widget, as a reader's stale path
            }
            QAccessibleInterface* child = parent->child(question.Index);
            const int now = parent->childCount();
            QVERIFY2(question.Index < now || child == nullptr,
                     qPrintable(QStringLiteral("child %1 of %2 asked for, only %3 now")
                                    .arg(question.Index)
                                    .arg(parent->text(QAccessible::Name))
                                    .arg(now)));
            if (child != nullptr && FKnown.insert(QAccessible::uniqueId(child)).second) {
                QVERIFY2(child->isValid(), qPrintable(child->text(QAccessible::Name)));
                CHECKED(Read(*child));
                Expand(*child);
            }
        }
    }

    // Asks again about the latest interfaces read, as a reader does with the paths it keeps: one
    // that no longer stands for anything may say so (isValid), and still answers.
    void AskAgain() {
        for (auto id = FRecent.rbegin(); id != FRecent.rend(); ++id) {
            if (QAccessibleInterface* known = QAccessible::accessibleInterface(*id)) {
                CHECKED(Read(*known));
            }
        }
    }

private:
    struct TQuestion {
        QAccessible::Id Parent;
        int Index;
    };
    static constexpr int kMostQuestions = 4000;
    static constexpr std::size_t kRecent = 80;

    void Expand(QAccessibleInterface& node) {
        const QAccessible::Id id = QAccessible::uniqueId(&node);
        const int count = node.childCount();
        for (int index = 0; index <= count; ++index) { // one past the end, as a stale count asks
            FQuestions.push_back({id, index});
        }
        FRecent.push_back(id);
        if (FRecent.size() > kRecent) {
            FRecent.pop_front();
        }
    }

    static void Read(QAccessibleInterface& node);
    static void ReadTable(QAccessibleTableInterface& table);
    static void ReadCell(QAccessibleInterface* cell);
    static void ReadParts(QAccessibleInterface& node);

    std::deque<TQuestion> FQuestions;
    std::deque<QAccessible::Id> FRecent;
    std::set<QAccessible::Id> FKnown;
    int FAsked = 0;
};

void TReaderWalk::Read(QAccessibleInterface& node) {
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help,
          QAccessible::Accelerator}) {
        (void)node.text(kind);
    }
    (void)node.role();
    (void)node.state();
    (void)node.rect();
    (void)node.relations();
    (void)node.focusChild();
    if (QAccessibleInterface* parent = node.parent()) {
        (void)parent->indexOfChild(&node);
    }
    if (QAccessibleTableInterface* table = node.tableInterface()) {
        CHECKED(ReadTable(*table));
    }
    if (node.tableCellInterface() != nullptr) {
        CHECKED(ReadCell(&node));
    }
    ReadParts(node);
}

// Every cell and header, one row and one column past each edge too, the way the bridge asks for
// them: cellAt(row, column)->tableCellInterface() with no look at the table's size.
void TReaderWalk::ReadTable(QAccessibleTableInterface& table) {
    const int rows = std::min(table.rowCount(), 40);
    const int columns = std::min(table.columnCount(), 12);
    for (int row = -1; row <= rows; ++row) {
        (void)table.rowDescription(row);
        (void)table.isRowSelected(row);
        for (int column = -1; column <= columns; ++column) {
            CHECKED(ReadCell(table.cellAt(row, column)),
                    QStringLiteral("%1, %2").arg(row).arg(column));
        }
    }
    for (int column = -1; column <= columns; ++column) {
        (void)table.columnDescription(column);
        (void)table.isColumnSelected(column);
    }
    for (QAccessibleInterface* selected : table.selectedCells()) {
        QVERIFY(selected != nullptr);
        (void)selected->text(QAccessible::Name);
    }
    (void)table.selectedRows();
    (void)table.selectedColumns();
    (void)table.selectedCellCount();
    (void)table.caption();
    (void)table.summary();
}

void TReaderWalk::ReadCell(QAccessibleInterface* cell) {
    QVERIFY2(cell != nullptr, "the bridge would use this cell without looking");
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    QVERIFY2(place != nullptr, "the bridge would use this cell without looking");
    (void)cell->text(QAccessible::Name);
    (void)cell->state();
    (void)place->isSelected();
    (void)place->rowIndex();
    (void)place->columnIndex();
    (void)place->rowExtent();
    (void)place->columnExtent();
    for (const auto& headers : {place->columnHeaderCells(), place->rowHeaderCells()}) {
        for (QAccessibleInterface* header : headers) {
            QVERIFY(header != nullptr);
            (void)header->text(QAccessible::Name);
            (void)header->state();
        }
    }
}

// The text, value and action parts a reader reads of a control.
void TReaderWalk::ReadParts(QAccessibleInterface& node) {
    if (QAccessibleTextInterface* text = node.textInterface()) {
        const int length = text->characterCount();
        (void)text->text(0, length);
        int start = 0;
        int end = 0;
        (void)text->textAtOffset(length / 2, QAccessible::WordBoundary, &start, &end);
        (void)text->cursorPosition();
        (void)text->selectionCount();
    }
    if (QAccessibleValueInterface* value = node.valueInterface()) {
        (void)value->currentValue();
        (void)value->maximumValue();
    }
    if (QAccessibleActionInterface* actions = node.actionInterface()) {
        for (const QString& action : actions->actionNames()) {
            (void)actions->keyBindingsForAction(action);
        }
    }
}

using TChange = std::function<void()>;

// Walks the window again and again, a new walk whenever one has read everything, making the next
// change every few questions and asking again about what it read before, until every change has
// been made under a walk a few times. Checks, so call it through CHECKED.
void WalkWhileChanging(QWidget& window, const std::vector<TChange>& changes) {
    constexpr int kQuestionsBetweenChanges = 30;
    constexpr std::size_t kTimesEach = 3;
    std::size_t made = 0;
    while (made < kTimesEach * changes.size()) {
        TReaderWalk walk(window);
        while (!walk.Done() && made < kTimesEach * changes.size()) {
            CHECKED(walk.Ask(kQuestionsBetweenChanges), made);
            changes[made++ % changes.size()]();
            CHECKED(walk.AskAgain(), made);
        }
    }
}

// The count and the last child of every scroll area of the window, as a reader counted them before
// the change.
struct TCounted {
    QPointer<QAbstractScrollArea> Area;
    int Count;
};

std::vector<TCounted> CountChildren(const QWidget& window) {
    std::vector<TCounted> counted;
    for (QAbstractScrollArea* area : window.findChildren<QAbstractScrollArea*>()) {
        counted.push_back({area, QAccessible::queryAccessibleInterface(area)->childCount()});
    }
    return counted;
}

} // namespace

class TFormReadersTest : public TStartedFormTest {
    Q_OBJECT

protected:
    void Started() override {
        QAccessible::setActive(true);
        // The toolkit's own tables warn when asked for a cell outside themselves.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QAccessible")));
    }

    ui::TWheelCheckWindow& WheelCheck() {
        Form().ShowWheelCheck();
        return *Find<ui::TWheelCheckWindow>("WheelCheckWindow");
    }
    ui::TStatisticsWindow& Statistics() {
        if (auto* shown = Find<ui::TStatisticsWindow>("StatisticsWindow");
            shown == nullptr || !shown->isVisible()) {
            Form().ShowStatistics();
        }
        return *Find<ui::TStatisticsWindow>("StatisticsWindow");
    }
    ui::TPasteDialog& Paste(const QString& clipboard) {
        QGuiApplication::clipboard()->setText(clipboard);
        Form().PasteResults();
        return *Find<ui::TPasteDialog>("PasteDialog");
    }
    ui::TSimulationWindow& Simulation() {
        Form().ShowSimulation();
        return *Find<ui::TSimulationWindow>("SimulationWindow");
    }

    // Gives the window a list and waits until it has read (and checked) it.
    static void Settle(ui::TWheelCheckWindow& window, const std::function<void()>& give) {
        QSignalSpy settled(&window, &ui::TWheelCheckWindow::settled);
        give();
        QTRY_VERIFY_WITH_TIMEOUT(!settled.isEmpty() && !window.Busy(), 30'000);
    }

    QString CsvFile() {
        const QString path = FFiles.filePath(QStringLiteral("spins.csv"));
        QFile file(path);
        QByteArray rows = "spin;number;note\r\n";
        for (int spin = 0; spin < 400; ++spin) {
            rows += QByteArray::number(spin) + ';' + QByteArray::number(spin * 7 % 37) + ";ok\r\n";
        }
        if (!file.open(QIODevice::WriteOnly) || file.write(rows) != rows.size()) {
            qFatal("cannot write %s", qPrintable(path)); // the run itself is broken
        }
        return path;
    }

    // The window made to scroll, its children counted, the bars sent away, and every count asked
    // for again. Checks, so call it through CHECKED.
    static void ExpectBarsGoCleanly(QWidget& window, const TChange& barsCome,
                                    const TChange& barsGo) {
        barsCome();
        QCoreApplication::processEvents();
        const std::vector<TCounted> before = CountChildren(window);
        barsGo();
        QCoreApplication::processEvents();
        bool fewer = false;
        for (const TCounted& counted : before) {
            QVERIFY(counted.Area != nullptr);
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(counted.Area);
            const int now = reader->childCount();
            fewer = fewer ||
                    (qobject_cast<QScrollArea*>(counted.Area) != nullptr && now < counted.Count);
            for (int index = now; index < counted.Count; ++index) {
                QVERIFY2(reader->child(index) == nullptr, qPrintable(counted.Area->objectName()));
            }
        }
        QVERIFY2(fewer, "no scroll bar went away: the test tests nothing");
    }

    QTemporaryDir FFiles;

private slots:
    void addedWindowsAreWindowsToAReader();
    void wheelCheckScrollBarsGoCleanly();
    void statisticsScrollBarsGoCleanly();
    void pasteDialogScrollBarsGoCleanly();
    void wheelCheckIsWalkedWhileItChanges();
    void statisticsWindowIsWalkedWhileItChanges();
    void pasteDialogIsWalkedWhileItChanges();
    void advisorCheckIsWalkedWhileItChanges();
};

void TFormReadersTest::addedWindowsAreWindowsToAReader() {
    struct TCase {
        QWidget* Window;
        QAccessible::Role Role;
    };
    const TCase cases[] = {
        {&Statistics(), QAccessible::Window},
        {&Simulation(), QAccessible::Window},
        {&WheelCheck(), QAccessible::Window},
        {&Paste(QStringLiteral("1 2 3")), QAccessible::Dialog},
    };
    for (const TCase& expected : cases) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(expected.Window);
        QCOMPARE(reader->role(), expected.Role);
        QCOMPARE(reader->text(QAccessible::Name), expected.Window->windowTitle());
    }
    Simulation().Run().Cancel();
}

void TFormReadersTest::wheelCheckScrollBarsGoCleanly() {
    ui::TWheelCheckWindow& window = WheelCheck();
    const QString csv = CsvFile();
    CHECKED(ExpectBarsGoCleanly(
        window,
        [&] {
            window.resize(420, 320);
            window.TakeFile(csv); // the preview
            Settle(window, [&] {
                QGuiApplication::clipboard()->setText(BadList());
                window.TakeClipboard();
            });
        },
        [&] {
            window.Clear();
            window.resize(900, 1000);
        }));
}

void TFormReadersTest::statisticsScrollBarsGoCleanly() {
    ui::TStatisticsWindow& window = Statistics();
    ClickTiles(Form(), {17, 0, 5, 32, 17});
    CHECKED(ExpectBarsGoCleanly(
        window, [&] { window.resize(window.minimumSize()); }, [&] { window.resize(1200, 1000); }));
}

void TFormReadersTest::pasteDialogScrollBarsGoCleanly() {
    ui::TPasteDialog& dialog = Paste(BadList());
    auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("PasteText"));
    CHECKED(ExpectBarsGoCleanly(
        dialog, [&] { text->setPlainText(BadList()); },
        [&] { text->setPlainText(QStringLiteral("1 2 3")); }));
}

void TFormReadersTest::wheelCheckIsWalkedWhileItChanges() {
    ui::TWheelCheckWindow& window = WheelCheck();
    const QString csv = CsvFile();
    const auto clipboard = [&window](const QString& text) {
        return [&window, text] {
            Settle(window, [&window, &text] {
                QGuiApplication::clipboard()->setText(text);
                window.TakeClipboard();
            });
        };
    };
    auto* read = window.findChild<QAbstractButton*>(QStringLiteral("ReadColumnButton"));
    const std::vector<TChange> changes = {
        clipboard(BadList()),
        [&] { window.TakeFile(csv); },
        [&] { window.resize(420, 320); },
        [&] { Settle(window, [read] { read->click(); }); },
        [&] { window.Clear(); },
        clipboard(QStringLiteral("1 2 x 37 00")),
        [&] { window.resize(900, 700); },
        [&] { window.SkipBadEntries(); },
        clipboard(QStringLiteral("17 17 0 5")),
        [&] { window.Clear(); },
    };
    CHECKED(WalkWhileChanging(window, changes));
}

void TFormReadersTest::statisticsWindowIsWalkedWhileItChanges() {
    ui::TStatisticsWindow& window = Statistics();
    const std::vector<TChange> changes = {
        [&] {
            ClickTiles(Form(), {17, 0, 5, 32, 17, 36, 1});
        },
        [&] { window.resize(window.minimumSize()); },
        [&] { Form().ShowStatistics(); }, // hidden
        [&] {
            ClickTiles(Form(), {9, 9});
        },
        [&] { Form().ShowStatistics(); }, // back, drawn again whole
        [&] { Form().Button3Click(); },
        [&] { window.resize(1200, 1000); },
        [&] { Form().Undo(); },
    };
    CHECKED(WalkWhileChanging(window, changes));
}

void TFormReadersTest::pasteDialogIsWalkedWhileItChanges() {
    ui::TPasteDialog& dialog = Paste(BadList());
    auto* text = dialog.findChild<QPlainTextEdit*>(QStringLiteral("PasteText"));
    auto* newestFirst = dialog.findChild<QCheckBox*>(QStringLiteral("NewestFirst"));
    const std::vector<TChange> changes = {
        [&] { text->setPlainText(QStringLiteral("1 2 3")); },
        [&] { newestFirst->toggle(); },
        [&] { text->setPlainText(BadList()); },
        [&] { dialog.resize(300, 200); },
        [&] { text->clear(); },
        [&] { dialog.resize(800, 700); },
    };
    CHECKED(WalkWhileChanging(dialog, changes));
    dialog.reject();
}

void TFormReadersTest::advisorCheckIsWalkedWhileItChanges() {
    ui::TSimulationWindow& window = Simulation();
    auto* spins = window.findChild<QSpinBox*>(QStringLiteral("SimulationSpins"));
    auto* start = window.findChild<QAbstractButton*>(QStringLiteral("SimulationStart"));
    const auto finished = [&window] { QTRY_VERIFY_WITH_TIMEOUT(!window.Run().Running(), 30'000); };
    finished();
    spins->setValue(10'000);
    const std::vector<TChange> changes = {
        [&] { start->click(); },
        [&] { window.resize(400, 300); },
        finished,
        [&] { window.resize(1000, 900); },
    };
    CHECKED(WalkWhileChanging(window, changes));
    finished();
}

QUINTARO_TEST_MAIN(TFormReadersTest)
#include "test_form_readers.moc"
