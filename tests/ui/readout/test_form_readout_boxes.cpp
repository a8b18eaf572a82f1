// SPDX-License-Identifier: MIT
// The readout boxes take each new readout line by line: whatever the user did
// inside a box, the next readout shows exactly the engine's lines, every line
// at the same pitch, with nothing left in the box's own undo, and nothing there
// before the first readout either.
#include "form_fixture.h"
#include "test_registry.h"

#include <QFontMetrics>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace quintaro;
using namespace quintaro::test;

// What the user does inside a box before the next result comes.
using TBoxEdit = std::function<void(QTextEdit&)>;
Q_DECLARE_METATYPE(TBoxEdit)

namespace {

constexpr std::array kBoxes{"Memo4", "Memo5", "Memo6", "Memo9"};

void TypeAtEnd(QTextEdit& box, const QString& text) {
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, text);
}

// Every paragraph one character height high, set as the box's text is set.
void ExpectLinePitch(const QTextEdit& box) {
    const int pitch = QFontMetrics(box.font()).height();
    const Qt::Alignment alignment = box.document()->defaultTextOption().alignment();
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        QCOMPARE(format.lineHeightType(), int(QTextBlockFormat::FixedHeight));
        QCOMPARE(format.lineHeight(), qreal(pitch));
        QCOMPARE(format.alignment(), alignment);
    }
}

} // namespace

class TFormReadoutBoxesTest : public TStartedFormTest {
    Q_OBJECT

private slots:
    void beforeTheFirstResultNoBoxOffersUndo();
    void editsInABoxGoAtTheNextResult_data();
    void editsInABoxGoAtTheNextResult();
    void everyLineKeepsItsPitch();

private:
    void Started() override { FPlayer = std::make_unique<TFormPlayer>(Form()); }
    void ExpectBoxesShowTheEngine();

    std::unique_ptr<TFormPlayer> FPlayer;
};

void TFormReadoutBoxesTest::ExpectBoxesShowTheEngine() {
    CHECKED(ExpectShows(Form(), FPlayer->Engine().Readout()));
    for (const char* name : kBoxes) {
        const auto* box = Control<QTextEdit>(Form(), name);
        CHECKED(ExpectLinePitch(*box), name);
        QVERIFY2(!box->document()->isUndoAvailable(), name);
        QVERIFY2(!box->document()->isRedoAvailable(), name);
        QCOMPARE(box->textCursor().position(), 0);
        QVERIFY(!box->textCursor().hasSelection());
    }
}

// The box's own setting up (its line pitch) is no step of the user's to take back: its context
// menu offers no undo.
void TFormReadoutBoxesTest::beforeTheFirstResultNoBoxOffersUndo() {
    for (const char* name : kBoxes) {
        QVERIFY2(!Control<QTextEdit>(Form(), name)->document()->isUndoAvailable(), name);
    }
}

void TFormReadoutBoxesTest::editsInABoxGoAtTheNextResult_data() {
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<TBoxEdit>("edit");
    const auto typed = [](QTextEdit& box) { TypeAtEnd(box, QStringLiteral(" typed")); };
    const auto extraLines = [](QTextEdit& box) {
        TypeAtEnd(box, QString());
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, QStringLiteral("more"));
        QTest::keyClick(&box, Qt::Key_Return);
    };
    const auto emptied = [](QTextEdit& box) {
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Delete);
    };
    const auto firstLineJoined = [](QTextEdit& box) {
        box.moveCursor(QTextCursor::Start);
        box.moveCursor(QTextCursor::EndOfBlock);
        QTest::keyClick(&box, Qt::Key_Delete);
    };
    // The box keeps as many lines as the readout has, but not their text.
    const auto typedThenTakenBack = [](QTextEdit& box) {
        TypeAtEnd(box, QStringLiteral("x"));
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    };
    const auto cursorLeftInside = [](QTextEdit& box) {
        box.moveCursor(QTextCursor::End, QTextCursor::KeepAnchor);
    };
    for (const char* name : {"Memo4", "Memo5", "Memo9"}) {
        const QByteArray box(name);
        QTest::addRow("%s typed", name) << box << TBoxEdit(typed);
        QTest::addRow("%s extra lines", name) << box << TBoxEdit(extraLines);
        QTest::addRow("%s emptied", name) << box << TBoxEdit(emptied);
        QTest::addRow("%s first line joined", name) << box << TBoxEdit(firstLineJoined);
        QTest::addRow("%s typed then taken back", name) << box << TBoxEdit(typedThenTakenBack);
        QTest::addRow("%s selection left", name) << box << TBoxEdit(cursorLeftInside);
    }
}

void TFormReadoutBoxesTest::editsInABoxGoAtTheNextResult() {
    QFETCH(QByteArray, box);
    QFETCH(TBoxEdit, edit);
    FPlayer->Play({8, 11, 14, 1, 3, 5, 7, 9});
    auto* memo = Control<QTextEdit>(Form(), box.constData());
    // A result that changes some of the box's lines and leaves others as
    // they were, and one that leaves the box as it is. Each click gives the
    // focus back to the board.
    memo->setFocus();
    edit(*memo);
    FPlayer->Enter(12);
    CHECKED(ExpectBoxesShowTheEngine());
    memo->setFocus();
    edit(*memo);
    FPlayer->Enter(12);
    ExpectBoxesShowTheEngine();
}

void TFormReadoutBoxesTest::everyLineKeepsItsPitch() {
    // Boxes that grow, shrink, empty and fill again.
    for (const int number : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
        FPlayer->Enter(number);
        CHECKED(ExpectBoxesShowTheEngine(), number);
    }
    FPlayer->Reset();
    CHECKED(ExpectBoxesShowTheEngine());
    FPlayer->Enter(36);
    ExpectBoxesShowTheEngine();
}

QUINTARO_TEST_MAIN(TFormReadoutBoxesTest)
#include "test_form_readout_boxes.moc"
