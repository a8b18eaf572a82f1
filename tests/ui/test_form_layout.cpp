// SPDX-License-Identifier: MIT
// The window as it stands after start-up: every control under its name, in
// its parent, at its place, with its look.
#include "form_fixture.h"
#include "test_registry.h"

#include <QAction>
#include <QFont>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>

using namespace quintaro;
using namespace quintaro::test;

class TFormLayoutTest : public TStartedFormTest {
    Q_OBJECT

private slots:
    void controlPlaces_data();
    void controlPlaces();
    void fonts_data();
    void fonts();
    void colours_data();
    void colours();
    void captionsAndSettings();
    void menuHoldsTheTwoCommandsDirectly();
    void clientAreaAndResizing();
    void percentColumnIsBorderlessAndSetRight();

private:
    // An empty name stands for the window's central widget, which the data tables call the client
    // area. Any other name is looked up with findChild among all the form's descendants, so an
    // unknown name yields nullptr.
    QWidget* Named(const QString& name) const {
        return name.isEmpty() ? Form().centralWidget() : Form().findChild<QWidget*>(name);
    }
};

// Each row is tagged with the control's object name, and controlPlaces finds the control from that
// tag. The parent column holds the expected parent's name, where empty means the client area. The
// geometry column is compared through ClientGeometry.
void TFormLayoutTest::controlPlaces_data() {
    QTest::addColumn<QString>("parent"); // empty: the window's client area
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("visible");
    // The parent name is converted from Latin-1 so the rows can be written as plain literals.
    // Every parent name in the table is ASCII.
    const auto row = [](const char* name, const char* parent, QRect geometry, bool visible) {
        QTest::newRow(name) << QString::fromLatin1(parent) << geometry << visible;
    };
    // Image1 fills the whole client area of 999 by 547. clientAreaAndResizing starts from the same
    // size.
    row("Image1", "", {0, 0, 999, 547}, true);
    row("Image2", "", {808, 24, 161, 497}, true);
    row("Panel1", "", {32, 24, 753, 201}, true);
    row("Panel2", "Panel1", {2, 2, 72, 171}, true);
    row("Panel3", "Panel1", {72, 0, 57, 57}, true);
    row("Panel5", "Panel1", {72, 112, 57, 57}, true);
    row("Panel36", "Panel1", {688, 0, 57, 57}, true);
    // StatusBar1 is a child of Panel1 and sits along its bottom edge. It does not fill the main
    // window's status-bar slot.
    row("StatusBar1", "Panel1", {2, 173, 747, 24}, true);
    row("Button2", "", {32, 240, 369, 41}, true);
    row("Button3", "", {416, 240, 369, 41}, true);
    row("GroupBox2", "", {32, 296, 225, 225}, true);
    row("Memo5", "GroupBox2", {2, 25, 221, 198}, true);
    // Memo9 and Memo6 must be hidden at start-up, yet their rectangles are still checked. Memo9's
    // place, from 152 to 201 across, lies inside Memo5's 2 to 223 within the same group box.
    row("Memo9", "GroupBox2", {152, 48, 49, 169}, false);
    row("GroupBox1", "", {280, 296, 225, 225}, true);
    row("Memo4", "GroupBox1", {2, 25, 221, 152}, true);
    row("Panel39", "GroupBox1", {2, 176, 221, 47}, true);
    row("Panel40", "Panel39", {72, 1, 73, 45}, true);
    row("GroupBox3", "", {528, 296, 257, 225}, true);
    row("Image3", "GroupBox3", {8, 24, 241, 145}, true);
    row("Memo6", "GroupBox3", {0, 24, 255, 161}, false);
    row("TrackBar1", "GroupBox3", {2, 180, 253, 43}, true);
}

// The parent is compared as a pointer with the widget named in the parent column, so a right
// rectangle under another parent still fails. isVisible is false when any ancestor is hidden, so
// the visible column covers the whole chain up to the window.
void TFormLayoutTest::controlPlaces() {
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(bool, visible);
    const QWidget* control = Named(QString::fromLatin1(QTest::currentDataTag()));
    // QVERIFY returns from the test on failure, so the lines below never dereference a null
    // control.
    QVERIFY(control != nullptr);
    QCOMPARE(control->parentWidget(), Named(parent));
    QCOMPARE(ClientGeometry(*control), geometry);
    QCOMPARE(control->isVisible(), visible);
}

// Each row lists the two families that are accepted for the control. The size is in pixels, not
// points.
void TFormLayoutTest::fonts_data() {
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    const QStringList narrow{"Arial Narrow", "Liberation Sans Narrow"};
    const QStringList arial{"Arial", "Liberation Sans"};
    const QStringList candara{"Candara", "Carlito"};
    const QStringList sansSerif{"MS Sans Serif", "Liberation Sans"};
    // The Form1 tag is the main window itself, not one of its children. fonts() handles it apart
    // because Named only searches below the window.
    QTest::newRow("Form1") << sansSerif << 11 << false << false << false;
    QTest::newRow("StatusBar1") << sansSerif << 11 << false << false << false;
    QTest::newRow("Panel2") << narrow << 37 << true << false << false;
    QTest::newRow("Panel19") << narrow << 37 << true << false << false;
    QTest::newRow("Button2") << arial << 24 << false << true << true;
    QTest::newRow("Button3") << arial << 19 << false << false << false;
    QTest::newRow("GroupBox1") << candara << 19 << false << false << false;
    QTest::newRow("GroupBox2") << candara << 19 << false << false << false;
    QTest::newRow("GroupBox3") << candara << 19 << false << false << false;
    QTest::newRow("Memo4") << candara << 19 << false << false << false;
    QTest::newRow("Memo5") << candara << 19 << false << false << false;
    QTest::newRow("Memo6") << candara << 19 << false << false << false;
    QTest::newRow("Memo9") << candara << 19 << false << false << false;
    QTest::newRow("Panel39") << narrow << 19 << false << false << false;
    QTest::newRow("Panel40") << narrow << 24 << true << false << false;
}

void TFormLayoutTest::fonts() {
    QFETCH(QStringList, families);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // Only the Form1 tag is taken as the window itself; every other tag goes through Named.
    const QWidget* control = name == "Form1" ? &Form() : Named(name);
    QVERIFY(control != nullptr);
    // The designed family where the desktop has it, else its stand-in: the
    // face drawn is one of the two.
    const QFont font = control->font();
    // An empty family list would let the loop below pass without checking anything, so emptiness
    // is ruled out first.
    QVERIFY2(!font.families().isEmpty(), qPrintable(font.families().join(u',')));
    // Every family the font asks for must be one of the two allowed, so a third entry in the list
    // fails.
    for (const QString& family : font.families()) {
        QVERIFY2(families.contains(family), qPrintable(family));
    }
    // QFontInfo reports the family actually resolved from the desktop's fonts. This checks the
    // face drawn, not just the one requested.
    QVERIFY2(families.contains(QFontInfo(font).family()), qPrintable(QFontInfo(font).family()));
    // pixelSize() is -1 for a font sized in points, so a point-sized font fails here even if it
    // draws at the same height.
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.italic(), italic);
    QCOMPARE(font.underline(), underline);
}

// Rows are tagged with the name plus the role's number because one control can have several rows.
// For example, Panel2 has one row for Window and one for WindowText, and the tags must stay
// unique.
void TFormLayoutTest::colours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::addColumn<QColor>("colour");
    const auto row = [](const char* name, QPalette::ColorRole role, QColor colour) {
        QTest::addRow("%s %d", name, int(role)) << QString::fromLatin1(name) << role << colour;
    };
    // face and base fix the role. text is row under another name and takes the role explicitly,
    // since text rows use either WindowText or Text.
    const auto face = [&row](const char* name, QColor colour) {
        row(name, QPalette::Window, colour);
    };
    const auto base = [&row](const char* name, QColor colour) {
        row(name, QPalette::Base, colour);
    };
    const auto text = row;
    const QColor green = Rgb(0x008000), yellow = Rgb(0xFFFF00), silver = Rgb(0xC0C0C0),
                 black = Rgb(0x000000), white = Rgb(0xFFFFFF);
    face("Panel1", green);
    face("Panel2", green);
    text("Panel2", QPalette::WindowText, yellow);
    face("Panel39", silver);
    text("Panel39", QPalette::WindowText, black);
    face("Panel40", silver);
    text("Panel40", QPalette::WindowText, yellow);
    face("GroupBox1", silver);
    text("GroupBox1", QPalette::WindowText, black);
    face("GroupBox2", silver);
    face("GroupBox3", silver);
    base("Memo4", white);
    text("Memo4", QPalette::Text, black);
    base("Memo5", white);
    text("Memo5", QPalette::Text, black);
    base("Memo6", white);
    text("Memo6", QPalette::Text, black);
    base("Memo9", silver);
    // The history line keeps the desktop's face, not the board's green.
    face("StatusBar1", QApplication::palette().color(QPalette::Window));
}

// For a Window colour the palette alone is not enough. Without autoFillBackground that colour is
// never painted behind the widget, so it is required as well.
void TFormLayoutTest::colours() {
    QFETCH(QString, name);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(QColor, colour);
    const QWidget* control = Named(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->palette().color(role), colour);
    if (role == QPalette::Window) {
        QVERIFY(control->autoFillBackground());
    }
}

// Button2's caption must equal the fixture's Website value. Trailing and inner spaces in the other
// captions are compared exactly.
void TFormLayoutTest::captionsAndSettings() {
    QCOMPARE(Form().windowTitle(), QStringLiteral("Quintaro"));
    QCOMPARE(Control<QPushButton>(Form(), "Button2")->text(), Fixture().Website);
    QCOMPARE(Control<QPushButton>(Form(), "Button3")->text(), QStringLiteral("СБРОС "));
    QCOMPARE(Control<QGroupBox>(Form(), "GroupBox1")->title(), QStringLiteral("ВЕРОЯТНОСТЬ"));
    QCOMPARE(Control<QGroupBox>(Form(), "GroupBox2")->title(), QStringLiteral("СТАТИСТИКА"));
    QCOMPARE(Control<QGroupBox>(Form(), "GroupBox3")->title(), QStringLiteral("СОВЕТНИК    60"));
    const auto* slider = Control<QSlider>(Form(), "TrackBar1");
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->toolTip(), QStringLiteral("БОЛЬШЕ ПРОГНОЗОВ <---> ВЫШЕ ТОЧНОСТЬ"));
    QCOMPARE(Control<QLabel>(Form(), "Panel39")->text(), QString());
    QCOMPARE(Control<QLabel>(Form(), "Panel40")->text(), QString());
    QCOMPARE(Control<QStatusBar>(Form(), "StatusBar1")->currentMessage(), QString());
    for (const char* memo : {"Memo4", "Memo5", "Memo6", "Memo9"}) {
        QVERIFY2(Control<QTextEdit>(Form(), memo)->toPlainText().isEmpty(), memo);
    }
    // Each picture must have a pixmap loaded and must scale it to its label's rectangle.
    for (const char* picture : {"Image1", "Image2", "Image3"}) {
        const auto* label = Control<QLabel>(Form(), picture);
        QVERIFY2(label->hasScaledContents() && !label->pixmap().isNull(), picture);
    }
}

// The menu bar must carry exactly two actions, N3 first and N4 second. Neither may open a submenu,
// so each runs its command at once.
void TFormLayoutTest::menuHoldsTheTwoCommandsDirectly() {
    const QList<QAction*> actions = Form().menuBar()->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->objectName(), QStringLiteral("N3"));
    // The captions as shown, without the marks of their underlined letters.
    QCOMPARE(actions[0]->iconText(), QStringLiteral("Помощь"));
    QCOMPARE(actions[1]->objectName(), QStringLiteral("N4"));
    QCOMPARE(actions[1]->iconText(), QStringLiteral("Выход"));
    for (const QAction* action : actions) {
        QVERIFY(action->menu() == nullptr);
    }
}

// The window is grown by 201 by 103 from a client area of 999 by 547, and the central widget must
// end at exactly 1200 by 650. This requires the added size to pass to the client area one for one.
// QTRY_COMPARE waits because the resize reaches the children through events. Afterwards only
// Image1 follows the new size; Panel1, Image2 and GroupBox3 keep their start-up rectangles from
// controlPlaces.
void TFormLayoutTest::clientAreaAndResizing() {
    QCOMPARE(Form().centralWidget()->size(), QSize(999, 547));
    QVERIFY(Form().menuBar()->isVisible());
    const auto* board = Control<QWidget>(Form(), "Panel1");
    const auto* banner = Control<QWidget>(Form(), "Image2");
    Form().resize(Form().width() + 201, Form().height() + 103);
    QTRY_COMPARE(Form().centralWidget()->size(), QSize(1200, 650));
    QCOMPARE(Control<QWidget>(Form(), "Image1")->geometry(), QRect(0, 0, 1200, 650));
    QCOMPARE(board->geometry(), QRect(32, 24, 753, 201));
    QCOMPARE(banner->geometry(), QRect(808, 24, 161, 497));
    QCOMPARE(Control<QWidget>(Form(), "GroupBox3")->geometry(), QRect(528, 296, 257, 225));
}

void TFormLayoutTest::percentColumnIsBorderlessAndSetRight() {
    const auto* column = Control<QTextEdit>(Form(), "Memo9");
    QCOMPARE(column->frameShape(), QFrame::NoFrame);
    // The right alignment is checked as a bit mask, so other alignment flags may be set alongside
    // it.
    QVERIFY(column->document()->defaultTextOption().alignment() & Qt::AlignRight);
    // Above the statistics box, so that it stands beside the tallies.
    const QObjectList& siblings = column->parentWidget()->children();
    QVERIFY(siblings.indexOf(column) > siblings.indexOf(Control<QWidget>(Form(), "Memo5")));
}

QUINTARO_TEST_MAIN(TFormLayoutTest)
#include "test_form_layout.moc"
