/*
 * Opens a path once, judges the open descriptor rather than the path, and hands the bytes out in
 * chunks. The size in the identity that Open records bounds what Read delivers, and
 * ReadRegularFile joins both steps into one string. Read moves the descriptor's own offset, so a
 * second Read on the same object goes on where the first stopped.
 */
#include "setupfiles/RegularFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>

namespace setupfiles {

FileIdentity FileIdentity::Of(const struct stat& st)
{
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

bool FileIdentity::operator==(const FileIdentity& o) const
{
    // The change time counts too: setting an old modification time back after a write of equal
    // length still moves it.
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec
        && modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec
        && changed.tv_nsec == o.changed.tv_nsec;
}

std::optional<RegularFile> RegularFile::Open(const std::string& path)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // fstat looks at the descriptor, so the type and size belong to the file being read even if
    // the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    return RegularFile(fd, FileIdentity::Of(st));
}

// The source is left with -1, which its destructor skips, so the descriptor is closed once.
RegularFile::RegularFile(RegularFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)), identity_(other.identity_)
{
}

RegularFile::~RegularFile()
{
    if (fd_ >= 0) ::close(fd_);
}

bool RegularFile::Read(const std::function<bool(std::string_view chunk)>& consume) const
{
    // At most 1 MiB at a time. An empty file gives an empty buffer, but the loop then does not run
    // and consume is not called.
    std::vector<char> chunk(std::min<size_t>(static_cast<size_t>(identity_.size), size_t{1} << 20));
    size_t left = static_cast<size_t>(identity_.size);
    while (left > 0) {
        const ssize_t n = ::read(fd_, chunk.data(), std::min(left, chunk.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;  // truncated meanwhile
        left -= static_cast<size_t>(n);
        // Stopping at the consumer's wish is no failure: the result is still true.
        if (!consume(std::string_view(chunk.data(), static_cast<size_t>(n)))) break;
    }
    return true;
}

std::optional<FileContents> ReadRegularFile(const std::string& path)
{
    const std::optional<RegularFile> file = RegularFile::Open(path);
    if (!file) return std::nullopt;
    FileContents contents{file->Identity(), {}};
    contents.bytes.reserve(static_cast<size_t>(file->Identity().size));
    const bool read = file->Read([&](std::string_view chunk) {
        contents.bytes.append(chunk);
        return true;
    });
    if (!read) return std::nullopt;
    return contents;
}

}  // namespace setupfiles
