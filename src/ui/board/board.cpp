// SPDX-License-Identifier: MIT
// The number board: its panel, its 37 tiles and the history line along its bottom.
#include "ui/board/board.h"

#include "ui/board/board_menu.h"
#include "ui/board/board_note.h"
#include "ui/board/tile_mark.h"
#include "ui/kit/click_panel.h"
#include "ui/kit/colours.h"
#include "ui/kit/fonts.h"
#include "ui/kit/panel_look.h"
#include "ui/kit/place.h"
#include "ui/kit/reader_description.h"
#include "ui/kit/spoken_names.h"
#include "ui/kit/table_keys.h"

#include <QApplication>
#include <QFrame>
#include <QPalette>
#include <QStatusBar>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace quintaro::ui {

namespace {

const QRect kBoardGeometry{32, 24, 753, 201};

// The zero tile and the history line are docked inside the board's client
// area less a margin of 2: 747 x 195, the line 24 high along its bottom, the
// zero tile 72 wide above it at its left.
constexpr int kDockMargin = 2;
constexpr int kDockedWidth = 747;
constexpr int kHistoryHeight = 24;
constexpr int kZeroWidth = 72;
constexpr int kZeroHeight = 171;

constexpr int kFirstColumnLeft = 72;
constexpr int kPitch = 56; // one less than the tile, so neighbours share an edge pixel
constexpr int kTileSize = 57;

const QPoint kNoteOffset{8, 4};

const QRect kHistoryGeometry{kDockMargin, kDockMargin + kZeroHeight, kDockedWidth, kHistoryHeight};

// Back to front as the board was designed: in the order of the tiles' names
// (Panel2, Panel3, ... Panel38), which decides whose edge shows where
// neighbours overlap.
int PanelIndex(const TWheelEntry& entry) {
    return std::stoi(std::string(entry.TileName.substr(std::string_view("Panel").size())));
}

std::vector<TWheelEntry> BoardOrder() {
    std::vector<TWheelEntry> entries(WheelTable().begin(), WheelTable().end());
    std::ranges::sort(entries, {}, PanelIndex);
    return entries;
}

// Positions are given in the board's client area, inside its border.
QRect InBoard(const QFrame& board, const QRect& clientGeometry) {
    return clientGeometry.translated(board.contentsRect().topLeft());
}

TClickPanel* BuildTile(QFrame& board, const TWheelEntry& entry) {
    auto* tile =
        Place<TClickPanel>(&board, entry.TileName, InBoard(board, TileGeometry(entry.Number)));
    DressPanel(*tile, {TileColour(entry.TileColour), kYellow,
                       MakeFont(TFace::ArialNarrow, 37, {.Bold = true}),
                       QString::number(entry.Number), TBorder::Raised});
    tile->setAccessibleName(TileSpokenName(entry));
    tile->setProperty("number", entry.Number);
    tile->setProperty("handler",
                      QString::fromLatin1(entry.HandlerName.data(),
                                          static_cast<qsizetype>(entry.HandlerName.size())));
    return tile;
}

QStatusBar* BuildHistoryLine(QFrame& board) {
    auto* history = Place<QStatusBar>(&board, "StatusBar1", InBoard(board, kHistoryGeometry));
    history->setSizeGripEnabled(false);
    history->setAccessibleName(QStringLiteral("Выпавшие числа"));
    // The line keeps the desktop's face colour, not the board's green.
    SetFace(*history, QApplication::palette().color(QPalette::Window));
    SetTextColour(*history, QApplication::palette().color(QPalette::WindowText));
    return history;
}

} // namespace

QRect TileGeometry(int number) {
    if (number == 0) {
        return {kDockMargin, kDockMargin, kZeroWidth, kZeroHeight};
    }
    const TLayoutCell cell = LayoutCell(number);
    return {kFirstColumnLeft + kPitch * cell.Column, kPitch * cell.RowFromTop, kTileSize,
            kTileSize};
}

TBoardPanel::TBoardPanel(QWidget* client) : QFrame(client) {
    setObjectName(QStringLiteral("Panel1"));
    setAccessibleName(QStringLiteral("Игровое поле"));
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(kBoardGeometry);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    SetFace(*this, kGreen);
    for (const TWheelEntry& entry : BoardOrder()) {
        TClickPanel* tile = BuildTile(*this, entry);
        FTiles[static_cast<std::size_t>(entry.Number)] = tile;
        connect(tile, &TClickPanel::clicked, this,
                [this, number = entry.Number] { emit clicked(number); });
    }
    FHistoryLine = BuildHistoryLine(*this);
    // Over the tiles: the mark frames one of them, the cue runs round them all. The cue watches the
    // board's focus alone, the board's menu only the requests that open it, so
    // whichever watches first, each sees all it needs.
    FMark = new TTileMark(this);
    new TFocusCue(this);
    FKeys = new TTableKeys(this);
    connect(FKeys, &TTableKeys::entered, this, &TBoardPanel::clicked);
    connect(FKeys, &TTableKeys::pendingChanged, this, &TBoardPanel::MarkPending);
    FMenu = new TBoardMenu(this);
}

QAction* TBoardPanel::AddMenuEntry(const char* name, const char* caption,
                                   const QList<QKeySequence>& keys) {
    return FMenu->AddEntry(name, caption, keys);
}

void TBoardPanel::DropPending() {
    FKeys->Cancel();
}

// Only a first digit waits, 1 to 3: every pending number has its tile.
void TBoardPanel::MarkPending(int number) {
    if (number == TTableKeys::kNoPending) {
        FMark->hide();
        return;
    }
    FMark->Mark(*FTiles[static_cast<std::size_t>(number)]);
}

// Under the history line, a little in from its left end. Made on first use: most games never
// need one.
void TBoardPanel::ShowNote(const QString& text) {
    if (FNote == nullptr) {
        FNote = new TBoardNote(this);
    }
    FNote->Show(text, FHistoryLine->geometry().bottomLeft() + kNoteOffset);
}

void TBoardPanel::ShowHistory(const QString& text) {
    FHistoryLine->showMessage(text);
    DescribeForReader(*FHistoryLine, text);
}

} // namespace quintaro::ui
