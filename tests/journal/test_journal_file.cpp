// SPDX-License-Identifier: MIT
// The journal's file: what it refuses to append to, the lock, and a file that fails and comes back.
#include "journal/journal_file.h"
#include "journal_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace quintaro {
namespace {

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A file that is no journal of this version is left exactly as it was.
TEST(JournalFile, RefusesToAppendToWhatIsNoJournalOfItsVersion) {
    const TScratchFolder folder;
    std::string newer = JournalHeaderRow();
    newer[newer.size() - 2] = '2';
    const std::vector<std::pair<std::string, TJournalFault>> cases{
        {"17 0 5\n", TJournalFault::NotJournal},
        {"no line break", TJournalFault::NotJournal},
        {newer, TJournalFault::NewerVersion},
    };
    for (const auto& [text, fault] : cases) {
        const std::filesystem::path path = folder.Path() / "other.csv";
        WriteFile(path, text);
        TJournalFile file;
        EXPECT_EQ(file.Open(path), fault) << text;
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(ReadWhole(path), text);
    }
}

TEST(JournalFile, ANewFileStartsWithTheHeaderAndAnEmptyOneGetsIt) {
    const TScratchFolder folder;
    for (const bool existed : {false, true}) {
        const std::filesystem::path path = folder.Path() / (existed ? "empty.csv" : "new.csv");
        if (existed) {
            WriteFile(path, "");
        }
        TJournalFile file;
        ASSERT_EQ(file.Open(path), TJournalFault::None);
        EXPECT_EQ(ReadWhole(path), JournalHeaderRow());
    }
}

TEST(JournalFile, AMissingFolderIsGone) {
    const TScratchFolder folder;
    TJournalFile file;
    EXPECT_EQ(file.Open(folder.Path() / "нет" / "journal.csv"), TJournalFault::Gone);
}

// Two programs never write one journal: the second is told, and gets it once the first lets go.
TEST(JournalFile, ASecondWriterIsToldTheJournalIsLocked) {
    const TScratchFolder folder;
    const std::filesystem::path path = folder.Path() / "Журналы" / "общий.csv";
    std::filesystem::create_directories(path.parent_path());
    TJournalFile first;
    ASSERT_EQ(first.Open(path), TJournalFault::None);
    TJournalFile second;
    EXPECT_EQ(second.Open(path), TJournalFault::Locked);
    first.Close();
    EXPECT_EQ(second.Open(path), TJournalFault::None);
}

// A write cut short left the file inside a line: continuing ends that line first, so the torn
// piece is one damaged line and every new line reads.
TEST(JournalFile, ContinuingAfterATornWriteEndsTheTornLine) {
    const TScratchFolder folder;
    const std::filesystem::path path = folder.Path() / "journal.csv";
    {
        TJournalPlay play(path);
        play.Spin(5);
    }
    const std::string whole = ReadWhole(path);
    WriteFile(path, whole + whole.substr(JournalHeaderRow().size(), 20));
    TJournalPlay play(path);
    play.Spin(9);
    const TJournalRead read = play.Read();
    EXPECT_EQ(JournalNumbers(read, std::nullopt), (std::vector<int>{5, 9}));
    EXPECT_EQ(read.DamagedLines, 1u);
    EXPECT_FALSE(read.TornLastLine);
}

#ifndef _WIN32
// Waits, a few seconds at most, for the writer to tell the state wanted.
bool WaitForState(TJournalPlay& play, TJournalFault fault, std::size_t count) {
    for (int wait = 0; wait < 500; ++wait) {
        play.Recorder->WaitWritten();
        const std::vector<TJournalState> states = play.States();
        if (states.size() >= count && states.back().Fault == fault) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// The process's file size limit stands for a full disk: a write past it fails. The game goes on;
// the fault is told once; once the limit is lifted every line is written, late, in order.
TEST(JournalFile, AFileThatFailsIsWrittenAgainWhenItCanBe) {
    const TScratchFolder folder;
    TJournalPlay play(folder.Path() / "journal.csv");
    play.Spin(1), play.Spin(2);
    play.Read();
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit saved = limit;
    limit.rlim_cur = std::filesystem::file_size(play.Path);
    setrlimit(RLIMIT_FSIZE, &limit);
    play.Spin(3), play.Spin(4), play.Undo(), play.Spin(5);
    const bool failed = WaitForState(play, TJournalFault::Unwritable, 1);
    setrlimit(RLIMIT_FSIZE, &saved);
    ASSERT_TRUE(failed);
    ASSERT_TRUE(WaitForState(play, TJournalFault::None, 2));
    EXPECT_EQ(play.States().size(), 2u);
    const TJournalRead read = play.Read();
    EXPECT_EQ(JournalNumbers(read, std::nullopt), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(read.LateLines, 4u);
    EXPECT_EQ(read.LostLines, 0u);
    EXPECT_EQ(read.DamagedLines, 0u);
}
#endif

} // namespace
} // namespace quintaro
