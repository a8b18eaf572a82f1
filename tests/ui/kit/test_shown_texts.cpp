// SPDX-License-Identifier: MIT
// The texts gathered from a window are those a player meets, as he meets them: a rich label's
// no-break space kept, a caption without its mnemonic, a cell in each of its roles, a spin box's
// value with its prefix, a page of a tab not on show; and none of a hidden control or of a dialog
// of its own. The player's own text in a box is marked his.
#include "kit/shown_texts.h"
#include "test_registry.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace quintaro::test;

namespace {

// A window with one control of each kind, each showing a text that names where it stands.
std::unique_ptr<QWidget> SampleWindow() {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Окно"));
    auto* column = new QVBoxLayout(window.get());
    column->addWidget(new QLabel(QStringLiteral("<b>48,6&nbsp;%</b>")));
    auto* hidden = new QLabel(QStringLiteral("скрытая"));
    column->addWidget(hidden);
    hidden->hide();
    auto* tabs = new QTabWidget;
    tabs->addTab(new QLabel(QStringLiteral("первая вкладка")), QStringLiteral("&Первая"));
    tabs->addTab(new QLabel(QStringLiteral("вторая вкладка")), QStringLiteral("Вторая"));
    column->addWidget(tabs);
    auto* table = new QTableWidget(1, 1);
    table->setHorizontalHeaderLabels({QStringLiteral("Столбец")});
    auto* cell = new QTableWidgetItem(QStringLiteral("ячейка"));
    cell->setToolTip(QStringLiteral("подсказка ячейки"));
    cell->setData(Qt::AccessibleDescriptionRole, QStringLiteral("описание ячейки"));
    table->setItem(0, 0, cell);
    column->addWidget(table);
    auto* spin = new QSpinBox;
    spin->setPrefix(QStringLiteral("по "));
    spin->setValue(5);
    column->addWidget(spin);
    column->addWidget(new QPlainTextEdit(QStringLiteral("список игрока")));
    auto* bar = new QProgressBar;
    bar->setFormat(QStringLiteral("52 %"));
    bar->setValue(52);
    column->addWidget(bar);
    column->addWidget(new QPushButton(QStringLiteral("&Запустить")));
    auto* dialog = new QDialog(window.get());
    new QLabel(QStringLiteral("в диалоге"), dialog);
    return window;
}

} // namespace

class TShownTextsTest : public QObject {
    Q_OBJECT

private slots:
    void gathersWhatAPlayerMeets();
};

void TShownTextsTest::gathersWhatAPlayerMeets() {
    const std::unique_ptr<QWidget> window = SampleWindow();
    window->show();
    window->findChild<QDialog*>()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QStringList programs;
    QStringList players;
    for (const TShownText& shown : ShownTexts(*window)) {
        (shown.PlayersOwn ? players : programs) << shown.Text;
    }
    for (const QString& expected :
         {QStringLiteral("Окно"), QStringLiteral("48,6\u00A0%"), QStringLiteral("Первая"),
          QStringLiteral("вторая вкладка"), QStringLiteral("Столбец"), QStringLiteral("ячейка"),
          QStringLiteral("подсказка ячейки"), QStringLiteral("описание ячейки"),
          QStringLiteral("по "), QStringLiteral("по 5"), QStringLiteral("52 %"),
          QStringLiteral("Запустить")}) {
        QVERIFY2(programs.contains(expected), qPrintable(expected));
    }
    QCOMPARE(players, QStringList{QStringLiteral("список игрока")});
    for (const QString& unmet : {QStringLiteral("скрытая"), QStringLiteral("в диалоге"),
                                 QStringLiteral("&Первая"), QStringLiteral("48,6 %")}) {
        QVERIFY2(!programs.contains(unmet), qPrintable(unmet));
    }
}

QUINTARO_TEST_MAIN(TShownTextsTest)
#include "test_shown_texts.moc"
