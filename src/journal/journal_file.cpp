// SPDX-License-Identifier: MIT
// The journal's file on the disk: what every system shares; the calls of each stand beside it.
#include "journal/journal_file.h"

#include "journal/journal_format.h"

#include <array>
#include <string>
#include <utility>

namespace quintaro {

TJournalFile::TJournalFile(TJournalFile&& other) noexcept {
    *this = std::move(other);
}

TJournalFile::~TJournalFile() {
    Close();
}

// Checks what the file holds before anything is appended: a header row of this version, and a
// last byte that ends a line.
TJournalFault TJournalFile::Prepare() {
    const std::uint64_t size = Size();
    if (size == 0) {
        return Append(JournalHeaderRow());
    }
    std::array<char, 4096> head{};
    std::size_t read = 0;
    if (const TJournalFault fault = ReadAt(0, head.data(), head.size(), read);
        fault != TJournalFault::None) {
        return fault;
    }
    const std::string_view text(head.data(), read);
    const std::size_t end = text.find('\n');
    const std::optional<int> version =
        end == std::string_view::npos ? std::nullopt : JournalHeaderVersion(text.substr(0, end));
    if (!version) {
        return TJournalFault::NotJournal;
    }
    if (*version != kJournalVersion) {
        return TJournalFault::NewerVersion;
    }
    char last = '\n';
    if (const TJournalFault fault = ReadAt(size - 1, &last, 1, read);
        fault != TJournalFault::None) {
        return fault;
    }
    return last == '\n' ? TJournalFault::None : Append("\n");
}

} // namespace quintaro
