// SPDX-License-Identifier: MIT
// What a screen reader is told by the scroll areas and item views of every window, asked the way
// a reader asks: children counted first and fetched later, after the widget has changed; cells
// and headers by row and column, in the table or outside it; the current cell with none current.
// Each answer is an interface that says what is there now, or none, and never a crash.
#include "test_registry.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QHeaderView>
#include <QListView>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <QTableWidget>
#include <QTest>

#include <limits>
#include <memory>

namespace {

enum class TScrollKind { ScrollArea, AbstractScrollArea };

std::unique_ptr<QAbstractScrollArea> MakeScrollArea(TScrollKind kind) {
    if (kind == TScrollKind::AbstractScrollArea) {
        return std::make_unique<QAbstractScrollArea>();
    }
    auto area = std::make_unique<QScrollArea>();
    auto* content = new QWidget;
    content->setFixedSize(600, 600);
    area->setWidget(content);
    return area;
}

QTableWidget* FilledTable(QWidget& parent, int rows, int columns) {
    auto* table = new QTableWidget(rows, columns, &parent);
    QStringList headers;
    for (int column = 0; column < columns; ++column) {
        headers << QStringLiteral("Столбец %1").arg(column + 1);
        for (int row = 0; row < rows; ++row) {
            table->setItem(row, column,
                           new QTableWidgetItem(QStringLiteral("%1:%2").arg(row).arg(column)));
        }
    }
    table->setHorizontalHeaderLabels(headers);
    return table;
}

QAccessibleTableInterface* TableOf(QWidget* view) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(view);
    return reader == nullptr ? nullptr : reader->tableInterface();
}

// The one header a cell names in the given direction, or none.
QString HeaderOf(QAccessibleInterface* cell, Qt::Orientation orientation) {
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    const QList<QAccessibleInterface*> headers =
        orientation == Qt::Horizontal ? place->columnHeaderCells() : place->rowHeaderCells();
    return headers.size() == 1 ? headers.front()->text(QAccessible::Name) : QString();
}

} // namespace

class TAccessibleGuardsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void scrollAreaAnswersOnlyForTheChildrenItHasNow_data();
    void scrollAreaAnswersOnlyForTheChildrenItHasNow();
    void cellsOutsideTheTableAreAnsweredAsAbsent_data();
    void cellsOutsideTheTableAreAnsweredAsAbsent();
    void anEmptiedTableStillNamesItsColumns();
    void aCellAskedAgainAfterTheTableWasRefilledReadsTheNewRow();
    void tableChildrenEndAtTheirCount();
    void theCurrentCellIsToldOnlyWhileThereIsOne();
    void headerCellsAreTheTablesOwn();
    void listCellsOutsideTheListAreAnsweredAsAbsent();
};

void TAccessibleGuardsTest::init() {
    QAccessible::setActive(true);
    // The toolkit's own tables warn when they are asked for a cell outside themselves.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QAccessible")));
}

void TAccessibleGuardsTest::scrollAreaAnswersOnlyForTheChildrenItHasNow_data() {
    QTest::addColumn<TScrollKind>("kind");
    QTest::addColumn<bool>("horizontalGoes");
    QTest::addColumn<bool>("verticalGoes");
    for (const auto& [kind, name] : {std::pair{TScrollKind::ScrollArea, "scroll area"},
                                     std::pair{TScrollKind::AbstractScrollArea, "plain"}}) {
        QTest::newRow(QByteArray(name).append(", horizontal bar goes").constData())
            << kind << true << false;
        QTest::newRow(QByteArray(name).append(", vertical bar goes").constData())
            << kind << false << true;
        QTest::newRow(QByteArray(name).append(", both go").constData()) << kind << true << true;
    }
}

// A reader counts the children (the view, the bars shown, the corner), then a bar goes and it asks
// for the last one it counted.
void TAccessibleGuardsTest::scrollAreaAnswersOnlyForTheChildrenItHasNow() {
    QFETCH(TScrollKind, kind);
    QFETCH(bool, horizontalGoes);
    QFETCH(bool, verticalGoes);
    const std::unique_ptr<QAbstractScrollArea> area = MakeScrollArea(kind);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->resize(200, 200);
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area.get()));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(area.get());
    QVERIFY(reader != nullptr);
    const int counted = reader->childCount();
    QCOMPARE(counted, 3); // the view and both bars
    if (horizontalGoes) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    if (verticalGoes) {
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    QTRY_COMPARE(reader->childCount(), 3 - int(horizontalGoes) - int(verticalGoes));
    const int now = reader->childCount();
    for (int index = now; index <= counted; ++index) {
        QVERIFY2(reader->child(index) == nullptr, qPrintable(QString::number(index)));
    }
    for (int index = 0; index < now; ++index) {
        QAccessibleInterface* child = reader->child(index);
        QVERIFY(child != nullptr);
        QCOMPARE(reader->indexOfChild(child), index);
        QVERIFY(child->object() != nullptr);
        QVERIFY(static_cast<QWidget*>(child->object())->isVisible());
    }
    QCOMPARE(reader->child(-1), nullptr);
}

void TAccessibleGuardsTest::cellsOutsideTheTableAreAnsweredAsAbsent_data() {
    QTest::addColumn<int>("rows"); // the table's, once it has changed
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("above") << 3 << -1 << 0;
    QTest::newRow("left") << 3 << 0 << -1;
    QTest::newRow("below") << 3 << 3 << 0;
    QTest::newRow("right") << 3 << 0 << 2;
    QTest::newRow("far away") << 3 << 1'000'000 << 1'000'000;
    QTest::newRow("at the ends of int")
        << 3 << std::numeric_limits<int>::min() << std::numeric_limits<int>::max();
    QTest::newRow("emptied") << 0 << 0 << 0;
    QTest::newRow("shortened") << 1 << 2 << 1;
}

// The desktop's bridge asks whether a cell is selected, or its extent, without looking whether the
// row and column are still in the table: a cell that is not there says so, with no crash.
void TAccessibleGuardsTest::cellsOutsideTheTableAreAnsweredAsAbsent() {
    QFETCH(int, rows);
    QFETCH(int, row);
    QFETCH(int, column);
    QWidget window;
    QTableWidget* table = FilledTable(window, 3, 2);
    QAccessibleTableInterface* cells = TableOf(table);
    QVERIFY(cells != nullptr);
    QCOMPARE(cells->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("1:1"));
    table->setRowCount(rows);
    QAccessibleInterface* absent = cells->cellAt(row, column);
    QVERIFY(absent != nullptr);
    QAccessibleTableCellInterface* place = absent->tableCellInterface();
    QVERIFY(place != nullptr);
    QVERIFY(!place->isSelected());
    QCOMPARE(place->rowIndex(), -1);
    QCOMPARE(place->columnIndex(), -1);
    QCOMPARE(absent->text(QAccessible::Name), QString());
    QVERIFY(absent->state().invisible);
    QCOMPARE(absent->role(), QAccessible::Cell);
}

// Dropped rows take nothing of the header with them: a reader still hears what each column holds.
void TAccessibleGuardsTest::anEmptiedTableStillNamesItsColumns() {
    QWidget window;
    QTableWidget* table = FilledTable(window, 3, 2);
    table->setRowCount(0);
    QAccessibleTableInterface* cells = TableOf(table);
    QCOMPARE(cells->rowCount(), 0);
    QCOMPARE(cells->columnCount(), 2);
    QCOMPARE(cells->columnDescription(1), QStringLiteral("Столбец 2"));
    // As the bridge finds a column's header: through the top cell of that column.
    QCOMPARE(HeaderOf(cells->cellAt(0, 1), Qt::Horizontal), QStringLiteral("Столбец 2"));
    QCOMPARE(HeaderOf(cells->cellAt(0, 5), Qt::Horizontal), QString());
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(table);
    QCOMPARE(reader->childCount(), 3); // the corner and the two column headers
    QCOMPARE(reader->child(2)->role(), QAccessible::ColumnHeader);
    QCOMPARE(reader->child(2)->text(QAccessible::Name), QStringLiteral("Столбец 2"));
}

// A reader that read a cell before the table was emptied and filled again hears the new row.
void TAccessibleGuardsTest::aCellAskedAgainAfterTheTableWasRefilledReadsTheNewRow() {
    QWidget window;
    QTableWidget* table = FilledTable(window, 3, 2);
    QAccessibleTableInterface* cells = TableOf(table);
    QCOMPARE(cells->cellAt(2, 1)->text(QAccessible::Name), QStringLiteral("2:1"));
    table->setRowCount(0);
    table->setRowCount(3);
    table->setItem(2, 1, new QTableWidgetItem(QStringLiteral("новая")));
    QAccessibleInterface* cell = cells->cellAt(2, 1);
    QVERIFY(cell->isValid());
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("новая"));
    QCOMPARE(cell->tableCellInterface()->rowIndex(), 2);
    QCOMPARE(HeaderOf(cell, Qt::Horizontal), QStringLiteral("Столбец 2"));
}

void TAccessibleGuardsTest::tableChildrenEndAtTheirCount() {
    QWidget window;
    QTableWidget* table = FilledTable(window, 3, 2);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(table);
    const int counted = reader->childCount();
    QCOMPARE(counted, (3 + 1) * (2 + 1)); // a header row and a header column
    QVERIFY(reader->child(counted - 1) != nullptr);
    table->setRowCount(1);
    const int now = reader->childCount();
    QCOMPARE(now, (1 + 1) * (2 + 1));
    for (int index = now; index <= counted; ++index) {
        QVERIFY2(reader->child(index) == nullptr, qPrintable(QString::number(index)));
    }
    QCOMPARE(reader->child(-1), nullptr);
    QCOMPARE(reader->child(std::numeric_limits<int>::max()), nullptr);
    for (int index = 0; index < now; ++index) {
        QAccessibleInterface* child = reader->child(index);
        QVERIFY(child != nullptr);
        QCOMPARE(reader->indexOfChild(child), index);
    }
    QCOMPARE(reader->child(now - 1)->text(QAccessible::Name), QStringLiteral("0:1"));
}

void TAccessibleGuardsTest::theCurrentCellIsToldOnlyWhileThereIsOne() {
    QWidget window;
    QTableWidget* table = FilledTable(window, 3, 2);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(table);
    table->setCurrentCell(-1, -1);
    QCOMPARE(reader->focusChild(), nullptr);
    QVERIFY(reader->tableInterface()->selectedCells().isEmpty());
    table->setCurrentCell(2, 1);
    QAccessibleInterface* current = reader->focusChild();
    QVERIFY(current != nullptr);
    QCOMPARE(current->text(QAccessible::Name), QStringLiteral("2:1"));
    QCOMPARE(reader->tableInterface()->selectedCells().size(), 1);
    table->setRowCount(0);
    QCOMPARE(reader->focusChild(), nullptr);
    QVERIFY(reader->tableInterface()->selectedCells().isEmpty());
    QCOMPARE(reader->tableInterface()->selectedCellCount(), 0);
}

// Asked again and again, a header is one interface of the table's, not a new one for each asker
// to delete (the desktop's bridge never deletes it).
void TAccessibleGuardsTest::headerCellsAreTheTablesOwn() {
    QWidget window;
    QTableWidget* table = FilledTable(window, 3, 2);
    table->setVerticalHeaderLabels({QStringLiteral("А"), QStringLiteral("Б"), QStringLiteral("В")});
    QAccessibleTableCellInterface* place = TableOf(table)->cellAt(1, 0)->tableCellInterface();
    const QList<QAccessibleInterface*> first = place->columnHeaderCells();
    QCOMPARE(first.size(), 1);
    QCOMPARE(place->columnHeaderCells(), first);
    QVERIFY(QAccessible::uniqueId(first.front()) != 0);
    QCOMPARE(HeaderOf(TableOf(table)->cellAt(1, 0), Qt::Vertical), QStringLiteral("Б"));
}

void TAccessibleGuardsTest::listCellsOutsideTheListAreAnsweredAsAbsent() {
    QStringListModel words(QStringList{QStringLiteral("один"), QStringLiteral("два")});
    QListView list;
    list.setModel(&words);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&list);
    QCOMPARE(reader->role(), QAccessible::List);
    QCOMPARE(reader->childCount(), 2);
    QCOMPARE(reader->child(1)->text(QAccessible::Name), QStringLiteral("два"));
    words.setStringList({});
    QCOMPARE(reader->childCount(), 0);
    QCOMPARE(reader->child(1), nullptr);
    QAccessibleInterface* absent = reader->tableInterface()->cellAt(1, 0);
    QVERIFY(absent != nullptr);
    QVERIFY(!absent->tableCellInterface()->isSelected());
}

QUINTARO_TEST_MAIN(TAccessibleGuardsTest)
#include "test_accessible_guards.moc"
