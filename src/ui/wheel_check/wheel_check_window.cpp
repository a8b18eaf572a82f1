// SPDX-License-Identifier: MIT
// The wheel check window: its reading on a worker, its verdict, charts and tables.
#include "ui/wheel_check/wheel_check_window.h"

#include "ui/kit/file_dialogs.h"
#include "ui/kit/progress_bar.h"
#include "ui/kit/readable_widgets.h"
#include "ui/kit/russian_words.h"
#include "ui/wheel_check/deviation_charts.h"
#include "ui/wheel_check/wheel_check_texts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace quintaro::ui {

namespace {

// While a job runs, the timer calls Poll at this interval, so the progress bar moves about twenty
// times a second and a finished job's result is taken up within this many milliseconds of its end.
constexpr int kPollMilliseconds = 50;
// How many leading rows PreviewCsv is asked for; they fill the preview table from which the user
// picks the results column.
constexpr std::size_t kPreviewRows = 8;
// The contents scroll below their size; narrower or shorter than the least size, the sources'
// buttons and the verdict would be scrolled out of sight.
constexpr QSize kStartSize{900, 700};
constexpr QSize kLeastSize{560, 360};

// The captions here are Cyrillic UTF-8 literals, so they go through fromUtf8 rather than a Latin-1
// conversion, which would garble every one of them.
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The accessible name is the caption without its mnemonic marker, so "&Открыть файл…" is read out
// as "Открыть файл…". The object name stays Latin-1 so the button can be found by a fixed ASCII
// name.
QPushButton* AddButton(QLayout& layout, const char* name, const char* caption) {
    auto* button = new QPushButton(Text(caption));
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(button->text().remove(u'&'));
    layout.addWidget(button);
    return button;
}

// Every table in the window is read-only. With Tab key navigation off, Tab leaves the table
// instead of walking its cells, so the keyboard still reaches the controls after it. The
// row-number column is hidden because rows are identified by their own first cells.
QTableWidget* MakeTable(const char* name, const char* accessibleName) {
    auto* table = new QTableWidget;
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(Text(accessibleName));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->hide();
    // No column is stretched to the table's width: a stretched last column is squeezed to the
    // style's least section width when the others fill the table, and its wrapped text outgrows
    // the row measured before. Each column keeps the width its contents were given; the table
    // scrolls sideways where they are wider than it.
    // A wrapped cell's row is as tall as its lines at the width its column has now.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

// A column is at most this many average characters wide; a longer cell wraps onto more lines, so
// that one long sentence does not push the columns after it out of sight.
constexpr int kWidestColumnCharacters = 56;

// A row shorter than the header leaves its last cells empty. Steps run in a fixed order: widths
// are measured from contents, then capped, then rows are measured. Rows must be measured last
// because each row's height depends on its column's final width. With a 7-pixel average character,
// the cap is 7 × 56 = 392 pixels. A 600-pixel column is cut to 392, and its text wraps onto more
// lines.
void FillTable(QTableWidget& table, const TTextTable& text) {
    table.setColumnCount(static_cast<int>(text.Header.size()));
    table.setHorizontalHeaderLabels(text.Header);
    table.setRowCount(static_cast<int>(text.Rows.size()));
    for (std::size_t row = 0; row < text.Rows.size(); ++row) {
        // QStringList sizes are qsizetype, so the inner index uses that type and is narrowed only
        // for setItem.
        for (qsizetype column = 0; column < text.Rows[row].size(); ++column) {
            table.setItem(static_cast<int>(row), static_cast<int>(column),
                          new QTableWidgetItem(text.Rows[row][column]));
        }
    }
    table.resizeColumnsToContents();
    const int widest = table.fontMetrics().averageCharWidth() * kWidestColumnCharacters;
    for (int column = 0; column < table.columnCount(); ++column) {
        table.setColumnWidth(column, std::min(table.columnWidth(column), widest));
    }
    // The rows are measured only after the cap above, so a wrapped cell gets the height its lines
    // need at the narrowed width.
    table.resizeRowsToContents();
}

// The suffix is lowered first, so "LIST.CSV" and "data.Tsv" both go to the column preview. A TSV
// file takes the same path, and its delimiter is taken from what PreviewCsv found.
bool IsCsvName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"csv" || suffix == u"tsv";
}

// On Windows, the wide string keeps any Unicode file name whole. Elsewhere, QFile::encodeName
// gives the bytes the local file system expects, which are passed to std::filesystem unchanged.
std::filesystem::path FileSystemPath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

} // namespace

// The widgets are built first, and the timer is hooked to Poll next. The hint is settled last.
// Nothing is running yet, so this Settle already emits settled, before any caller can have
// connected to it. The sections sit in a resizable scroll area, and the results take all spare
// height.
TWheelCheckWindow::TWheelCheckWindow(QWidget* owner, const TSpinGame& game)
    : QWidget(owner, Qt::Window), FGame(game), FTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("WheelCheckWindow"));
    setWindowTitle(Text(kWheelCheckTitle));
    setAccessibleName(windowTitle());
    setAcceptDrops(true);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(BuildSources());
    layout->addWidget(BuildCsvChoice());
    layout->addWidget(BuildBadEntries());
    layout->addWidget(BuildProgress());
    layout->addWidget(BuildResults(), 1);
    auto* scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    FTimer->setInterval(kPollMilliseconds);
    connect(FTimer, &QTimer::timeout, this, &TWheelCheckWindow::Poll);
    Settle(Text("Откройте файл со списком результатов, перетащите его сюда, вставьте список из "
                "буфера обмена или добавьте результаты этой игры."));
    setMinimumSize(kLeastSize);
    resize(kStartSize);
}

// FSourceButtons is filled from every push button under the box once the row is complete, so any
// button AddJournalSource puts there is disabled with the others while a job runs. The row is
// attached to the column before the buttons are added, so each button becomes a child of the box
// and findChildren finds it.
QWidget* TWheelCheckWindow::BuildSources() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    connect(AddButton(*row, "OpenFileButton", "&Открыть файл…"), &QPushButton::clicked, this,
            &TWheelCheckWindow::ChooseFile);
    connect(AddButton(*row, "PasteListButton", "&Вставить из буфера"), &QPushButton::clicked, this,
            &TWheelCheckWindow::TakeClipboard);
    connect(AddButton(*row, "AddGameButton", "&Добавить эту игру"), &QPushButton::clicked, this,
            &TWheelCheckWindow::AddGame);
    connect(AddButton(*row, "ClearButton", "О&чистить"), &QPushButton::clicked, this,
            &TWheelCheckWindow::Clear);
    AddJournalSource(*row);
    row->addStretch(1);
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        FSourceButtons << button;
    }
    // The platform's Open shortcut works anywhere in the window. It goes through ChooseFile, which
    // does nothing while a job runs.
    auto* open = new QAction(this);
    open->setShortcuts(QKeySequence::Open);
    connect(open, &QAction::triggered, this, &TWheelCheckWindow::ChooseFile);
    addAction(open);
    FStatus = new QLabel;
    FStatus->setObjectName(QStringLiteral("WheelCheckStatus"));
    FStatus->setWordWrap(true);
    FStatus->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // The status label takes Tab focus, so a keyboard or screen-reader user can reach it and
    // select the message.
    FStatus->setFocusPolicy(Qt::TabFocus);
    column->addWidget(FStatus);
    FJournalNote = new QLabel;
    FJournalNote->setObjectName(QStringLiteral("JournalNote"));
    FJournalNote->setWordWrap(true);
    column->addWidget(FJournalNote);
    // The verdict's status replaces the reading's; what was read stays here beside it.
    FSummary = ReadableLabel(box, "ReadSummary");
    FSummary->setAccessibleName(Text("Что прочитано"));
    FSummary->hide();
    column->addWidget(FSummary);
    return box;
}

// The group stays hidden until ShowPreview fills it for a CSV or TSV file. The label's buddy lets
// its mnemonic move the focus to the column list.
QWidget* TWheelCheckWindow::BuildCsvChoice() {
    FCsvGroup = new QGroupBox(Text("Таблица CSV: столбец с результатами"));
    FCsvGroup->setObjectName(QStringLiteral("CsvGroup"));
    auto* layout = new QVBoxLayout(FCsvGroup);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(Text("&Столбец:"));
    FColumn = new QComboBox;
    FColumn->setObjectName(QStringLiteral("CsvColumn"));
    FColumn->setAccessibleName(Text("Столбец с результатами"));
    label->setBuddy(FColumn);
    row->addWidget(label);
    row->addWidget(FColumn, 1);
    connect(AddButton(*row, "ReadColumnButton", "&Прочитать столбец"), &QPushButton::clicked, this,
            &TWheelCheckWindow::ReadChosenColumn);
    layout->addLayout(row);
    FPreview = MakeTable("CsvPreview", "Первые строки таблицы");
    // The height cap keeps the preview from pushing the results area down.
    FPreview->setMaximumHeight(180);
    layout->addWidget(FPreview);
    FCsvGroup->hide();
    return FCsvGroup;
}

// The group is shown only by FinishReading, when a reading found bad entries. The two buttons then
// decide what happens to the waiting list.
QWidget* TWheelCheckWindow::BuildBadEntries() {
    FBadGroup = new QGroupBox(Text("Не результаты"));
    FBadGroup->setObjectName(QStringLiteral("BadGroup"));
    auto* layout = new QVBoxLayout(FBadGroup);
    FBadList = new QPlainTextEdit;
    FBadList->setObjectName(QStringLiteral("BadList"));
    FBadList->setAccessibleName(Text("Записи, которые не результаты"));
    FBadList->setReadOnly(true);
    // The list is read-only, so Tab moves the focus on rather than being typed.
    FBadList->setTabChangesFocus(true);
    FBadList->setMaximumHeight(140);
    layout->addWidget(FBadList);
    auto* row = new QHBoxLayout;
    connect(AddButton(*row, "SkipBadButton", "Пр&опустить их и проверить"), &QPushButton::clicked,
            this, &TWheelCheckWindow::SkipBadEntries);
    connect(AddButton(*row, "DiscardButton", "Отб&росить список"), &QPushButton::clicked, this,
            [this] {
                DiscardPending();
                // FReadingClipboard still describes the reading that produced the waiting list, so
                // the message tells the user to paste again or reopen the file, as fits that list.
                Settle(FReadingClipboard
                           ? Text("Список отброшен: исправьте его и вставьте снова.")
                           : Text("Список отброшен: исправьте файл и откройте его снова."));
            });
    row->addStretch(1);
    layout->addLayout(row);
    FBadGroup->hide();
    return FBadGroup;
}

// Cancel stays disabled until SetBusy(true), and SetBusy(false) disables it again once no job
// runs.
QWidget* TWheelCheckWindow::BuildProgress() {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    FProgress = MakeProgressBar(box, "WheelCheckProgress", "Ход чтения и проверки");
    row->addWidget(FProgress, 1);
    FCancel = AddButton(*row, "CancelButton", "Отмена");
    FCancel->setEnabled(false);
    connect(FCancel, &QPushButton::clicked, this, &TWheelCheckWindow::Cancel);
    return box;
}

// Both charts and all three tables are filled together by ShowReport and emptied by Clear. The
// tabs take the box's spare height, with at least 260 pixels so the charts stay legible.
QWidget* TWheelCheckWindow::BuildResults() {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    FVerdict = new QLabel;
    FVerdict->setObjectName(QStringLiteral("Verdict"));
    FVerdict->setAccessibleName(Text("Вывод"));
    FVerdict->setWordWrap(true);
    FVerdict->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    FVerdict->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(FVerdict);
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("WheelCheckTabs"));
    FWheel = new TDeviationWheel(tabs);
    FBoard = new TDeviationBoard(tabs);
    FTests = MakeTable("TestsTable", "Тесты");
    FGroups = MakeTable("GroupsTable", "Группы чисел");
    FArcs = MakeTable("ArcsTable", "Самые горячие дуги");
    tabs->addTab(FWheel, Text("Колесо"));
    tabs->addTab(FBoard, Text("Поле"));
    tabs->addTab(FTests, Text("Тесты"));
    tabs->addTab(FGroups, Text("Группы"));
    tabs->addTab(FArcs, Text("Дуги"));
    tabs->setMinimumHeight(260);
    layout->addWidget(tabs, 1);
    return box;
}

// Where it was last, in front, with the focus.
void TWheelCheckWindow::Open() {
    show();
    raise();
    activateWindow();
}

// An empty path means the dialog was cancelled, and then nothing changes.
void TWheelCheckWindow::ChooseFile() {
    if (Busy()) {
        return;
    }
    const QString path =
        AskForFile(this, {.Title = Text("Открыть список результатов"),
                          .Filter = Text("Списки результатов (*.txt *.csv *.tsv);;Все файлы (*)")});
    if (!path.isEmpty()) {
        TakeFile(path);
    }
}

// The busy check is repeated here because drops call this method directly. The state is reset in a
// set order: any waiting list, the previous summary, then the CSV choice. After that, a journal
// file is taken by its own reader first. A CSV or TSV name that is an existing file goes to the
// preview. Anything else, a missing CSV included, is read with default options, and any problem is
// reported when the reading ends.
void TWheelCheckWindow::TakeFile(const QString& path) {
    if (Busy()) {
        return;
    }
    DiscardPending();
    ShowSummary({});
    FCsvGroup->hide();
    if (TakeJournalFile(path)) {
        return;
    }
    if (IsCsvName(path) && QFileInfo(path).isFile()) {
        ShowPreview(path);
        return;
    }
    StartReading(
        [file = FileSystemPath(path)](TCheckProgress& progress) {
            return ReadListFile(file, TReadOptions{}, progress);
        },
        QFileInfo(path).fileName());
}

// Only the first kPreviewBytes bytes are read, so even a huge table previews quickly; the QFile
// closes when it leaves scope. A failure to open is reported as Unreadable under the file's short
// name.
void TWheelCheckWindow::ShowPreview(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Settle(FileProblemText(TFileProblem::Unreadable, QFileInfo(path).fileName()));
        return;
    }
    const QByteArray head = file.read(static_cast<qint64>(kPreviewBytes));
    const TCsvPreview preview = PreviewCsv(
        std::string_view(head.constData(), static_cast<std::size_t>(head.size())), kPreviewRows);
    TTextTable table;
    std::size_t columns = 0;
    for (const auto& row : preview.Rows) {
        // The column count is the widest row's. Rows of 3, 5 and 4 fields give columns 1 to 5, and
        // the shorter rows leave their last cells empty.
        columns = std::max(columns, row.size());
        QStringList cells;
        for (const std::string& field : row) {
            cells << QString::fromStdString(field);
        }
        table.Rows.push_back(cells);
    }
    FColumn->clear();
    for (std::size_t column = 0; column < columns; ++column) {
        table.Header << QString::number(column + 1);
        FColumn->addItem(Text("%1").arg(column + 1));
    }
    FillTable(*FPreview, table);
    // The column the preview judged likeliest is chosen in advance. With no rows, the list is
    // empty and nothing is chosen, so the index stays -1.
    FColumn->setCurrentIndex(static_cast<int>(preview.LikelyColumn));
    // The path and delimiter are kept for ReadChosenColumn, which reads the whole file with them.
    FCsvPath = path;
    FCsvDelimiter = preview.Delimiter;
    FCsvGroup->show();
    Settle(Text("Выберите столбец с результатами и нажмите «Прочитать столбец»."));
}

void TWheelCheckWindow::ReadChosenColumn() {
    // An empty FCsvPath means no preview has been taken, so there is no column to read.
    if (Busy() || FCsvPath.isEmpty()) {
        return;
    }
    // currentIndex is -1 when the list is empty, and std::max turns that into column 0 instead of
    // a huge size_t.
    const TReadOptions options{TListFormat::Csv,
                               static_cast<std::size_t>(std::max(0, FColumn->currentIndex())),
                               FCsvDelimiter};
    FCsvGroup->hide();
    StartReading([file = FileSystemPath(FCsvPath), options](
                     TCheckProgress& progress) { return ReadListFile(file, options, progress); },
                 QFileInfo(FCsvPath).fileName());
}

// Read as the paste dialog reads it: a stray control character is a bad entry, named by its line
// and place, and the results around it are kept.
void TWheelCheckWindow::TakeClipboard() {
    if (Busy()) {
        return;
    }
    DiscardPending();
    ShowSummary({});
    // The clipboard can only be read on this thread. Only the copy of its text made by
    // toStdString, as UTF-8, goes to the worker.
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    if (clipboard == nullptr || !clipboard->hasText()) {
        Settle(ClipboardProblemText(TFileProblem::Missing));
        return;
    }
    StartReading(
        [text = clipboard->text().toStdString()](TCheckProgress& progress) {
            TReadOptions options;
            options.Source = TListSource::Pasted;
            std::optional<TListRead> read = ReadListText(text, options, progress);
            TFileRead result;
            // No read maps to Cancelled. Empty needs both no results and no bad entries. Text with
            // 0 results and 2 bad entries counts as None, so the user sees the bad-entries panel
            // instead of an "empty" message.
            result.Problem = !read          ? TFileProblem::Cancelled
                             : read->Binary ? TFileProblem::Binary
                             : read->Tally.Total() == 0 && read->BadCount == 0 ? TFileProblem::Empty
                                                                               : TFileProblem::None;
            // On cancel, the list stays a default TListRead, so the result is never left without
            // one.
            result.List = read ? std::move(*read) : TListRead{};
            return result;
        },
        Text("буфер обмена"), true);
}

// The game's results are tallied here on the window's thread, with no reading job. Only the check
// runs on the worker.
void TWheelCheckWindow::AddGame() {
    if (Busy()) {
        return;
    }
    TSpinTally game;
    for (const int number : FGame.Results().All()) {
        game.Add(number);
    }
    if (game.Total() == 0) {
        Settle(Text("В этой игре ещё нет результатов."));
        return;
    }
    Accept(game, GameSummaryText());
}

// Clear is refused while a job runs, so a result still arriving cannot refill the emptied list.
// The tables keep their headers and lose their rows. The charts are given empty deviations and an
// empty description.
void TWheelCheckWindow::Clear() {
    if (Busy()) {
        return;
    }
    DiscardPending();
    ShowSummary({});
    FTally = TSpinTally();
    FReport.reset();
    FVerdict->clear();
    for (QTableWidget* table : {FTests, FGroups, FArcs}) {
        table->setRowCount(0);
    }
    FWheel->Show(TDeviations{}, QString());
    FBoard->Show(TDeviations{}, QString());
    Settle(Text("Список пуст."));
}

// The name and the clipboard flag are stored before the job starts, because FinishReading and
// ReadSummary read them when the result comes back.
void TWheelCheckWindow::StartReading(std::function<TFileRead(TCheckProgress&)> work,
                                     const QString& name, bool clipboard) {
    FReadName = name;
    FReadingClipboard = clipboard;
    ShowStatus(Text("Чтение: %1…").arg(name));
    SetBusy(true);
    FReadJob.Start(std::move(work));
}

void TWheelCheckWindow::StartCheck() {
    ShowStatus(
        Text("Проверка %1…").arg(CountOf(FTally.Total(), TNoun::Result, TCountCase::Genitive)));
    SetBusy(true);
    // The lambda takes its own copy of FTally, so the check is unaffected by anything merged into
    // the list while it runs.
    FCheckJob.Start([tally = FTally](TCheckProgress& progress) {
        return CheckWheel(tally, TMonteCarloOptions{}, progress);
    });
}

// The bar shows the reading's share if a reading runs, and otherwise the check's share. Both jobs
// are asked for a finished result on every tick. A finished reading can start the check through
// Accept.
void TWheelCheckWindow::Poll() {
    if (Busy()) {
        ShowProgress(*FProgress, FReadJob.Running() ? FReadJob.Share() : FCheckJob.Share());
    }
    if (std::optional<TFileRead> read = FReadJob.Take()) {
        FinishReading(std::move(*read));
    }
    if (std::optional<std::optional<TWheelReport>> report = FCheckJob.Take()) {
        FinishCheck(std::move(*report));
    }
}

QString TWheelCheckWindow::ReadSummary(const TListRead& read) const {
    return FReadingClipboard ? ClipboardSummaryText(read) : FileSummaryText(FReadName, read);
}

// A list with bad entries waits: nothing is checked until the user skips them or fixes the file.
void TWheelCheckWindow::FinishReading(TFileRead read) {
    // A set FJournalRead marks this result as a journal reading, which has its own ending.
    if (FJournalRead) {
        FinishJournal(read);
        return;
    }
    // SetBusy(false) comes before any Settle, so Settle sees no running job and emits settled.
    SetBusy(false);
    if (read.Problem != TFileProblem::None) {
        Settle(FReadingClipboard ? ClipboardProblemText(read.Problem)
                                 : FileProblemText(read.Problem, FReadName));
        return;
    }
    const QString summary = ReadSummary(read.List);
    // While the list waits for the user's choice, nothing is merged into FTally.
    if (read.List.BadCount > 0) {
        FBadList->setPlainText(BadEntriesText(read.List));
        FBadGroup->show();
        ShowSummary(summary);
        Settle(Text("Записей, которые не результаты: %1. Пропустите их или исправьте %2.")
                   .arg(GroupedCount(read.List.BadCount),
                        FReadingClipboard ? Text("список") : Text("файл")));
        FPendingSummary = summary;
        FPending = std::move(read.List);
        return;
    }
    Accept(read.List.Tally, summary);
}

// A missing report means the check was cancelled. The results stay merged in FTally, so the status
// gives the list's size, and FReport is left as it was.
void TWheelCheckWindow::FinishCheck(std::optional<TWheelReport> report) {
    SetBusy(false);
    if (!report) {
        Settle(Text("Проверка отменена; в списке %1.").arg(CountOf(FTally.Total(), TNoun::Result)));
        return;
    }
    // The report is stored before it is shown, so Report() returns what is on screen.
    FReport = std::move(report);
    ShowReport(*FReport);
    Settle(Text("Проверено: %1.").arg(GroupedCount(FTally.Total())));
}

// Each source adds to the running list instead of replacing it. A tally of 500 merged into 1 200
// already listed gives AddedText(500, 1700), and the whole list is checked again. No settled is
// emitted here; it comes when the check ends.
void TWheelCheckWindow::Accept(const TSpinTally& tally, const QString& summary) {
    FTally.Merge(tally);
    ShowSummary(summary + u' ' + AddedText(tally.Total(), FTally.Total()));
    StartCheck();
}

void TWheelCheckWindow::SkipBadEntries() {
    if (!FPending || Busy()) {
        return;
    }
    // The tally and the summary are copied before DiscardPending resets FPending and clears
    // FPendingSummary. Without the copies, both would be lost.
    const TSpinTally tally = FPending->Tally;
    const QString summary = FPendingSummary + u' ' + SkippedText(FPending->BadCount);
    DiscardPending();
    // A list made only of bad entries leaves nothing to check, so it is reported and not merged.
    if (tally.Total() == 0) {
        ShowSummary(summary);
        Settle(Text("В списке нет ни одного результата."));
        return;
    }
    Accept(tally, summary);
}

// The journal note is cleared here too, so every new source or Clear starts without it.
void TWheelCheckWindow::DiscardPending() {
    FPending.reset();
    FJournalNote->clear();
    FPendingSummary.clear();
    FBadList->clear();
    FBadGroup->hide();
}

// The verdict text is also set as the label's accessible description. The deviations are computed
// once and shared by both charts.
void TWheelCheckWindow::ShowReport(const TWheelReport& report) {
    FVerdict->setText(VerdictText(report));
    FVerdict->setAccessibleDescription(FVerdict->text());
    const TDeviations deviations = StandardisedDeviations(report.Counts);
    FWheel->Show(deviations, WheelChartDescription(report));
    FBoard->Show(deviations, BoardChartDescription(report));
    FillTable(*FTests, TestsTable(report));
    FillTable(*FGroups, GroupsTable(report));
    FillTable(*FArcs, ArcsTable(report));
}

// When busy, the bar starts from zero and the timer starts. When turning off, the timer stops only
// if neither job still runs, so the other job's progress is still polled.
void TWheelCheckWindow::SetBusy(bool busy) {
    for (QPushButton* button : FSourceButtons) {
        button->setEnabled(!busy);
    }
    FCancel->setEnabled(busy);
    if (busy) {
        ShowProgress(*FProgress, 0);
        FTimer->start();
    } else if (!Busy()) {
        ShowIdle(*FProgress);
        FTimer->stop();
    }
}

// The status is also the label's accessible name, so a screen reader announces each new message.
void TWheelCheckWindow::ShowStatus(const QString& status) {
    FStatus->setText(status);
    FStatus->setAccessibleName(status);
}

// An empty summary hides the label; ShowSummary({}) is how every source and Clear reset it.
void TWheelCheckWindow::ShowSummary(const QString& summary) {
    FSummary->setText(summary);
    FSummary->setAccessibleDescription(summary);
    FSummary->setVisible(!summary.isEmpty());
}

// settled is emitted only when no job runs. A status shown while a check is about to start, or is
// running, does not count as settling.
void TWheelCheckWindow::Settle(const QString& status) {
    ShowStatus(status);
    if (!Busy()) {
        emit settled();
    }
}

// Only asks: the job stops at its next step and the poll shows that it did.
void TWheelCheckWindow::Cancel() {
    FReadJob.RequestCancel();
    FCheckJob.RequestCancel();
}

void TWheelCheckWindow::keyPressEvent(QKeyEvent* event) {
    // Escape without modifiers first cancels a running job. When idle, Escape hides the window, so
    // its list and report stay for the next Open. Other keys go to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (Busy()) {
            Cancel();
        } else {
            hide();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void TWheelCheckWindow::closeEvent(QCloseEvent* event) {
    // Closing asks both jobs to stop, so no reading or check goes on working for a closed window.
    Cancel();
    QWidget::closeEvent(event);
}

// A drag is accepted only when idle and only for a local file; when several files are dragged,
// only the first counts.
void TWheelCheckWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!Busy() && !urls.isEmpty() && urls.constFirst().isLocalFile()) {
        event->acceptProposedAction();
    }
}

void TWheelCheckWindow::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // The first local file is taken, and TakeFile repeats the busy check in case a job started
    // during the drag.
    if (!urls.isEmpty() && urls.constFirst().isLocalFile()) {
        event->acceptProposedAction();
        TakeFile(urls.constFirst().toLocalFile());
    }
}

} // namespace quintaro::ui
