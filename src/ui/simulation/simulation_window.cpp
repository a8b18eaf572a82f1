// SPDX-License-Identifier: MIT
// The window's controls and the course of a run: started, followed, finished or abandoned.
#include "ui/simulation/simulation_window.h"

#include "ui/kit/fonts.h"
#include "ui/kit/progress_bar.h"
#include "ui/kit/readable_widgets.h"
#include "ui/kit/tool_tips.h"
#include "ui/simulation/setting_box.h"
#include "ui/simulation/simulation_chart.h"
#include "ui/simulation/simulation_run.h"
#include "ui/simulation/simulation_texts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <initializer_list>
#include <limits>

namespace quintaro::ui {

namespace {

constexpr QSize kStartSize{940, 600};
// The progress bar is refreshed every 40 ms, about 25 times a second, while a run goes.
constexpr int kTickMs = 40;
// The curve box's value until Open brings the slider's own threshold.
constexpr int kStartThreshold = 60; // the slider's start position

// The caption may carry an '&' that gives the button its Alt key.
QPushButton* Button(QWidget* parent, const char* caption, const char* name) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(true); // Enter presses it when focused, as Space does
    return button;
}

// A line of notes, out of the way while it has none.
QLabel* NoteLine(QWidget* parent, const char* name) {
    QLabel* line = ReadableLabel(parent, name);
    line->hide();
    return line;
}

// The notes the boxes stand by, in their order; a box not yet made has none.
QStringList NotesOf(std::initializer_list<const TSettingBox*> boxes) {
    QStringList notes;
    for (const TSettingBox* box : boxes) {
        if (box != nullptr && !box->Note().isEmpty()) {
            notes << box->Note();
        }
    }
    return notes;
}

// Joined one note per line; a line with no notes is hidden, so it takes no room in the layout.
void ShowNoteLine(QLabel& line, const QStringList& notes) {
    line.setText(notes.join(QLatin1Char('\n')));
    line.setVisible(!notes.isEmpty());
}

} // namespace

// FRun and FTicker are made first so their signals can be connected below; the Build steps must
// come before SetRunning, which reads the buttons BuildSettings makes.
TSimulationWindow::TSimulationWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), FRun(new TSimulationRun(this)), FTicker(new QTimer(this)) {
    // A top-level widget is a "client" to a reader, which then does not announce the window; the
    // chart is a picture with its description.
    SetAccessibleRole(staticMetaObject, QAccessible::Window);
    SetAccessibleRole(TSimulationChart::staticMetaObject, QAccessible::Graphic);
    setObjectName(QStringLiteral("SimulationWindow"));
    setWindowTitle(QString::fromUtf8(kSimulationTitle));
    setAccessibleName(QString::fromUtf8(kSimulationTitle));
    setFont(MakeFont(TFace::MsSansSerif, 12));
    auto* column = new QVBoxLayout(this);
    column->addLayout(BuildSettings());
    column->addLayout(BuildProgress());
    column->addLayout(BuildResults(), 1);
    FSentence = ReadableLabel(this, "SimulationSentence");
    FSentence->setFont(MakeFont(TFace::MsSansSerif, 13, {.Bold = true}));
    column->addWidget(FSentence);
    connect(FRun, &TSimulationRun::finished, this, &TSimulationWindow::Finish);
    connect(FRun, &TSimulationRun::cancelled, this, &TSimulationWindow::Abandon);
    connect(FTicker, &QTimer::timeout, this, &TSimulationWindow::FollowRun);
    // Starts with Start enabled, Cancel disabled and the ticker stopped.
    SetRunning(false);
    resize(kStartSize);
}

// The caption and the box, and the box's range under them, in a block of the row.
TSettingBox* TSimulationWindow::AddSetting(QBoxLayout* row, const char* caption, const char* name,
                                           int low, int high, int value) {
    auto* label = new QLabel(QString::fromUtf8(caption), this);
    // "&Всего спинов:" gives "Всего спинов": the title used in the box's notes and as its
    // accessible name, without the mnemonic or the colon.
    const QString title = label->text().remove(QLatin1Char('&')).remove(QLatin1Char(':'));
    auto* box = new TSettingBox(this, title, low, high, value);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(title);
    label->setBuddy(box);
    // The same range text is shown under the box, in its tool tip and as its accessible
    // description.
    auto* range = new QLabel(box->RangeText(), this);
    range->setObjectName(QString::fromLatin1(name) + QStringLiteral("Range"));
    range->setFont(MakeFont(TFace::MsSansSerif, 11));
    box->setToolTip(WrappedTip(range->text()));
    box->setAccessibleDescription(range->text());
    auto* block = new QGridLayout;
    block->addWidget(label, 0, 0);
    block->addWidget(box, 0, 1);
    block->addWidget(range, 1, 0, 1, 2, Qt::AlignRight);
    row->addLayout(block);
    // All boxes, the curve threshold's too, report to one handler, which redraws both note lines.
    connect(box, &TSettingBox::noteChanged, this, &TSimulationWindow::ShowNotes);
    return box;
}

QLayout* TSimulationWindow::BuildSettings() {
    auto* row = new QHBoxLayout;
    // Default settings give each box its start value; the spin limits are cast to int because a
    // QSpinBox holds only int values.
    const TSimulationSettings start;
    FSpins = AddSetting(row, "&Всего спинов:", "SimulationSpins",
                        static_cast<int>(TSimulationSettings::kFewestSpins),
                        static_cast<int>(TSimulationSettings::kMostSpins),
                        static_cast<int>(start.Spins));
    // The arrows step the spin count by an amount that grows with its size rather than by one.
    FSpins->setStepType(QAbstractSpinBox::AdaptiveDecimalStepType);
    FGameLength = AddSetting(row, "&Спинов в игре до сброса:", "SimulationGameLength", 1,
                             kMoveLimit, start.GameLength);
    // The seed box runs from 0 to the largest int, so Settings casts it to an unsigned seed
    // without changing its value.
    FRunNumber = AddSetting(row, "Зе&рно:", "SimulationRunNumber", 0,
                            std::numeric_limits<int>::max(), static_cast<int>(start.RunNumber));
    row->addStretch();
    FStart = Button(this, "&Запустить", "SimulationStart");
    FCancel = Button(this, "&Отменить", "SimulationCancel");
    row->addWidget(FStart, 0, Qt::AlignTop);
    row->addWidget(FCancel, 0, Qt::AlignTop);
    connect(FStart, &QPushButton::clicked, this, &TSimulationWindow::StartRun);
    connect(FCancel, &QPushButton::clicked, this, &TSimulationWindow::CancelRun);
    auto* settings = new QVBoxLayout;
    settings->addLayout(row);
    FSettingNotes = NoteLine(this, "SimulationSettingNotes");
    settings->addWidget(FSettingNotes);
    return settings;
}

// Each line of notes shows its own boxes' notes.
void TSimulationWindow::ShowNotes() {
    ShowNoteLine(*FSettingNotes, NotesOf({FSpins, FGameLength, FRunNumber}));
    ShowNoteLine(*FCurveNote, NotesOf({FCurveThreshold}));
}

QLayout* TSimulationWindow::BuildProgress() {
    auto* row = new QHBoxLayout;
    FProgress = MakeProgressBar(this, "SimulationProgress", "Ход проверки");
    FStatus = ReadableLabel(this, "SimulationStatus");
    FStatus->setWordWrap(false);
    row->addWidget(FProgress, 1);
    row->addWidget(FStatus, 1);
    return row;
}

QLayout* TSimulationWindow::BuildResults() {
    auto* row = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    FCaption = ReadableLabel(this, "SimulationCaption");
    FCaption->setText(QString::fromUtf8("Проверки ещё не было."));
    left->addWidget(FCaption);
    left->addWidget(BuildTable(), 1);
    row->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    auto* curveRow = new QHBoxLayout;
    // The curve threshold is a setting box too, with its own note line under it rather than in the
    // settings' line.
    FCurveThreshold = AddSetting(curveRow, "&Банк при пороге:", "SimulationCurveThreshold",
                                 kLowestThreshold, kHighestThreshold, kStartThreshold);
    curveRow->addStretch();
    right->addLayout(curveRow);
    FCurveNote = NoteLine(this, "SimulationCurveNote");
    right->addWidget(FCurveNote);
    FChart = new TSimulationChart(this);
    right->addWidget(FChart, 1);
    row->addLayout(right, 1);
    connect(FCurveThreshold, &QSpinBox::valueChanged, this,
            &TSimulationWindow::FollowCurveThreshold);
    // Called once by hand so the chart and the table's current row agree with the box's start
    // value before any change.
    FollowCurveThreshold(FCurveThreshold->value());
    return row;
}

QWidget* TSimulationWindow::BuildTable() {
    const QStringList columns = ThresholdColumns();
    // One row per threshold: a threshold's row is its value less kLowestThreshold.
    FTable = new QTableWidget(kThresholdCount, static_cast<int>(columns.size()), this);
    FTable->setObjectName(QStringLiteral("SimulationTable"));
    FTable->setAccessibleName(QString::fromUtf8("Советы по порогам"));
    FTable->setHorizontalHeaderLabels(columns);
    QStringList rows;
    for (int threshold = kLowestThreshold; threshold <= kHighestThreshold; ++threshold) {
        rows << QString::fromUtf8("Порог ") + QString::number(threshold);
    }
    FTable->setVerticalHeaderLabels(rows);
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->setSelectionMode(QAbstractItemView::SingleSelection);
    FTable->setTabKeyNavigation(false); // Tab leaves the table; the arrows move inside it
    FTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FTable->horizontalHeader()->setStretchLastSection(false); // scrolls rather than cuts a column
    FTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Choosing a threshold's row shows its bankroll.
    connect(FTable, &QTableWidget::currentCellChanged, this,
            [this](int row) { FCurveThreshold->setValue(kLowestThreshold + row); });
    return FTable;
}

TSimulationSettings TSimulationWindow::Settings() const {
    // In the order spins, game length, seed.
    return {FSpins->value(), FGameLength->value(), static_cast<std::uint64_t>(FRunNumber->value())};
}

// The curve is reset to the slider only when the slider's threshold has changed since the last
// Open; only the first Open starts a run, later ones just bring the window forward.
void TSimulationWindow::Open(int sliderThreshold) {
    // The player's own threshold first; a row chosen here stays until the slider moves.
    if (FSliderThreshold != sliderThreshold) {
        FSliderThreshold = sliderThreshold;
        FCurveThreshold->setValue(sliderThreshold);
    }
    show();
    raise();
    activateWindow();
    if (!FOpened) {
        FOpened = true;
        StartRun();
    }
}

void TSimulationWindow::StartRun() {
    const TSimulationSettings settings = Settings();
    // Checked here as well as in Start, so the clock, buttons, ticker and status are left alone
    // when no run begins.
    if (FRun->Running() || !IsValid(settings)) {
        return;
    }
    FRun->Start(settings);
    // Timed from the start of the run; Finish reads the elapsed time as seconds.
    FClock.start();
    SetRunning(true);
    // Shows the new run's progress at once rather than after the first tick.
    FollowRun();
    FStatus->setText(QString::fromUtf8("Идёт проверка: ") + SpinCount(settings.Spins) +
                     QString::fromUtf8("…"));
    FTicker->start(kTickMs);
}

void TSimulationWindow::CancelRun() {
    // Only asks the run to stop; the window stays in its running state until cancelled() reaches
    // Abandon.
    FRun->Cancel();
}

void TSimulationWindow::FollowRun() {
    // Polled by the ticker while a run goes; Done gives a share from 0 to 1.
    ShowProgress(*FProgress, FRun->Done());
}

void TSimulationWindow::SetRunning(bool running) {
    FStart->setEnabled(!running);
    FCancel->setEnabled(running);
    if (!running) {
        // The ticker is started by StartRun, not here, after the first progress is shown.
        FTicker->stop();
    }
}

void TSimulationWindow::Finish(const TSimulationFigures& figures) {
    SetRunning(false);
    // Kept so that a later cancelled run can say the previous figures are still shown.
    FFigures = figures;
    ShowIdle(*FProgress);
    FStatus->setText(QString::fromUtf8("Готово за ") +
                     DecimalText(static_cast<double>(FClock.elapsed()) / 1000) +
                     QString::fromUtf8(" с"));
    FCaption->setText(QString::fromUtf8("Показано: ") + RunCaption(figures.Settings));
    for (int threshold = kLowestThreshold; threshold <= kHighestThreshold; ++threshold) {
        const QStringList cells = ThresholdCells(figures, threshold);
        // Each finish puts new items into every cell; the table owns them and drops the ones they
        // replace.
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            FTable->setItem(threshold - kLowestThreshold, column, item);
        }
    }
    // The chart follows the curve box's present value, which may have changed during the run.
    FChart->Show(figures, FCurveThreshold->value());
    FSentence->setText(RunSentence(figures));
    // Emitted both here and in Abandon, so a listener learns of every end of a run.
    emit runEnded();
}

// The figures of the last complete run stay as they were, or none.
void TSimulationWindow::Abandon() {
    SetRunning(false);
    ShowIdle(*FProgress);
    FStatus->setText(FFigures ? QString::fromUtf8("Отменено: показана прошлая проверка")
                              : QString::fromUtf8("Отменено"));
    emit runEnded();
}

void TSimulationWindow::FollowCurveThreshold(int threshold) {
    FChart->ShowCurveAt(threshold);
    // Without this check the two would call each other: setCurrentCell raises currentCellChanged,
    // which sets the box, whose valueChanged leads back here.
    if (FTable->currentRow() != threshold - kLowestThreshold) {
        FTable->setCurrentCell(threshold - kLowestThreshold, 0);
    }
}

void TSimulationWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A closed window runs nothing; one the desktop minimised goes on.
    if (!event->spontaneous()) {
        FRun->Cancel();
    }
}

// Esc stops a run, and closes the window once nothing runs; Enter in a setting starts a run.
void TSimulationWindow::keyPressEvent(QKeyEvent* event) {
    // Escape with any modifier held falls through to the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (FRun->Running()) {
            CancelRun();
        } else {
            close();
        }
        return;
    }
    // TSettingBox accepts Enter itself when its text is blank, so that Enter only restores the
    // value and never reaches here to start a run.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        qobject_cast<TSettingBox*>(focusWidget()) != nullptr) {
        StartRun();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quintaro::ui
