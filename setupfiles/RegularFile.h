#pragma once

// The one reader of data files from disk: opens only regular files, never
// blocks, and reads no more than the file held when it was opened.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace setupfiles {

// What tells one version of a file from another without reading it.
struct FileIdentity {
    uint64_t device = 0;  // Windows: the volume's serial number
    uint64_t inode = 0;  // Windows: the file's index on it
    int64_t size = 0;
    int64_t modifiedNs = 0;  // since the system's epoch
    int64_t changedNs = 0;  // Windows: the last change of any kind

    bool operator==(const FileIdentity& other) const = default;

    // The identity of the regular file at path (through links); nothing for
    // anything else, or where there is nothing.
    static std::optional<FileIdentity> OfPath(const std::string& path);
};

#if defined(_WIN32)
using FileHandle = void*;  // a HANDLE
#else
using FileHandle = int;  // a descriptor
#endif

class RegularFile {
public:
    // Nothing for a directory, FIFO, device or socket, or a file that cannot
    // be opened; a FIFO is not waited on. On Windows the file is shared for
    // reading only: one open for writing elsewhere cannot be opened, and
    // none can be opened for writing while we hold it.
    static std::optional<RegularFile> Open(const std::string& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&&) = delete;
    RegularFile(const RegularFile&) = delete;
    ~RegularFile();

    FileHandle Descriptor() const { return fd_; }
    const FileIdentity& Identity() const { return identity_; }

    // Hands the bytes to consume in chunks, up to the size seen at open (a
    // file that keeps growing must not keep us reading), until consume
    // returns false. False when reading fails.
    bool Read(const std::function<bool(std::string_view chunk)>& consume) const;

private:
    RegularFile(FileHandle fd, const FileIdentity& identity) : fd_(fd), identity_(identity) {}
    // Reads up to size bytes; -1 on failure, 0 at the end.
    long long ReadSome(char* buffer, size_t size) const;
    FileHandle fd_;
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
