// SPDX-License-Identifier: MIT
// A program killed at any moment while it enters results: every result it had entered is in its
// journal, and nothing else.
#include "journal_fixture.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>
#endif

namespace quintaro {
namespace {

#ifndef _WIN32
int NumberAt(std::uint32_t place) {
    return static_cast<int>((place * 7u + 3u) % 37u);
}

// The child enters results one after another, each told down the pipe once the journal has it, a
// new game every 40. It never returns: it is killed.
[[noreturn]] void EnterUntilKilled(const std::filesystem::path& path, int pipe) {
    TJournalFile file;
    if (file.Open(path) != TJournalFault::None) {
        _exit(2);
    }
    TSpinGame game;
    TGameHistory history;
    TJournalRecorder recorder(std::move(file), path, "Стол 1", game, {});
    history.Observe(&recorder);
    for (std::uint32_t place = 0;; ++place) {
        if (place % 40 == 0 && place > 0) {
            history.Reset(game, 60);
        }
        history.RecordSpin(game, NumberAt(place), 60);
        recorder.WaitWritten();
        if (write(pipe, &place, sizeof place) != sizeof place) {
            _exit(3);
        }
    }
}

std::uint32_t ReadAcknowledged(int pipe) {
    std::uint32_t count = 0;
    std::uint32_t place = 0;
    while (read(pipe, &place, sizeof place) == sizeof place) {
        count = place + 1;
    }
    return count;
}

TEST(JournalCrash, AKilledWriterLeavesEveryResultItHadEntered) {
    const TScratchFolder folder;
    std::mt19937 random(7);
    for (int run = 0; run < 100; ++run) {
        const std::filesystem::path path = folder.Path() / ("run" + std::to_string(run) + ".csv");
        int pipes[2];
        ASSERT_EQ(pipe(pipes), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipes[0]);
            EnterUntilKilled(path, pipes[1]);
        }
        close(pipes[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 15000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own: " << status;
        const std::uint32_t acknowledged = ReadAcknowledged(pipes[0]);
        close(pipes[0]);
        const TJournalRead read = ReadJournalFile(path);
        if (read.Problem == TJournalProblem::NotJournal) {
            EXPECT_EQ(acknowledged, 0u); // killed before its header was on the disk
            continue;
        }
        const std::vector<int> numbers = JournalNumbers(read, std::nullopt);
        // The one entered but not yet told down the pipe may be there too.
        ASSERT_GE(numbers.size(), acknowledged) << run;
        ASSERT_LE(numbers.size(), acknowledged + 1) << run;
        for (std::uint32_t place = 0; place < numbers.size(); ++place) {
            ASSERT_EQ(numbers[place], NumberAt(place)) << run << " at " << place;
        }
        EXPECT_EQ(read.DamagedLines, 0u) << run;
    }
}
#else
TEST(JournalCrash, AKilledWriterLeavesEveryResultItHadEntered) {
    GTEST_SKIP() << "killing a child process is POSIX only";
}
#endif

} // namespace
} // namespace quintaro
