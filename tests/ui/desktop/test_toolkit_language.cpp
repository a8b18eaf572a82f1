// SPDX-License-Identifier: MIT
// The toolkit's own words in Russian: a text box's context menu, a message box's buttons and the
// wheel check's Open dialog, as the player meets them; the dialog's columns whole, and the
// words the toolkit's translation lacks ("Folder") in Russian too.
#include "form_fixture.h"
#include "kit/file_dialog.h"
#include "kit/text_fit.h"
#include "test_registry.h"

#include "ui/Unit1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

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
    void openDialogShowsItsColumnsWholeInRussian();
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

// Closes the dialog however the look at it ends, so that a failed check never leaves it waiting.
struct TRejectAtEnd {
    QFileDialog* Dialog;
    ~TRejectAtEnd() {
        if (Dialog != nullptr) {
            Dialog->reject();
        }
    }
};

// A folder and a file: the dialog opens in the working folder, its detail view names the folder's
// type in Russian and cuts no header, name, type or date. On Windows the type is the system's own
// word, in the system's language.
void TToolkitLanguageTest::openDialogShowsItsColumnsWholeInRussian() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Вечер")));
    QFile file(folder.filePath(QStringLiteral("результаты.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("17 0 5\n");
    file.close();
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    // A player's larger desktop font: the dialog's own widths were made for a smaller one.
    const QFont font = QApplication::font();
    QFont larger = font;
    larger.setPointSizeF(font.pointSizeF() * 1.5);
    QApplication::setFont(larger);
    Form().ShowWheelCheck();
    QStringList types;
    QStringList cut{QStringLiteral("not looked at")};
    bool desktops = false;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr);
        const TRejectAtEnd close{qobject_cast<QFileDialog*>(QApplication::activeModalWidget())};
        auto* view = close.Dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        desktops = view == nullptr;
        if (desktops) {
            return;
        }
        close.Dialog->setViewMode(QFileDialog::Detail);
        QTRY_VERIFY(view->model()->rowCount(view->rootIndex()) >= 2);
        QTest::qWait(50); // the columns are fitted once the folder is read
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
            types << view->model()->index(row, 2, view->rootIndex()).data().toString();
        }
        cut = CutTexts(*close.Dialog).filter(QRegularExpression(QStringLiteral("^treeView")));
    });
    qobject_cast<QAbstractButton*>(WidgetNamed("OpenFileButton"))->click();
    QDir::setCurrent(before);
    QApplication::setFont(font);
    if (desktops) {
        QSKIP("the desktop's own dialog: its words and columns are the desktop's");
    }
#ifndef Q_OS_WIN
    QVERIFY2(types.contains(QStringLiteral("Папка")), qPrintable(types.join(" | ")));
#endif
    QVERIFY2(!types.isEmpty() && !types.contains(QStringLiteral("Folder")),
             qPrintable(types.join(" | ")));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
}

QUINTARO_TEST_MAIN(TToolkitLanguageTest)
#include "test_toolkit_language.moc"
