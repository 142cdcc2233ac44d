#include "RegularFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace setupfiles {

FileIdentity FileIdentity::Of(const struct stat& st)
{
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

bool FileIdentity::operator==(const FileIdentity& o) const
{
    return device == o.device && inode == o.inode && size == o.size
        && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec
        && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
}

std::optional<FileContents> ReadRegularFile(const std::string& path)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;

    std::optional<FileContents> result;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        FileContents contents{FileIdentity::Of(st), {}};
        // Read no more than the size seen at open: a file that keeps growing
        // must not keep us reading.
        contents.bytes.resize(static_cast<size_t>(st.st_size));
        size_t done = 0;
        bool failed = false;
        while (done < contents.bytes.size()) {
            const ssize_t n = ::read(fd, contents.bytes.data() + done, contents.bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) { failed = true; break; }
            if (n == 0) break;  // truncated meanwhile
            done += static_cast<size_t>(n);
        }
        contents.bytes.resize(done);
        if (!failed) result = std::move(contents);
    }
    ::close(fd);
    return result;
}

}  // namespace setupfiles
