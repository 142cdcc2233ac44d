#include "toolkit/TextFile.h"

#include "setupfiles/InformationText.h"
#include "toolkit/Errors.h"
#include "toolkit/FolderFaces.h"
#include "toolkit/TextDirection.h"

#include <QPlainTextEdit>

#include <fcntl.h>
#include <signal.h>

#include <cerrno>
#include <optional>

namespace toolkit {
namespace {

// Holds a read lease on an open file where the system grants one: while it
// is held, nobody can open the file for writing.
class ReadLease {
public:
    explicit ReadLease(int fd) : fd_(fd)
    {
        // A writer opening the file meanwhile would break the lease with
        // SIGIO, whose default action ends the process.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGIO, &ignore, &savedSigio_);
        if (::fcntl(fd_, F_SETLEASE, F_RDLCK) == 0) {
            leased_ = true;
        } else {
            // Not the owner, or a file system without leases: read all the
            // same. Only a file open for writing elsewhere is refused.
            openForWriting_ = errno == EAGAIN || errno == EBUSY;
        }
    }

    ~ReadLease()
    {
        if (leased_) ::fcntl(fd_, F_SETLEASE, F_UNLCK);
        sigaction(SIGIO, &savedSigio_, nullptr);
    }

    ReadLease(const ReadLease&) = delete;
    ReadLease& operator=(const ReadLease&) = delete;

    bool openForWriting() const { return openForWriting_; }

private:
    int fd_;
    bool leased_ = false;
    bool openForWriting_ = false;
    struct sigaction savedSigio_ {};
};

}  // namespace

void LoadTextFile(QPlainTextEdit* textBox, const std::string& fileName)
{
    // Taken once the file is open, before it is read.
    std::optional<ReadLease> lease;
    const setupfiles::InformationText read
        = setupfiles::ReadInformationText(fileName, [&](const setupfiles::RegularFile& file) {
              lease.emplace(file.Descriptor());
              return !lease->openForWriting();
          });
    lease.reset();
    if (read.outcome == setupfiles::InformationText::CannotOpen) throw FileOpenError(fileName);
    if (read.outcome == setupfiles::InformationText::OverCapacity) throw TextCapacityError();
    const QString text = QString::fromUtf8(read.text);
    ShowInItsOwnDirection(textBox, text);
    UseFacesFor(text);
    textBox->setPlainText(text);
}

}  // namespace toolkit
