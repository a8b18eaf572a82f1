// SPDX-License-Identifier: MIT
// The journal's writer: lines appended in order on a thread of their own, each on the disk before
// the next, held while the file cannot be written and written when it can again.
#pragma once

#include "journal/journal_file.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace quintaro {

// What the writer says as its state changes: Fault names why the file cannot be written now, or
// None when it can again; Late and Lost count the lines written late or dropped meanwhile.
struct TJournalState {
    TJournalFault Fault = TJournalFault::None;
    std::uint64_t Late = 0;
    std::uint64_t Lost = 0;
};

class TJournalWriter {
public:
    // Called on the writer's thread, once a fault begins and once it ends.
    using TStateReport = std::function<void(const TJournalState&)>;
    // The line written first when the file can be written again, from the counts of that time.
    using TResumedLine = std::function<std::string(std::uint64_t late, std::uint64_t lost)>;

    // Lines held for a file that cannot be written, at most; past it they are dropped and counted.
    static constexpr std::size_t kHeldBytes = std::size_t{64} << 20;
    // The most one write takes at once.
    static constexpr std::size_t kBatchBytes = std::size_t{1} << 20;
    // How often a file that cannot be written is tried again while no new line comes.
    static constexpr std::chrono::milliseconds kRetryPause{1000};

    // Takes an open file; the path is where it is opened again after it was lost.
    TJournalWriter(TJournalFile file, std::filesystem::path path, TStateReport report,
                   TResumedLine resumed);
    TJournalWriter(const TJournalWriter&) = delete;
    TJournalWriter& operator=(const TJournalWriter&) = delete;
    // Writes everything still waiting before it returns, trying a file that cannot be written once
    // more: a normal exit loses nothing that can be written.
    ~TJournalWriter();

    // Queues a line, line break included; it never waits for the disk.
    void Append(std::string line);
    // Waits until every line queued so far is on the disk, or the file cannot be written.
    void WaitWritten();

private:
    void Run();
    bool WriteFront(std::unique_lock<std::mutex>& lock);
    TJournalFault Write(const std::string& line);
    void Report(TJournalFault fault);

    TJournalFile FFile;
    std::filesystem::path FPath;
    TStateReport FReport;
    TResumedLine FResumedLine;
    std::mutex FMutex;
    std::condition_variable FWake;
    std::condition_variable FDrained;
    std::deque<std::string> FQueue;
    std::size_t FQueuedBytes = 0;
    TJournalFault FFault = TJournalFault::None; // the writer thread's own, read under the lock
    std::uint64_t FLate = 0;
    std::uint64_t FLost = 0;
    bool FStopping = false;
    std::thread FThread; // last: it starts once everything it uses is there
};

} // namespace quintaro
