#include "toolkit/TextFile.h"

#include "setupfiles/RegularFile.h"
#include "toolkit/Errors.h"

#include <QPlainTextEdit>

#include <fcntl.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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

// The file's bytes up to the first NUL.
std::string ReadTextFile(const std::string& fileName)
{
    const std::optional<setupfiles::RegularFile> file = setupfiles::RegularFile::Open(fileName);
    if (!file) throw FileOpenError(fileName);
    const ReadLease lease(file->Descriptor());
    if (lease.openForWriting()) throw FileOpenError(fileName);

    // Nothing after the first NUL is shown, so reading stops there.
    std::string text;
    text.reserve(std::min(static_cast<size_t>(file->Identity().size), kTextBoxCapacity + 1));
    bool overCapacity = false;
    const bool read = file->Read([&](std::string_view chunk) {
        const size_t nul = chunk.find('\0');
        text.append(chunk.substr(0, nul));
        overCapacity = text.size() > kTextBoxCapacity;
        return nul == std::string_view::npos && !overCapacity;
    });
    if (!read) throw FileOpenError(fileName);
    if (overCapacity) throw TextCapacityError();
    return text;
}

}  // namespace

void LoadTextFile(QPlainTextEdit* textBox, const std::string& fileName)
{
    const std::string bytes = ReadTextFile(fileName);
    std::string text;
    text.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            text += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            text += bytes[i];
        }
    }
    textBox->setPlainText(QString::fromLocal8Bit(text));
}

}  // namespace toolkit
