// SPDX-License-Identifier: MIT
// The journal's file on a POSIX system: an append-only descriptor under flock, written with fsync.
#include "journal/journal_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quintaro {

namespace {

// Sorts errno values into faults: a full disk or quota is NoSpace; a missing path, device or an
// I/O error is Gone; every other error, such as no right to write, is Unwritable.
TJournalFault FaultOfError(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return TJournalFault::NoSpace;
    case ENOENT:
    case ENOTDIR:
    case ENXIO:
    case ENODEV:
    case EIO:
        return TJournalFault::Gone;
    default:
        return TJournalFault::Unwritable;
    }
}

// A file just made is only sure to be found after a power cut once its folder is on the disk too.
void FlushFolder(const std::filesystem::path& path) {
    // A bare name such as "journal.csv" has no parent path, so the current folder is the one
    // flushed.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // If the folder cannot be opened, its flush is skipped and the open of the journal goes on.
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

TJournalFile& TJournalFile::operator=(TJournalFile&& other) noexcept {
    if (this != &other) {
        Close();
        // The descriptor passes to this object and the source is left at -1, so its destructor
        // closes nothing; the self-check keeps Close from dropping the descriptor being moved.
        FDescriptor = other.FDescriptor;
        other.FDescriptor = -1;
    }
    return *this;
}

TJournalFault TJournalFile::Open(const std::filesystem::path& path) {
    Close();
    // Checked before open, because O_CREAT makes the file; only a file made by this call has its
    // folder flushed.
    const bool existed = ::access(path.c_str(), F_OK) == 0;
    FDescriptor = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (FDescriptor < 0) {
        return FaultOfError(errno);
    }
    // The lock goes with the descriptor: a second program's open succeeds, its lock does not.
    if (::flock(FDescriptor, LOCK_EX | LOCK_NB) != 0) {
        // errno is saved first, because Close calls close, which may change it.
        const int error = errno;
        Close();
        return error == EWOULDBLOCK ? TJournalFault::Locked : FaultOfError(error);
    }
    if (!existed) {
        FlushFolder(path);
    }
    // Prepare runs only once the lock is held, so no second program appends while the header is
    // checked; on any fault the descriptor and its lock are let go.
    const TJournalFault fault = Prepare();
    if (fault != TJournalFault::None) {
        Close();
    }
    return fault;
}

TJournalFault TJournalFile::Append(std::string_view bytes) {
    if (FDescriptor < 0) {
        return TJournalFault::Gone;
    }
    while (!bytes.empty()) {
        // A write may take fewer bytes than asked; the rest is written on the next turn, an
        // interrupted call is retried, and a write of zero bytes counts as a full disk.
        const ssize_t written = ::write(FDescriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return FaultOfError(written < 0 ? errno : ENOSPC);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(FDescriptor) == 0 ? TJournalFault::None : FaultOfError(errno);
}

TJournalFault TJournalFile::ReadAt(std::uint64_t offset, char* bytes, std::size_t count,
                                   std::size_t& read) const {
    // pread reads at the offset without moving the file position; reads past the end give fewer
    // bytes, 0 at the end itself, and read says how many.
    const ssize_t got = ::pread(FDescriptor, bytes, count, static_cast<off_t>(offset));
    if (got < 0) {
        return FaultOfError(errno);
    }
    read = static_cast<std::size_t>(got);
    return TJournalFault::None;
}

std::uint64_t TJournalFile::Size() const {
    struct stat status {};
    // A failed fstat reads as size 0, the same as an empty file.
    return ::fstat(FDescriptor, &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
}

void TJournalFile::Close() {
    if (FDescriptor >= 0) {
        ::close(FDescriptor);
        FDescriptor = -1;
    }
}

bool TJournalFile::IsOpen() const {
    return FDescriptor >= 0;
}

} // namespace quintaro
