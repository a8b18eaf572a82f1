// SPDX-License-Identifier: MIT
// The statistics window: its parts, its keys and when it draws.
#include "ui/stats/statistics_window.h"

#include "game/table_figures.h"
#include "ui/kit/colours.h"
#include "ui/kit/fonts.h"
#include "ui/kit/readable_widgets.h"
#include "ui/kit/table_keys.h"
#include "ui/kit/table_names.h"
#include "ui/stats/advice_table.h"
#include "ui/stats/figure_hints.h"
#include "ui/stats/figure_tables.h"
#include "ui/stats/numbers_board.h"
#include "ui/stats/results_line.h"
#include "ui/stats/stats_texts.h"
#include "ui/stats/wheel_view.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <mutex>

namespace quintaro::ui {

namespace {

// Beside the main window's board on a 1920 x 1080 screen; the contents
// scroll below their least size, which fits below the board on 1366 x 768.
constexpr QSize kStartSize{660, 940};
constexpr int kLeastWidth = 640; // the numbers board, a scroll bar beside it

// Each table is captioned with its group's name.
struct TSetTableLook {
    TNumberGroup Group;
    const char* Name; // object name
};

constexpr std::array kSetTables{
    TSetTableLook{TNumberGroup::Dozens, "StatsDozens"},
    TSetTableLook{TNumberGroup::Columns, "StatsColumns"},
    TSetTableLook{TNumberGroup::Zero, "StatsZero"},
    TSetTableLook{TNumberGroup::Sectors, "StatsSectors"},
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

// Each colour on the wheel means one thing: the legend under it names them.
constexpr char kWheelLegend[] =
    "Жёлтым — последний результат, светлее — его соседи; дуги снаружи — сектора, "
    "каждый своим цветом; к центру — выпадения числа.";

QWidget* WithLegend(QWidget* parent, QWidget* wheel) {
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    wheel->setParent(box);
    column->addWidget(wheel, 1);
    auto* legend = new QLabel(QString::fromUtf8(kWheelLegend), box);
    legend->setObjectName(QStringLiteral("StatsWheelLegend"));
    legend->setWordWrap(true);
    column->addWidget(legend);
    box->setAccessibleName(wheel->accessibleName());
    return box;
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
    if (className == QLatin1String(TResultsLine::staticMetaObject.className())) {
        return new TResultsLineAccessible(static_cast<TResultsLine*>(object));
    }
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

// The advisor's check, from here as from the board's menu. F3 needs nothing here: the main
// window gives the windows it opens its keys.
QPushButton* SimulationButton(TStatisticsWindow* window) {
    auto* button = new QPushButton(QString::fromUtf8("Проверка советника (F3)"), window);
    button->setObjectName(QStringLiteral("StatsSimulationButton"));
    QObject::connect(button, &QPushButton::clicked, window,
                     &TStatisticsWindow::simulationRequested);
    return button;
}

// How wide a row's parts are at their least, side by side.
int SideBySideWidth(const QBoxLayout& row) {
    int width = 0;
    for (int item = 0; item < row.count(); ++item) {
        width += row.itemAt(item)->minimumSize().width();
    }
    return width + std::max(0, row.count() - 1) * row.spacing();
}

} // namespace

TStatisticsWindow::TStatisticsWindow(QWidget* owner, const TSpinGame& game, TTableKeys& keys)
    : QWidget(owner, Qt::Window), FGame(game), FKeys(keys) {
    InstallStatisticsAccessibility();
    setObjectName(QStringLiteral("StatisticsWindow"));
    setWindowTitle(QString::fromUtf8(kStatisticsTitle));
    setAccessibleName(QString::fromUtf8(kStatisticsTitle));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFont(MakeFont(TFace::MsSansSerif, 12));
    BuildContent();
    // At its least, the window still shows the numbers whole.
    const QMargins margins = FScroll->widget()->layout()->contentsMargins();
    setMinimumSize(kLeastWidth,
                   FBoard->parentWidget()->sizeHint().height() + margins.top() + margins.bottom());
    resize(kStartSize);
}

// The contents scroll in the window rather than clip it: it may be smaller
// than they would like on a small screen. The numbers come first with the
// advice's scorecard right under them, the part a player looks for: both are
// in view at the window's first size. Extra height goes below everything, so
// that no part grows taller than its figures need.
void TStatisticsWindow::BuildContent() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    FScroll = new QScrollArea(this);
    FScroll->setObjectName(QStringLiteral("StatsScroll"));
    FScroll->setWidgetResizable(true);
    FScroll->setFrameShape(QFrame::NoFrame);
    FScroll->setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget(FScroll);
    FScroll->setWidget(content);
    outer->addWidget(FScroll);
    auto* column = new QVBoxLayout(content);
    auto* top = new QBoxLayout(QBoxLayout::LeftToRight);
    auto* numbers = new QVBoxLayout;
    FBoard = new TNumbersBoard(content);
    numbers->addWidget(Section(content, FBoard->accessibleName(), FBoard));
    FAdvice = new TAdviceTable(content);
    numbers->addWidget(Section(content, FAdvice->accessibleName(), FAdvice));
    numbers->addStretch();
    top->addLayout(numbers, 2);
    FWheel = new TWheelView(content);
    top->addWidget(Section(content, FWheel->accessibleName(), WithLegend(content, FWheel)), 1,
                   Qt::AlignTop);
    column->addLayout(top);
    column->addLayout(BuildTables(content));
    BuildResults(content, *column);
    column->addStretch(1);
    FFlowingRows = {top, FTablesRow};
}

// The figures' tables in two columns side by side, or one above the other
// when the window is narrow.
QBoxLayout* TStatisticsWindow::BuildTables(QWidget* content) {
    FTablesRow = new QBoxLayout(QBoxLayout::LeftToRight);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    for (const TSetTableLook& look : kSetTables) {
        const QString caption = GroupCaption(look.Group);
        TFigureTable* table = BuildSetTable(content, look.Group, caption);
        table->setObjectName(QString::fromLatin1(look.Name));
        table->HandKeysTo([this](const QKeyEvent& press) { return HandToBoard(press); });
        FSetTables.push_back(table);
        (look.Group == TNumberGroup::Sectors ? right : left)
            ->addWidget(Section(content, caption, table));
    }
    FRunTable = BuildRunTable(content, QString::fromUtf8("Серии"));
    FRunTable->setObjectName(QStringLiteral("StatsRuns"));
    FRunTable->HandKeysTo([this](const QKeyEvent& press) { return HandToBoard(press); });
    right->addWidget(Section(content, FRunTable->accessibleName(), FRunTable));
    left->addStretch();
    right->addStretch();
    FTablesRow->addLayout(left, 1);
    FTablesRow->addLayout(right, 1);
    return FTablesRow;
}

void TStatisticsWindow::BuildResults(QWidget* content, QVBoxLayout& column) {
    FResults = new TResultsLine(content);
    MakeReadable(*FResults, "StatsResults");
    SetFace(*FResults, kWhite);
    FResults->setMargin(4);
    column.addWidget(
        Section(content, ResultsCaptionText(FGame.Results()), FResults, &FResultsCaption));

    QLabel* honest = ReadableLabel(content, "StatsHonestLine");
    honest->setText(QString::fromUtf8(kHonestLine));
    honest->setFont(MakeFont(TFace::MsSansSerif, 12, {.Italic = true}));
    auto* lastRow = new QHBoxLayout;
    lastRow->addWidget(honest, 1);
    lastRow->addWidget(SimulationButton(this));
    column.addLayout(lastRow);
}

void TStatisticsWindow::Open() {
    if (isVisible()) {
        if (isMinimized()) {
            showNormal();
        }
        raise(); // in front again, still without the focus
        return;
    }
    if (FPlace) {
        move(*FPlace);
    }
    // Where the desktop activates a new window all the same, the focus goes
    // straight back to the window that had it, so typing goes on there.
    QWidget* const active = QApplication::activeWindow();
    show();
    if (active != nullptr && active != this) {
        active->activateWindow();
        raise(); // the desktop may raise the window it activates over the new one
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
    FResults->Show(FGame.Results());
    Reflow(); // wider figures may no longer fit side by side
    emit drawn();
}

// Side by side where the window is wide enough for a row's parts at their
// least widths, one above the other where it is not. The room is reckoned
// with a scroll bar beside the contents, which the window may well need.
void TStatisticsWindow::Reflow() {
    const QWidget* content = FScroll->widget();
    const QMargins margins = content->layout()->contentsMargins();
    const int room = width() - FScroll->verticalScrollBar()->sizeHint().width() - margins.left() -
                     margins.right();
    for (QBoxLayout* row : FFlowingRows) {
        const QBoxLayout::Direction direction =
            SideBySideWidth(*row) <= room ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (row->direction() != direction) {
            row->setDirection(direction);
        }
    }
}

void TStatisticsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Reflow();
}

void TStatisticsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Draw();
}

void TStatisticsWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    FPlace = pos();
}

// A key left by the focused control here (or first offered by a table, which would take the
// digits for a search) goes to the board's keys, which read it as if typed on the board; Esc,
// dropping a half-typed number there, also hides this window. True when it was a table key.
bool TStatisticsWindow::HandToBoard(const QKeyEvent& press) {
    const TTableKey key = FKeys.Take(press);
    if (key == TTableKey::Cancel) {
        hide();
    }
    return key != TTableKey::None;
}

void TStatisticsWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandToBoard(*event)) {
        QWidget::keyPressEvent(event);
    }
}

void TStatisticsWindow::keyReleaseEvent(QKeyEvent* event) {
    FKeys.Release(*event);
    QWidget::keyReleaseEvent(event);
}

} // namespace quintaro::ui
