// SPDX-License-Identifier: MIT
// The journal's writer thread: one line at a time, in order, each flushed before the next.
#include "journal/journal_writer.h"

#include <utility>

namespace quintaro {

TJournalWriter::TJournalWriter(TJournalFile file, std::filesystem::path path, TStateReport report,
                               TResumedLine resumed)
    : FFile(std::move(file)), FPath(std::move(path)), FReport(std::move(report)),
      FResumedLine(std::move(resumed)), FThread([this] { Run(); }) {}

TJournalWriter::~TJournalWriter() {
    {
        const std::lock_guard lock(FMutex);
        FStopping = true;
    }
    FWake.notify_all();
    FThread.join();
}

void TJournalWriter::Append(std::string line) {
    {
        const std::lock_guard lock(FMutex);
        if (FQueuedBytes + line.size() > kHeldBytes) {
            ++FLost;
            return;
        }
        FQueuedBytes += line.size();
        FQueue.push_back(std::move(line));
    }
    FWake.notify_all();
}

void TJournalWriter::WaitWritten() {
    std::unique_lock lock(FMutex);
    FDrained.wait(lock, [this] { return FQueue.empty() || FFault != TJournalFault::None; });
}

// A line that cannot be written stays first in the queue and is tried again after a pause, or
// once more when the writer stops.
void TJournalWriter::Run() {
    std::unique_lock lock(FMutex);
    for (;;) {
        if (FQueue.empty()) {
            FDrained.notify_all();
            if (FStopping) {
                return;
            }
            FWake.wait(lock, [this] { return FStopping || !FQueue.empty(); });
            continue;
        }
        if (!WriteFront(lock)) {
            FDrained.notify_all();
            if (FStopping) {
                return;
            }
            FWake.wait_for(lock, kRetryPause, [this] { return FStopping; });
        }
    }
}

// Writes the lines waiting, as many as one batch holds, without the lock: the queue only grows at
// its back meanwhile. They go in one write and one flush, so a burst of lines (a paste, or those
// held while the file could not be written) costs the disk one flush. After a fault the file is
// opened afresh and the resumed line goes first.
bool TJournalWriter::WriteFront(std::unique_lock<std::mutex>& lock) {
    const bool resuming = FFault != TJournalFault::None;
    const std::uint64_t late = FQueue.size();
    const std::uint64_t lost = FLost;
    std::string batch;
    std::size_t lines = 0;
    for (; lines < FQueue.size() && batch.size() < kBatchBytes; ++lines) {
        batch += FQueue[lines];
    }
    const std::size_t queuedBytes = batch.size();
    lock.unlock();
    TJournalFault fault = TJournalFault::None;
    if (resuming) {
        fault = FFile.Open(FPath);
        if (fault == TJournalFault::None) {
            batch.insert(0, FResumedLine(late, lost));
        }
    }
    if (fault == TJournalFault::None) {
        fault = Write(batch);
    }
    Report(fault);
    lock.lock();
    if (fault != TJournalFault::None) {
        return false;
    }
    FQueuedBytes -= queuedBytes;
    FQueue.erase(FQueue.begin(), FQueue.begin() + static_cast<std::ptrdiff_t>(lines));
    if (resuming) {
        FLost = 0;
    }
    return true;
}

TJournalFault TJournalWriter::Write(const std::string& line) {
    const TJournalFault fault = FFile.Append(line);
    if (fault != TJournalFault::None) {
        FFile.Close();
    }
    return fault;
}

// Only a change is told: a file that stays unwritable is reported once.
void TJournalWriter::Report(TJournalFault fault) {
    std::unique_lock lock(FMutex);
    if (fault == FFault) {
        return;
    }
    const TJournalState state{fault, fault == TJournalFault::None ? FQueue.size() : 0,
                              fault == TJournalFault::None ? FLost : 0};
    FFault = fault;
    lock.unlock();
    if (FReport) {
        FReport(state);
    }
}

} // namespace quintaro
