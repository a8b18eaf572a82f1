// SPDX-License-Identifier: MIT
// A game played through its history with a journal following it, in a folder of its own.
#pragma once

#include "game/game_history.h"
#include "game/spin_game.h"
#include "journal/journal_reader.h"
#include "journal/journal_recorder.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace quintaro {

// A folder made for one test and removed with everything in it afterwards.
class TScratchFolder {
public:
    TScratchFolder();
    ~TScratchFolder();
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};

inline constexpr const char* kFixedTime = "2024-05-01T21:03:07+03:00";

std::string ReadWhole(const std::filesystem::path& path);

// One program's game with the journal turned on: every step goes through the history, which the
// recorder follows; Restart is the program started again, continuing the same journal.
struct TJournalPlay {
    explicit TJournalPlay(std::filesystem::path path, std::string table = "Стол 1");
    ~TJournalPlay();

    void TurnOn(const std::string& table);
    void TurnOff();
    void Restart(const std::string& table);

    void Spin(int number, int threshold = 60);
    void Reset();
    void Paste(const std::vector<int>& numbers, bool newGame = false, int threshold = 60);
    void Undo();
    void Redo();

    // Waits for the writer, then reads the journal back.
    TJournalRead Read();

    std::filesystem::path Path;
    TSpinGame Game;
    TGameHistory History;
    std::unique_ptr<TJournalRecorder> Recorder;
    // What the writer told, from its own thread, so far.
    std::vector<TJournalState> States() const;

private:
    mutable std::mutex FStatesMutex;
    std::vector<TJournalState> FStates;
};

} // namespace quintaro
