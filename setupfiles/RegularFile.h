#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>

namespace setupfiles {

// What tells one version of a file from another without reading it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified {};
    timespec changed {};

    static FileIdentity Of(const struct stat& st);
    bool operator==(const FileIdentity& other) const;
};

struct FileContents {
    FileIdentity identity;
    std::string bytes;
};

// Reads a regular file whole, without ever blocking: a directory, FIFO,
// device or socket, or a file that cannot be opened, gives nothing.
std::optional<FileContents> ReadRegularFile(const std::string& path);

}  // namespace setupfiles
