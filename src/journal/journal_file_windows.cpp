// SPDX-License-Identifier: MIT
// The journal's file on Windows: an append-only handle that shares reading only, so that a second
// program cannot open it to write, each write flushed with FlushFileBuffers.
#include "journal/journal_file.h"

#include <windows.h>

namespace quintaro {

namespace {

// Sharing and lock violations are Locked, since Open shares reading only and a second writer's
// open is refused; full disks are NoSpace, missing paths or devices Gone, all else Unwritable.
TJournalFault FaultOfError(DWORD error) {
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return TJournalFault::Locked;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return TJournalFault::NoSpace;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_NOT_READY:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_BAD_NETPATH:
        return TJournalFault::Gone;
    default:
        return TJournalFault::Unwritable;
    }
}

} // namespace

// The handle passes to this object and the source is left null, so its destructor closes nothing.
TJournalFile& TJournalFile::operator=(TJournalFile&& other) noexcept {
    if (this != &other) {
        Close();
        FHandle = other.FHandle;
        other.FHandle = nullptr;
    }
    return *this;
}

TJournalFault TJournalFile::Open(const std::filesystem::path& path) {
    Close();
    // Appending only: no write lands anywhere but at the end, whatever the file pointer says.
    const HANDLE handle =
        ::CreateFileW(path.c_str(), GENERIC_READ | FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // OPEN_ALWAYS makes a missing file, so a failure here is a system refusal, not absence of the
    // file alone.
    if (handle == INVALID_HANDLE_VALUE) {
        return FaultOfError(::GetLastError());
    }
    // Stored before Prepare, which reads the size and the first bytes through this handle.
    FHandle = handle;
    const TJournalFault fault = Prepare();
    if (fault != TJournalFault::None) {
        Close();
    }
    return fault;
}

TJournalFault TJournalFile::Append(std::string_view bytes) {
    if (FHandle == nullptr) {
        return TJournalFault::Gone;
    }
    while (!bytes.empty()) {
        DWORD written = 0;
        // WriteFile takes a DWORD count, so writes go in pieces of at most 1 GiB: 3 GiB of bytes
        // take three turns.
        const DWORD count = bytes.size() > 1u << 30 ? 1u << 30 : static_cast<DWORD>(bytes.size());
        if (::WriteFile(FHandle, bytes.data(), count, &written, nullptr) == 0) {
            return FaultOfError(::GetLastError());
        }
        // A call that succeeds yet writes nothing would loop forever; it is taken for a full disk.
        if (written == 0) {
            return TJournalFault::NoSpace;
        }
        bytes.remove_prefix(written);
    }
    return ::FlushFileBuffers(FHandle) != 0 ? TJournalFault::None : FaultOfError(::GetLastError());
}

TJournalFault TJournalFile::ReadAt(std::uint64_t offset, char* bytes, std::size_t count,
                                   std::size_t& read) const {
    // The 64-bit offset is split in two: 0x100000010 gives Offset 0x10 and OffsetHigh 1.
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD got = 0;
    // Reading at or past the end is not a fault: got stays 0 and read says so.
    if (::ReadFile(FHandle, bytes, static_cast<DWORD>(count), &got, &at) == 0 &&
        ::GetLastError() != ERROR_HANDLE_EOF) {
        return FaultOfError(::GetLastError());
    }
    read = got;
    return TJournalFault::None;
}

std::uint64_t TJournalFile::Size() const {
    LARGE_INTEGER size{};
    // A failed size query reads as 0, the same as an empty file.
    return ::GetFileSizeEx(FHandle, &size) != 0 ? static_cast<std::uint64_t>(size.QuadPart) : 0;
}

void TJournalFile::Close() {
    if (FHandle != nullptr) {
        ::CloseHandle(FHandle);
        FHandle = nullptr;
    }
}

bool TJournalFile::IsOpen() const {
    return FHandle != nullptr;
}

} // namespace quintaro
