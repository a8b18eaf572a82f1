// SPDX-License-Identifier: MIT
// The fixed names outside checks find the window's controls by: every named control of the main
// window, with its class, place, size and accessible name, and every named action with its keys,
// as listed in object_tree.txt. A control that is renamed, moved to another parent, resized or
// renamed for a screen reader fails here, whatever code builds it; a control or action added
// beside them does not. QUINTARO_OBJECT_TREE_OUT=file writes the tree found, the statistics
// window's too, to compare by hand.
#include "form_fixture.h"
#include "keyboard.h"
#include "test_registry.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QTest>
#include <QWidget>

using namespace quintaro;
using namespace quintaro::test;
using namespace Qt::StringLiterals;

namespace {

bool IsNamed(const QObject& object) {
    const QString name = object.objectName();
    // The toolkit names its own helpers (the menu bar's extension button, a slider's parts): they
    // come with the style, not with the program.
    return !name.isEmpty() && !name.startsWith(u"qt_");
}

// The named ancestors of a control, the window's own name first: "Form1/GroupBox1/Memo1".
QString NamePath(const QObject& object) {
    QStringList names;
    for (const QObject* step = &object; step != nullptr; step = step->parent()) {
        if (IsNamed(*step)) {
            names.prepend(step->objectName());
        }
    }
    return names.join(u'/');
}

QString WidgetLine(const QWidget& widget) {
    const QRect place = widget.geometry();
    return QStringLiteral("%1 %2 %3,%4 %5x%6 \"%7\"")
        .arg(NamePath(widget), QString::fromLatin1(widget.metaObject()->className()))
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height())
        .arg(widget.accessibleName());
}

QString ActionLine(const QAction& action) {
    QStringList keys;
    for (const QKeySequence& key : action.shortcuts()) {
        keys << key.toString(QKeySequence::PortableText);
    }
    // The standard keys' order, and some of the keys, are the platform's.
    keys.sort();
    return QStringLiteral("%1 QAction \"%2\" [%3]")
        .arg(NamePath(action), action.text(), keys.join(u", "));
}

// The tree below a window, one line a named widget or action, in the order of the tree.
QStringList TreeLines(const QWidget& window) {
    QStringList lines{WidgetLine(window)};
    for (const QObject* child : window.findChildren<QObject*>()) {
        if (!IsNamed(*child)) {
            continue;
        }
        if (const auto* widget = qobject_cast<const QWidget*>(child)) {
            // A window of its own below this one is listed as a tree of its own.
            if (!widget->isWindow()) {
                lines << WidgetLine(*widget);
            }
        } else if (const auto* action = qobject_cast<const QAction*>(child)) {
            lines << ActionLine(*action);
        }
    }
    return lines;
}

QStringList ExpectedLines() {
    QFile file(QStringLiteral(QUINTARO_OBJECT_TREE_FILE));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void WriteIfAsked(const QStringList& lines) {
    const QString target = qEnvironmentVariable("QUINTARO_OBJECT_TREE_OUT");
    QFile file(target);
    if (!target.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(lines.join(u'\n').toUtf8() + '\n');
    }
}

// The standard keys of another platform than the one the list was written on differ.
QString Comparable(const QString& line) {
#ifdef Q_OS_WIN
    return line.left(line.lastIndexOf(u" ["));
#else
    return line;
#endif
}

} // namespace

class TFormObjectTreeTest : public TStartedFormTest {
    Q_OBJECT

private slots:
    void namedControlsStayWhereTheyAre();
};

void TFormObjectTreeTest::namedControlsStayWhereTheyAre() {
    const QStringList found = TreeLines(Form());
    if (qEnvironmentVariableIsSet("QUINTARO_OBJECT_TREE_OUT")) {
        Press(Form(), QKeyCombination(Qt::Key_F2));
        const auto* statistics = Form().findChild<QWidget*>(QStringLiteral("StatisticsWindow"));
        QVERIFY(statistics != nullptr);
        WriteIfAsked(found + TreeLines(*statistics));
    }

    const QStringList expected = ExpectedLines();
    QVERIFY2(!expected.isEmpty(), "object_tree.txt is missing or empty");
    QStringList comparable;
    for (const QString& line : found) {
        comparable << Comparable(line);
    }
    for (const QString& line : expected) {
        QVERIFY2(comparable.contains(Comparable(line)), qPrintable(u"not found: "_s + line));
    }
}

QUINTARO_TEST_MAIN(TFormObjectTreeTest)
#include "test_form_object_tree.moc"
