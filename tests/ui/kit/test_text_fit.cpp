// SPDX-License-Identifier: MIT
// The window tests' measure of a text that does not fit: each kind of control it walks is caught
// when its room is a little short of its text, and passes when the room is the text's own;
// tooltips are caught by their longest line, wherever they come from.
#include "kit/text_fit.h"
#include "test_registry.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <memory>

using namespace quintaro::test;

namespace {

const QString kCaption = QStringLiteral("Дольше всего не было");
const QString kLongLine =
    QStringLiteral("Сколько угадала бы случайная ставка в 95 % случаев при стольких ставках.");

// Puts a control on the window at a size short of, or just at, what its text takes.
using TPlace = std::function<void(QWidget& window)>;

QLabel* Label(QWidget& window, const QString& text, bool wrap) {
    auto* label = new QLabel(text, &window);
    label->setWordWrap(wrap);
    return label;
}

// A table of one cell under one header, its column as wide as it asks, or narrower than the
// widest line of the two.
void Table(QWidget& window, const QString& header, const QString& cell, int shortfall) {
    auto* table = new QTableWidget(1, 1, &window);
    table->setHorizontalHeaderLabels({header});
    table->setItem(0, 0, new QTableWidgetItem(cell));
    table->setGeometry(0, 0, 400, 200);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    if (shortfall > 0) {
        int widest = table->fontMetrics().horizontalAdvance(cell);
        for (const QString& line : header.split(u'\n')) {
            widest = std::max(widest, table->fontMetrics().horizontalAdvance(line));
        }
        table->setColumnWidth(0, widest - shortfall);
    }
}

// A control that writes its tooltip only when the toolkit asks for one.
class TAskedTip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            QToolTip::showText(mapToGlobal(QPoint()), kLongLine, this);
            return true;
        }
        return QWidget::event(event);
    }
};

} // namespace

Q_DECLARE_METATYPE(TPlace)

class TTextFitTest : public QObject {
    Q_OBJECT

private slots:
    void shortRoomIsCaught_data();
    void shortRoomIsCaught();
    void longTipLinesAreCaught_data();
    void longTipLinesAreCaught();

private:
    // The window the control stands on, shown, with the control placed.
    static std::unique_ptr<QWidget> Shown(const TPlace& place) {
        auto window = std::make_unique<QWidget>();
        window->resize(600, 400);
        place(*window);
        window->show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(window.get());
        return window;
    }
};

void TTextFitTest::shortRoomIsCaught_data() {
    QTest::addColumn<TPlace>("place");
    QTest::addColumn<bool>("cut");
    // As large as the control asks to be, or narrower than the text itself.
    const auto sized = [](QWidget* control, const QString& text, int shortfall) {
        const int narrow = control->fontMetrics().horizontalAdvance(text) - shortfall;
        control->resize(shortfall > 0 ? narrow : control->sizeHint().width(),
                        control->sizeHint().height());
    };
    for (const auto& [name, shortfall] : {std::pair{"whole", 0}, std::pair{"short", 6}}) {
        const bool cut = shortfall > 0;
        const auto row = [&](const char* what) -> QTestData& {
            return QTest::addRow("%s: %s", what, name);
        };
        row("label") << TPlace([=](QWidget& w) {
            sized(Label(w, kCaption, false), kCaption, shortfall);
        }) << cut;
        row("rich label") << TPlace([=](QWidget& w) {
            sized(Label(w, QStringLiteral("<b>") + kCaption + QStringLiteral("</b>"), false),
                  kCaption, shortfall);
        }) << cut;
        row("button") << TPlace([=](QWidget& w) {
            sized(new QPushButton(QStringLiteral("&Прочитать столбец"), &w),
                  QStringLiteral("Прочитать столбец"), shortfall);
        }) << cut;
        row("check box") << TPlace([=](QWidget& w) {
            const QString caption = QStringLiteral("Начать новую игру с ними");
            sized(new QCheckBox(caption, &w), caption, shortfall);
        }) << cut;
        row("group box title") << TPlace([=](QWidget& w) {
            auto* box = new QGroupBox(QStringLiteral("Таблица CSV: столбец с результатами"), &w);
            const int title = box->fontMetrics().horizontalAdvance(box->title());
            box->resize(title + 20 - 4 * shortfall, 60);
        }) << cut;
        row("header section") << TPlace([=](QWidget& w) {
            Table(w, QStringLiteral("Дольше всего\nне было"), QStringLiteral("5"), shortfall);
        }) << cut;
        row("cell") << TPlace([=](QWidget& w) {
            Table(w, QStringLiteral("Раз"), QStringLiteral("15 спинов назад"), shortfall);
        }) << cut;
    }
    // A wrapped label is as tall as its lines at its width, or a line short.
    QTest::newRow("wrapped label: whole") << TPlace([](QWidget& w) {
        QLabel* label = Label(w, kLongLine, true);
        label->resize(160, label->heightForWidth(160));
    }) << false;
    QTest::newRow("wrapped label: a line short") << TPlace([](QWidget& w) {
        QLabel* label = Label(w, kLongLine, true);
        label->resize(160, label->heightForWidth(160) - label->fontMetrics().lineSpacing());
    }) << true;
    QTest::newRow("wrapped label: a word wider than it") << TPlace([](QWidget& w) {
        Label(w, QStringLiteral("Самая длинная"), true)->resize(20, 200);
    }) << true;
    // A parent cuts off what lies outside it, unless it scrolls it into view.
    QTest::newRow("half outside its parent") << TPlace([](QWidget& w) {
        auto* parent = new QWidget(&w);
        parent->setGeometry(0, 0, 100, 40);
        QLabel* label = Label(*parent, kCaption, false);
        label->setGeometry(50, 0, label->sizeHint().width(), label->sizeHint().height());
    }) << true;
    QTest::newRow("larger than the area that scrolls it") << TPlace([](QWidget& w) {
        auto* area = new QScrollArea(&w);
        area->setGeometry(0, 0, 100, 40);
        QLabel* label = Label(w, kCaption, false);
        label->resize(label->sizeHint());
        area->setWidget(label);
    }) << false;
    QTest::newRow("hidden, however short") << TPlace([](QWidget& w) {
        QLabel* label = Label(w, kCaption, false);
        label->resize(10, 10);
        label->hide();
    }) << false;
}

void TTextFitTest::shortRoomIsCaught() {
    QFETCH(TPlace, place);
    QFETCH(bool, cut);
    const std::unique_ptr<QWidget> window = Shown(place);
    const QStringList found = CutTexts(*window);
    QVERIFY2(found.isEmpty() != cut, qPrintable(found.join(u'\n')));
}

void TTextFitTest::longTipLinesAreCaught_data() {
    QTest::addColumn<TPlace>("place");
    QTest::addColumn<bool>("tooLong");
    QTest::newRow("a control's tip")
        << TPlace([](QWidget& w) { Label(w, kCaption, false)->setToolTip(kLongLine); }) << true;
    QTest::newRow("the same in short lines") << TPlace([](QWidget& w) {
        Label(w, kCaption, false)->setToolTip(QString(kLongLine).replace(54, 1, u'\n'));
    }) << false;
    QTest::newRow("rich text, which wraps") << TPlace([](QWidget& w) {
        Label(w, kCaption, false)->setToolTip(QStringLiteral("<p>") + kLongLine);
    }) << false;
    QTest::newRow("a cell's tip") << TPlace([](QWidget& w) {
        Table(w, QStringLiteral("Раз"), QStringLiteral("5"), 0);
        w.findChild<QTableWidget*>()->item(0, 0)->setToolTip(kLongLine);
    }) << true;
    QTest::newRow("a header's tip") << TPlace([](QWidget& w) {
        Table(w, QStringLiteral("Раз"), QStringLiteral("5"), 0);
        w.findChild<QTableWidget*>()->horizontalHeaderItem(0)->setToolTip(kLongLine);
    }) << true;
    QTest::newRow("written when asked")
        << TPlace([](QWidget& w) { (new TAskedTip(&w))->resize(40, 40); }) << true;
}

void TTextFitTest::longTipLinesAreCaught() {
    QFETCH(TPlace, place);
    QFETCH(bool, tooLong);
    const std::unique_ptr<QWidget> window = Shown(place);
    const QStringList found = LongTipLines(*window);
    QVERIFY2(found.isEmpty() != tooLong, qPrintable(found.join(u'\n')));
}

QUINTARO_TEST_MAIN(TTextFitTest)
#include "test_text_fit.moc"
