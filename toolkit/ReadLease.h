#pragma once

// ReadLease: an open file kept from writers while it is read. On Linux a
// read lease where the system grants one; on Windows the file's share mode
// (setupfiles::RegularFile opens it shared for reading only) does it, and
// the lease has nothing left to do.

#include "setupfiles/RegularFile.h"

#include <memory>

namespace toolkit {

class ReadLease {
public:
    explicit ReadLease(setupfiles::FileHandle file);
    ~ReadLease();
    ReadLease(const ReadLease&) = delete;
    ReadLease& operator=(const ReadLease&) = delete;

    // Someone else has the file open for writing: its text may be half written.
    bool openForWriting() const;

private:
    struct Held;
    std::unique_ptr<Held> held_;
};

}  // namespace toolkit
