// SPDX-License-Identifier: MIT
// The journal's file on the disk: opened for appending only, held locked against a second program,
// and every write flushed to the disk before it counts as written.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace quintaro {

// Why a journal cannot be written, or None when it can.
enum class TJournalFault {
    None,
    Locked,       // another running program writes this journal
    NotJournal,   // the file holds something else: it is never appended to
    NewerVersion, // a journal of a later version of the format than this program writes
    Unwritable,   // no right to write, a read-only medium, or the system refused
    NoSpace,      // the disk is full
    Gone,         // the file's folder or its medium is no longer there
};

// One journal file, open or not. A new or empty file gets the header row first; a file that ends
// in the middle of a line (a write cut short) gets that line ended, so that the next line stands
// on its own. Nothing already in the file is ever changed.
class TJournalFile {
public:
    TJournalFile() = default;
    TJournalFile(const TJournalFile&) = delete;
    TJournalFile& operator=(const TJournalFile&) = delete;
    TJournalFile(TJournalFile&& other) noexcept;
    TJournalFile& operator=(TJournalFile&& other) noexcept;
    ~TJournalFile();

    // Opens and locks the file, making it when it is missing; None when it is ready to append to.
    TJournalFault Open(const std::filesystem::path& path);
    // Appends every byte and flushes them to the disk; None once they are there.
    TJournalFault Append(std::string_view bytes);
    // Lets the file go, lock and all.
    void Close();
    bool IsOpen() const;

private:
    TJournalFault Prepare();
    TJournalFault ReadAt(std::uint64_t offset, char* bytes, std::size_t count,
                         std::size_t& read) const;
    std::uint64_t Size() const;

#ifdef _WIN32
    void* FHandle = nullptr;
#else
    int FDescriptor = -1;
#endif
};

} // namespace quintaro
