// SPDX-License-Identifier: MIT
#include "journal_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>

namespace quintaro {

TScratchFolder::TScratchFolder() {
    // The counter is shared by all instances in the process, and the random number varies between
    // runs, so two folders made in one run never share a name.
    static std::atomic<int> counter{0};
    std::random_device entropy;
    FPath = std::filesystem::temp_directory_path() /
            ("quintaro-journal-" + std::to_string(entropy()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(FPath);
}

TScratchFolder::~TScratchFolder() {
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is simply left behind.
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TJournalPlay::TJournalPlay(std::filesystem::path path, std::string table) : Path(std::move(path)) {
    TurnOn(table);
}

TJournalPlay::~TJournalPlay() {
    TurnOff();
}

void TJournalPlay::TurnOn(const std::string& table) {
    TJournalFile file;
    const TJournalFault fault = file.Open(Path);
    // On failure ASSERT_EQ returns from TurnOn, leaving Recorder null, which Read and TurnOff both
    // tolerate.
    ASSERT_EQ(fault, TJournalFault::None);
    Recorder = std::make_unique<TJournalRecorder>(
        std::move(file), Path, table, Game,
        [this](const TJournalState& state) {
            // This callback runs on the writer's own thread, hence the lock around FStates.
            const std::lock_guard lock(FStatesMutex);
            FStates.push_back(state);
        },
        [] { return std::string(kFixedTime); });
    History.Observe(Recorder.get());
}

void TJournalPlay::TurnOff() {
    // The history lets go of the recorder before the recorder is destroyed, so it never reports to
    // a freed object.
    History.Observe(nullptr);
    Recorder.reset();
}

void TJournalPlay::Restart(const std::string& table) {
    // The old recorder is released first, so its file lock is gone before TurnOn opens the same
    // journal again.
    TurnOff();
    Game = TSpinGame();
    History = TGameHistory();
    TurnOn(table);
}

void TJournalPlay::Spin(int number, int threshold) {
    ASSERT_TRUE(History.RecordSpin(Game, number, threshold));
}

void TJournalPlay::Reset() {
    History.Reset(Game, 60);
}

void TJournalPlay::Paste(const std::vector<int>& numbers, bool newGame, int threshold) {
    ASSERT_TRUE(History.RecordSpins(Game, numbers, threshold, newGame));
}

void TJournalPlay::Undo() {
    ASSERT_TRUE(History.Undo(Game));
}

void TJournalPlay::Redo() {
    ASSERT_TRUE(History.Redo(Game));
}

std::vector<TJournalState> TJournalPlay::States() const {
    const std::lock_guard lock(FStatesMutex);
    return FStates;
}

TJournalRead TJournalPlay::Read() {
    // Waiting for pending writes first means the read sees every step already taken; with no
    // recorder the file is read as it is.
    if (Recorder) {
        Recorder->WaitWritten();
    }
    return ReadJournalFile(Path);
}

} // namespace quintaro
