// SPDX-License-Identifier: MIT
#include "ui/stats/statistics_window.h"

#include "game/table_figures.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/stats/advice_table.h"
#include "ui/stats/figure_hints.h"
#include "ui/stats/figure_tables.h"
#include "ui/stats/numbers_board.h"
#include "ui/stats/results_line.h"
#include "ui/stats/stats_texts.h"
#include "ui/stats/wheel_view.h"
#include "ui/table_keys.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <array>
#include <mutex>

namespace quintaro::ui {

namespace {

constexpr QSize kStartSize{1480, 800}; // wide enough for three columns of tables
constexpr int kGap = 8;
constexpr QSize kUnknownFrame{16, 48};

struct TSetTableLook {
    TNumberGroup Group;
    const char* Caption;
    const char* Name; // object name
};

constexpr std::array kSetTables{
    TSetTableLook{TNumberGroup::Dozens, "Дюжины", "StatsDozens"},
    TSetTableLook{TNumberGroup::Columns, "Колонны", "StatsColumns"},
    TSetTableLook{TNumberGroup::Zero, "Зеро", "StatsZero"},
    TSetTableLook{TNumberGroup::Sectors, "Сектора", "StatsSectors"},
};

// A part of the window under a caption on a silver band, as the main
// window's groups have theirs; the caption names the part for a reader too.
QWidget* Section(QWidget* parent, const QString& caption, QWidget* content,
                 QLabel** captionBand = nullptr) {
    auto* section = new QWidget(parent);
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* band = new QLabel(caption, section);
    band->setFont(MakeFont(TFace::MsSansSerif, 13, {.Bold = true}));
    SetFace(*band, kSilver);
    band->setBuddy(content);
    if (captionBand != nullptr) {
        *captionBand = band;
    }
    column->addWidget(band);
    content->setParent(section);
    if (content->accessibleName().isEmpty()) {
        content->setAccessibleName(caption);
    }
    column->addWidget(content, 1);
    return section;
}

// The roles a screen reader expects of the window's own widgets: the window
// a window, the drawn wheel a picture.
struct TAccessibleRole {
    const QMetaObject* Class;
    QAccessible::Role Role;
};

// A plain widget is a "filler" to a reader, which then neither announces the
// window nor says what the wheel is.
const std::array kRoles{
    TAccessibleRole{&TStatisticsWindow::staticMetaObject, QAccessible::Window},
    TAccessibleRole{&TWheelView::staticMetaObject, QAccessible::Graphic},
};

QAccessibleInterface* StatisticsAccessible(const QString& className, QObject* object) {
    for (const TAccessibleRole& role : kRoles) {
        if (className == QLatin1String(role.Class->className()) && object->isWidgetType()) {
            return new QAccessibleWidget(static_cast<QWidget*>(object), role.Role);
        }
    }
    return nullptr;
}

// Installed once, however many windows are made.
void InstallStatisticsAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(StatisticsAccessible); });
}

QLabel* ReadableLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus); // after the flags, which would make it ClickFocus
    return label;
}

} // namespace

TStatisticsWindow::TStatisticsWindow(QWidget* owner, const TSpinGame& game)
    : QWidget(owner, Qt::Tool), FGame(game) {
    InstallStatisticsAccessibility();
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(QString::fromUtf8(kStatisticsTitle));
    setAccessibleName(QString::fromUtf8(kStatisticsTitle));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(MakeFont(TFace::MsSansSerif, 12));
    BuildContent();
    resize(kStartSize);
    owner->installEventFilter(this);
}

// Closes with the main window: hidden with it when the program hides it, not
// when the desktop minimises it, which the desktop does to both.
bool TStatisticsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous()) {
        hide();
    }
    return QWidget::eventFilter(watched, event);
}

void TStatisticsWindow::BuildContent() {
    auto* column = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    FBoard = new TNumbersBoard(this);
    FWheel = new TWheelView(this);
    top->addWidget(Section(this, FBoard->accessibleName(), FBoard), 5);
    top->addWidget(Section(this, FWheel->accessibleName(), FWheel), 3);
    column->addLayout(top, 1);

    auto* tables = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    for (const TSetTableLook& look : kSetTables) {
        const QString caption = QString::fromUtf8(look.Caption);
        TFigureTable* table = BuildSetTable(this, look.Group, caption);
        table->setObjectName(QString::fromLatin1(look.Name));
        FSetTables.push_back(table);
        (look.Group == TNumberGroup::Sectors ? right : left)
            ->addWidget(Section(this, caption, table));
    }
    FRunTable = BuildRunTable(this, QString::fromUtf8("Серии"));
    FRunTable->setObjectName(QStringLiteral("StatsRuns"));
    right->addWidget(Section(this, FRunTable->accessibleName(), FRunTable));
    left->addStretch();
    right->addStretch();
    tables->addLayout(left, 1);
    tables->addLayout(right, 1);
    tables->addLayout(BuildAdviceColumn(), 1);
    column->addLayout(tables);

    FResults = ReadableLabel(this, "StatsResults");
    SetFace(*FResults, kWhite);
    FResults->setMargin(4);
    column->addWidget(
        Section(this, ResultsCaptionText(FGame.Results()), FResults, &FResultsCaption));

    QLabel* honest = ReadableLabel(this, "StatsHonestLine");
    honest->setText(QString::fromUtf8(kHonestLine));
    honest->setFont(MakeFont(TFace::MsSansSerif, 12, {.Italic = true}));
    column->addWidget(honest);
}

// The advice's scorecard, a third column beside the figures' tables.
QVBoxLayout* TStatisticsWindow::BuildAdviceColumn() {
    auto* column = new QVBoxLayout;
    FAdvice = new TAdviceTable(this);
    column->addWidget(Section(this, FAdvice->accessibleName(), FAdvice));
    column->addStretch();
    return column;
}

void TStatisticsWindow::Open() {
    if (isVisible()) {
        raise(); // above the main window again, still without the focus
        return;
    }
    if (FPlace) {
        move(*FPlace);
    } else {
        PlaceBesideOwner();
    }
    // Where the desktop activates a new window all the same, the focus goes
    // straight back to the window that had it, so typing goes on there.
    QWidget* const active = QApplication::activeWindow();
    show();
    if (active != nullptr && active != this) {
        active->activateWindow();
    }
}

void TStatisticsWindow::Follow() {
    if (isVisible()) {
        Draw();
    }
}

void TStatisticsWindow::Draw() {
    const TTableFigures figures = ComputeTableFigures(FGame.Results());
    FBoard->Show(figures);
    FWheel->Show(WheelPicture(figures));
    for (std::size_t table = 0; table < kSetTables.size(); ++table) {
        ShowSets(*FSetTables[table], kSetTables[table].Group, figures);
        HintSets(*FSetTables[table], kSetTables[table].Group, figures);
    }
    ShowRuns(*FRunTable, figures);
    HintRuns(*FRunTable, figures);
    FAdvice->Show(FGame.AdviceScore());
    FResultsCaption->setText(ResultsCaptionText(FGame.Results()));
    FResults->setText(ResultsLineText(FGame.Results()));
    FResults->setAccessibleName(FResultsCaption->text());
    emit drawn();
}

// To the right of the main window where the screen has room, else to its
// left, else over it, a little down and to the right.
void TStatisticsWindow::PlaceBesideOwner() {
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect room = screen->availableGeometry();
    // Before its first show the window has no frame yet: room for a title bar.
    const QSize known = frameGeometry().size() - size();
    const QSize frame = known.isEmpty() ? kUnknownFrame : known;
    // A small screen gets a smaller window.
    resize(size().boundedTo(room.size() - frame));
    const QSize outer = size() + frame;
    const QRect beside = owner->frameGeometry();
    const std::array candidates{
        QRect(QPoint(beside.right() + 1 + kGap, beside.top()), outer),
        QRect(QPoint(beside.left() - kGap - outer.width(), beside.top()), outer),
    };
    for (const QRect& place : candidates) {
        if (room.contains(place)) {
            move(place.topLeft());
            return;
        }
    }
    const QPoint over = beside.topLeft() + QPoint(6 * kGap, 6 * kGap);
    move(std::max(room.left(), std::min(over.x(), room.right() + 1 - outer.width())),
         std::max(room.top(), std::min(over.y(), room.bottom() + 1 - outer.height())));
}

void TStatisticsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Draw();
}

void TStatisticsWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    FPlace = pos();
}

// A table's key left by the focused control here goes to the main window,
// whose board takes it as if typed there.
bool TStatisticsWindow::HandToOwner(const QKeyEvent& event) {
    if (ReadTableKey(event).Key == TTableKey::None) {
        return false;
    }
    QKeyEvent copy(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                   event.nativeVirtualKey(), event.nativeModifiers(), event.text(),
                   event.isAutoRepeat(), event.count());
    QApplication::sendEvent(parentWidget(), &copy);
    return true;
}

void TStatisticsWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandToOwner(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        hide();
    }
}

void TStatisticsWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!HandToOwner(*event)) {
        QWidget::keyReleaseEvent(event);
    }
}

} // namespace quintaro::ui
