// SPDX-License-Identifier: MIT
// The toolkit's own words in Russian: a text box's context menu, a message box's buttons and the
// wheel check's Open dialog, as the player meets them.
#include "form_fixture.h"
#include "kit/file_dialog.h"
#include "test_registry.h"

#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <memory>

using namespace quintaro;
using namespace quintaro::test;

namespace {

// What the player reads on a control: its text without the mnemonic's ampersand and without a
// shortcut after a tab.
QString Shown(QString text) {
    return text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

QStringList MenuTexts(QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            texts << Shown(action->text());
        }
    }
    return texts;
}

QWidget* WidgetNamed(const char* name) {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == QLatin1String(name)) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace

class TToolkitLanguageTest : public TStartedFormTest {
    Q_OBJECT

private slots:
    void textBoxMenusReadRussian();
    void messageBoxButtonsReadRussian();
    void openDialogReadsRussian();
};

void TToolkitLanguageTest::textBoxMenusReadRussian() {
    QLineEdit line(QStringLiteral("17 0 5"));
    const std::unique_ptr<QMenu> lineMenu(line.createStandardContextMenu());
    QPlainTextEdit box(QStringLiteral("17 0 5"));
    const std::unique_ptr<QMenu> boxMenu(box.createStandardContextMenu());
    for (QMenu* menu : {lineMenu.get(), boxMenu.get()}) {
        const QStringList texts = MenuTexts(*menu);
        QVERIFY2(texts.contains(QStringLiteral("Копировать")), qPrintable(texts.join(" | ")));
        QVERIFY2(texts.contains(QStringLiteral("Выделить всё")), qPrintable(texts.join(" | ")));
        QVERIFY2(!texts.contains(QStringLiteral("Copy")), qPrintable(texts.join(" | ")));
    }
}

void TToolkitLanguageTest::messageBoxButtonsReadRussian() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Вопрос"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QStringList texts;
    for (const QAbstractButton* button : box.buttons()) {
        texts << Shown(button->text());
    }
    texts.sort();
    QCOMPARE(texts, (QStringList{"Да", "Нет", "Отмена"}));
}

// On the toolkit's Windows platform the dialog is Windows' own, in Windows' language: the class
// runs there on a Windows set to Russian (see tests/windows/CMakeLists.txt).
void TToolkitLanguageTest::openDialogReadsRussian() {
    Form().ShowWheelCheck();
    auto* open = qobject_cast<QAbstractButton*>(WidgetNamed("OpenFileButton"));
    QVERIFY(open != nullptr);
    const TDialogSeen seen = WorkFileDialog([open] { open->click(); }, QString());
    QVERIFY(seen.Shown);
    QVERIFY(seen.Closed);
    const QStringList& texts = seen.Texts;
    QVERIFY2(texts.contains(QStringLiteral("Имя файла:")), qPrintable(texts.join(" | ")));
    QVERIFY2(texts.contains(QStringLiteral("Отмена")), qPrintable(texts.join(" | ")));
    for (const char* english : {"Look in:", "File name:", "Cancel", "Open"}) {
        QVERIFY2(!texts.contains(QLatin1String(english)), english);
    }
}

QUINTARO_TEST_MAIN(TToolkitLanguageTest)
#include "test_toolkit_language.moc"
