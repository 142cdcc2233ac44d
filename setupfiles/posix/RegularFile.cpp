/*
 * Opens regular files for reading and captures an identity (device, inode, size and times) by
 * which a file can be told from another or from its own changed state. OfPath takes it from a path
 * without opening the file, Open from the descriptor it will read.
 */
#include "setupfiles/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace setupfiles {
namespace {

int64_t Nanoseconds(const timespec& t) { return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; }

FileIdentity IdentityOf(const struct stat& st)
{
    return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), static_cast<int64_t>(st.st_size),
            Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
}

}  // namespace

std::optional<FileIdentity> FileIdentity::OfPath(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return IdentityOf(st);
}

std::optional<RegularFile> RegularFile::Open(const std::string& path)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    // Asked of the descriptor, not the path, so the identity belongs to the opened file even if
    // the path is replaced meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    return RegularFile(fd, IdentityOf(st));
}

// The source is left with -1, so only one object closes the descriptor.
RegularFile::RegularFile(RegularFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)), identity_(other.identity_)
{
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0) ::close(fd_);
}

// May return fewer bytes than asked; 0 is the end of the file, -1 a failure. A read interrupted by
// a signal is repeated.
long long RegularFile::ReadSome(char* buffer, size_t size) const
{
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        if (n < 0 && errno == EINTR) continue;
        return n;
    }
}

}  // namespace setupfiles
