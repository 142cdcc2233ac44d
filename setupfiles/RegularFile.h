#pragma once

// The one reader of data files from disk: opens only regular files, never
// blocks, and reads no more than the file held when it was opened.

#include <sys/stat.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace setupfiles {

// What tells one version of a file from another without reading it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static FileIdentity Of(const struct stat& st);
    bool operator==(const FileIdentity& other) const;
};

class RegularFile {
public:
    // Nothing for a directory, FIFO, device or socket, or a file that cannot
    // be opened; a FIFO is not waited on.
    static std::optional<RegularFile> Open(const std::string& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&&) = delete;
    RegularFile(const RegularFile&) = delete;
    ~RegularFile();

    int Descriptor() const { return fd_; }
    const FileIdentity& Identity() const { return identity_; }

    // Hands the bytes to consume in chunks, up to the size seen at open (a
    // file that keeps growing must not keep us reading), until consume
    // returns false. False when reading fails.
    bool Read(const std::function<bool(std::string_view chunk)>& consume) const;

private:
    RegularFile(int fd, const FileIdentity& identity) : fd_(fd), identity_(identity) {}
    int fd_;
    FileIdentity identity_;
};

struct FileContents {
    FileIdentity identity;
    std::string bytes;
};

// A regular file read whole; nothing when RegularFile::Open gives nothing or
// reading fails.
std::optional<FileContents> ReadRegularFile(const std::string& path);

}  // namespace setupfiles
