// SPDX-License-Identifier: MIT
// The player's guide on the real main window: made on first use, opened by F1 from every window
// that takes the main window's keys and by the board's menu, brought to the front by F1 and
// closed by Esc, beside the board; its links all lead somewhere and the keyboard reaches every
// section; a screen reader finds it; its version is the project's, and it spells the table's
// sides and groups and writes its figures as the windows do.
#include "added_windows.h"
#include "form_fixture.h"
#include "keyboard.h"
#include "kit/shown_texts.h"
#include "kit/text_rules.h"
#include "test_registry.h"

#include "ui/guide/guide_window.h"
#include "ui/kit/table_names.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWindow>

using namespace quintaro;
using namespace quintaro::test;

namespace {

const QKeyCombination kF1{Qt::Key_F1};

ui::TGuideWindow* Guide(const QWidget& form) {
    return Control<ui::TGuideWindow>(form, "GuideWindow");
}

// The guide as written, before the browser reads it.
QString GuideSource() {
    QFile file(QStringLiteral(":/guide/guide.html"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

QStringList Captures(const QString& text, const QString& pattern) {
    QStringList found;
    QRegularExpressionMatchIterator match = QRegularExpression(pattern).globalMatch(text);
    while (match.hasNext()) {
        found << match.next().captured(1);
    }
    return found;
}

// The sections the contents list, in their order.
QStringList ContentsLinks(const QString& source) {
    const qsizetype start = source.indexOf(QStringLiteral("<h2 id=\"contents\">"));
    const qsizetype end = source.indexOf(QStringLiteral("</ul>"), start);
    return Captures(source.mid(start, end - start), QStringLiteral("href=\"#([^\"]+)\""));
}

// Every anchor the browser made of the guide, as it scrolls to them.
QSet<QString> AnchorsOf(const QTextDocument& document) {
    QSet<QString> anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            for (const QString& name : fragment.fragment().charFormat().anchorNames()) {
                anchors.insert(name);
            }
        }
    }
    return anchors;
}

// The top of the heading whose id is section, in the browser's view: 0 at its upper edge.
int HeadingTopInView(const QTextBrowser& browser, const QString& section) {
    const QTextDocument& document = *browser.document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.charFormat().anchorNames().contains(section) ||
            block.begin().fragment().charFormat().anchorNames().contains(section)) {
            const QRectF box = document.documentLayout()->blockBoundingRect(block);
            return static_cast<int>(box.top()) - browser.verticalScrollBar()->value();
        }
    }
    return -1;
}

} // namespace

class TGuideWindowTest : public TStartedFormTest {
    Q_OBJECT

protected:
    void Started() override {
        Form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form()));
    }

    // Opens the guide with F1 at the board; checks, so call it through CHECKED.
    void OpenByF1() {
        Press(Form(), kF1);
        QVERIFY(Guide(Form()) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(Guide(Form())));
        QTRY_COMPARE(QApplication::activeWindow(), Guide(Form()));
    }

    ui::TGuideWindow& Window() const { return *Guide(Form()); }
    QTextBrowser& Text() const { return Window().Text(); }

    // The guide's text from its start, the caret at the top.
    void FromTheTop() {
        QTextCursor top(Text().document());
        Text().setTextCursor(top);
        Text().verticalScrollBar()->setValue(0);
        Text().setFocus(Qt::OtherFocusReason);
    }

private slots:
    void madeOnFirstUseAndOpenedByF1();
    void openedFromEveryPlaceOffered_data();
    void openedFromEveryPlaceOffered();
    void f1BringsItToTheFrontAndEscClosesIt();
    void opensBesideTheBoard();
    void isAWindowOfItsOwn();
    void everyLinkLeadsToAnAnchorAndEverySectionIsListed();
    void theKeyboardReachesEverySection();
    void aScreenReaderFindsAndReadsIt();
    void showsTheProjectsVersion();
    void spellsTheTablesWordsAsTheWindowsDo_data();
    void spellsTheTablesWordsAsTheWindowsDo();
    void usesTheWindowsOwnNamesForSidesAndGroups();
    void writesItsFiguresAsTheWindowsDo();
};

void TGuideWindowTest::madeOnFirstUseAndOpenedByF1() {
    QVERIFY(Guide(Form()) == nullptr); // start-up does not pay for it
    CHECKED(OpenByF1());
    QCOMPARE(Window().windowTitle(), QStringLiteral("Справка Quintaro"));
    QCOMPARE(Window().focusWidget(), &Text());
    QVERIFY(Text().toPlainText().contains(QStringLiteral("Ввод результатов")));
    Press(Window(), kF1); // F1 in the guide itself keeps the one window
    QCOMPARE(Form().findChildren<ui::TGuideWindow*>().size(), 1);
}

void TGuideWindowTest::openedFromEveryPlaceOffered_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("window");
    QTest::newRow("the board's menu") << QStringLiteral("menu") << -1;
    for (std::size_t window = 0; window < kAddedWindows.size(); ++window) {
        QTest::addRow("F1 in %s", kAddedWindows[window].Name)
            << QStringLiteral("window") << static_cast<int>(window);
    }
}

void TGuideWindowTest::openedFromEveryPlaceOffered() {
    QFETCH(QString, place);
    if (place == QLatin1String("menu")) {
        auto* menu = Control<QMenu>(Form(), "BoardMenu");
        QVERIFY(menu != nullptr);
        QAction* entry = Control<QAction>(*menu, "GuideEntry");
        QVERIFY(entry != nullptr);
        QCOMPARE(entry->text(), QStringLiteral("Справка"));
        QCOMPARE(entry->shortcut(), QKeySequence(QKeySequence::HelpContents));
        entry->trigger();
    } else {
        // F1 where the focus rests in the window: a control with no key of its own for it.
        QFETCH(int, window);
        const TAddedWindow& added = kAddedWindows[static_cast<std::size_t>(window)];
        Press(Form(), QKeyCombination(added.Key));
        auto* opened = Control<QWidget>(Form(), added.Name);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        opened->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), opened);
        auto* plain = Control<QWidget>(*opened, added.Plain);
        QVERIFY(plain != nullptr);
        plain->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(plain, Qt::Key_F1);
    }
    QVERIFY(Guide(Form()) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(Guide(Form())));
    QTRY_COMPARE(QApplication::activeWindow(), Guide(Form()));
}

void TGuideWindowTest::f1BringsItToTheFrontAndEscClosesIt() {
    CHECKED(OpenByF1());
    Form().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &Form());
    Press(Form(), kF1);
    QTRY_COMPARE(QApplication::activeWindow(), &Window());
    QVERIFY(Window().isVisible());
    // Esc, wherever the focus is in the guide: its browser has no use for it.
    QTest::keyClick(&Text(), Qt::Key_Escape);
    QVERIFY(!Window().isVisible());
    Form().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &Form());
    Press(Form(), kF1);
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
}

void TGuideWindowTest::opensBesideTheBoard() {
    CHECKED(OpenByF1());
    const QWidget& board = *Control<QWidget>(Form(), "Panel1");
    const QRect boardRect(board.mapToGlobal(QPoint(0, 0)), board.size());
    QVERIFY2(!Window().frameGeometry().intersects(boardRect),
             qPrintable(QStringLiteral("guide %1,%2 %3x%4")
                            .arg(Window().x())
                            .arg(Window().y())
                            .arg(Window().width())
                            .arg(Window().height())));
    QVERIFY(Window().screen()->availableGeometry().contains(Window().frameGeometry()));
    // Moved by the player, it opens where it was left.
    const QPoint moved = Window().pos() + QPoint(-30, 20);
    Window().move(moved);
    Window().close();
    Form().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &Form());
    Press(Form(), kF1);
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
    QCOMPARE(Window().pos(), moved);
}

void TGuideWindowTest::isAWindowOfItsOwn() {
    CHECKED(OpenByF1());
    QCOMPARE(Window().parentWidget(), &Form());
    QCOMPARE(Window().windowType(), Qt::Window);
    QCOMPARE(Window().windowHandle()->transientParent(), nullptr);
    // Closing it leaves the program running; closing the main window ends the program with it.
    QVERIFY(!Window().testAttribute(Qt::WA_QuitOnClose));
}

void TGuideWindowTest::everyLinkLeadsToAnAnchorAndEverySectionIsListed() {
    CHECKED(OpenByF1());
    const QString source = GuideSource();
    const QStringList links = Captures(source, QStringLiteral("href=\"#([^\"]+)\""));
    const QStringList sections = Captures(source, QStringLiteral("<h2 id=\"([^\"]+)\""));
    QVERIFY(sections.size() > 10);
    QVERIFY(!source.contains(QStringLiteral("href=\"http"))); // offline, and only to itself
    const QSet<QString> anchors = AnchorsOf(*Text().document());
    for (const QString& link : links) {
        QVERIFY2(anchors.contains(link), qPrintable(link));
    }
    // The contents list every section but itself, in the order they stand.
    const QStringList listed = ContentsLinks(source);
    QStringList expected = sections;
    expected.removeAll(QStringLiteral("contents"));
    QCOMPARE(listed, expected);
}

// Tab walks the contents' links one by one, Enter moves the view to the section, and the next
// Tab goes on from there rather than back in the contents.
void TGuideWindowTest::theKeyboardReachesEverySection() {
    CHECKED(OpenByF1());
    const QStringList listed = ContentsLinks(GuideSource());
    const int bottom = Text().verticalScrollBar()->maximum();
    for (qsizetype entry = 0; entry < listed.size(); ++entry) {
        FromTheTop();
        for (qsizetype tab = 0; tab <= entry; ++tab) {
            QTest::keyClick(&Text(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), &Text());
        const QString section = listed[entry];
        QCOMPARE(Text().textCursor().charFormat().anchorHref(), QLatin1Char('#') + section);
        QTest::keyClick(&Text(), Qt::Key_Return);
        const int top = HeadingTopInView(Text(), section);
        const bool atTheEnd = Text().verticalScrollBar()->value() == bottom;
        QVERIFY2(top >= 0 && (top < 40 || atTheEnd), qPrintable(section));
        QVERIFY2(top < Text().viewport()->height(), qPrintable(section));
        const int sectionStart = Text().textCursor().selectionStart();
        QTest::keyClick(&Text(), Qt::Key_Tab);
        // From the last section Tab may leave the guide: there is no link after it to go to.
        if (QApplication::focusWidget() == &Text()) {
            QVERIFY2(Text().textCursor().selectionStart() > sectionStart, qPrintable(section));
        }
    }
}

void TGuideWindowTest::aScreenReaderFindsAndReadsIt() {
    CHECKED(OpenByF1());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&Window());
    QVERIFY(window != nullptr);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Справка Quintaro"));
    QAccessibleInterface* text = nullptr;
    for (int child = 0; child < window->childCount(); ++child) {
        if (window->child(child)->text(QAccessible::Name) == QStringLiteral("Справка")) {
            text = window->child(child);
        }
    }
    QVERIFY(text != nullptr);
    QVERIFY(text->textInterface() != nullptr);
    const QString read = text->textInterface()->text(0, text->textInterface()->characterCount());
    QVERIFY(read.contains(QStringLiteral("Отмена и повтор")));
    QVERIFY(read.contains(QStringLiteral("91-й закрывает программу")));
}

void TGuideWindowTest::showsTheProjectsVersion() {
    CHECKED(OpenByF1());
    const QString shown = Text().toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("Quintaro, версия " QUINTARO_TEST_VERSION ".")),
             QUINTARO_TEST_VERSION);
    QVERIFY(!shown.contains(u'@')); // nothing left for the build to fill in
}

// A side or a group is written as the windows write it: the main window's "EVEN", "ODD", "1-18"
// and "19-36", the statistics window's "1–12" and "Колонны". The variants are the ones the
// windows' own test looks for.
void TGuideWindowTest::spellsTheTablesWordsAsTheWindowsDo_data() {
    QTest::addColumn<QString>("pattern");
    for (const TTextRule& variant : WordVariants()) {
        QTest::newRow(variant.Fault) << QString::fromUtf8(variant.Pattern);
    }
}

void TGuideWindowTest::spellsTheTablesWordsAsTheWindowsDo() {
    QFETCH(QString, pattern);
    CHECKED(OpenByF1());
    const QRegularExpression other(pattern, QRegularExpression::UseUnicodePropertiesOption);
    QVERIFY(other.isValid());
    const QRegularExpressionMatch found = other.match(Text().toPlainText());
    QVERIFY2(!found.hasMatch(), qPrintable(found.captured(0)));
}

// Each name a window shows for a side or a group stands in the guide as the window writes it.
void TGuideWindowTest::usesTheWindowsOwnNamesForSidesAndGroups() {
    CHECKED(OpenByF1());
    const QString guide = Text().toPlainText();
    for (const TTally side : {TTally::Red, TTally::Black, TTally::Even, TTally::Odd, TTally::Low,
                              TTally::High, TTally::Zero}) {
        QVERIFY2(guide.contains(ui::SideName(side)), qPrintable(ui::SideName(side)));
    }
    for (const TNumberSet& set : NumberSets()) {
        QVERIFY2(set.Group == TNumberGroup::Zero || guide.contains(ui::SetName(set)),
                 qPrintable(ui::SetName(set)));
    }
    for (const TNumberGroup group :
         {TNumberGroup::Dozens, TNumberGroup::Columns, TNumberGroup::Zero, TNumberGroup::Sectors}) {
        QVERIFY2(guide.contains(ui::GroupCaption(group)), qPrintable(ui::GroupCaption(group)));
    }
}

// The worked examples' figures are written as the windows they describe write theirs, each count
// with its noun in the form the count asks; the main window's own lines are quoted as it writes
// them.
void TGuideWindowTest::writesItsFiguresAsTheWindowsDo() {
    CHECKED(OpenByF1());
    QStringList faults;
    for (const TShownText& shown : ShownTexts(Window())) {
        for (const QString& fault : FigureFaults(shown.Text) + CountFaults(shown.Text)) {
            faults << shown.Where + QStringLiteral(": ") + fault;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QUINTARO_TEST_MAIN(TGuideWindowTest)
#include "test_guide_window.moc"
