#include "toolkit/ReadLease.h"

#include <fcntl.h>
#include <signal.h>

#include <cerrno>

namespace toolkit {

struct ReadLease::Held {
    int fd;
    bool leased = false;
    bool openForWriting = false;
    struct sigaction savedSigio {};
};

ReadLease::ReadLease(setupfiles::FileHandle fd) : held_(std::make_unique<Held>(Held{fd}))
{
    // A writer opening the file meanwhile would break the lease with
    // SIGIO, whose default action ends the process.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGIO, &ignore, &held_->savedSigio);
    if (::fcntl(fd, F_SETLEASE, F_RDLCK) == 0) {
        held_->leased = true;
    } else {
        // Not the owner, or a file system without leases: read all the
        // same. Only a file open for writing elsewhere is refused.
        held_->openForWriting = errno == EAGAIN || errno == EBUSY;
    }
}

ReadLease::~ReadLease()
{
    if (held_->leased) ::fcntl(held_->fd, F_SETLEASE, F_UNLCK);
    sigaction(SIGIO, &held_->savedSigio, nullptr);
}

bool ReadLease::openForWriting() const { return held_->openForWriting; }

}  // namespace toolkit
