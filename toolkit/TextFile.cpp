#include "TextFile.h"

#include "Errors.h"

#include <QPlainTextEdit>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace toolkit {
namespace {

// Holds the file open, with a read lease where the system grants one: while
// it is held, nobody can open the file for writing.
class LeasedFile {
public:
    explicit LeasedFile(const std::string& fileName)
    {
        // O_NONBLOCK: a FIFO must not wait for a writer.
        fd_ = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd_ < 0) return;
        struct stat st {};
        if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return;
        size_ = static_cast<size_t>(st.st_size);

        // A writer opening the file meanwhile would break the lease with
        // SIGIO, whose default action ends the process.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGIO, &ignore, &savedSigio_);
        restoreSigio_ = true;
        if (::fcntl(fd_, F_SETLEASE, F_RDLCK) == 0) {
            leased_ = true;
        } else if (errno == EAGAIN || errno == EBUSY) {
            return;  // open for writing elsewhere
        }
        // Not the owner, or a file system without leases: read all the same.
        usable_ = true;
    }

    ~LeasedFile()
    {
        if (leased_) ::fcntl(fd_, F_SETLEASE, F_UNLCK);
        if (restoreSigio_) sigaction(SIGIO, &savedSigio_, nullptr);
        if (fd_ >= 0) ::close(fd_);
    }

    LeasedFile(const LeasedFile&) = delete;
    LeasedFile& operator=(const LeasedFile&) = delete;

    bool usable() const { return usable_; }
    int fd() const { return fd_; }
    size_t size() const { return size_; }

private:
    int fd_ = -1;
    size_t size_ = 0;
    bool usable_ = false;
    bool leased_ = false;
    bool restoreSigio_ = false;
    struct sigaction savedSigio_ {};
};

// The file's bytes up to the first NUL.
std::string ReadTextFile(const std::string& fileName)
{
    LeasedFile file(fileName);
    if (!file.usable()) throw FileOpenError(fileName);

    // Reads no more than the size seen at open, and stops at the first NUL:
    // nothing after it is shown.
    std::string text;
    text.reserve(std::min(file.size(), kTextBoxCapacity + 1));
    char chunk[1 << 16];
    size_t left = file.size();
    while (left > 0) {
        const ssize_t n = ::read(file.fd(), chunk, std::min(left, sizeof chunk));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw FileOpenError(fileName);
        if (n == 0) break;
        left -= static_cast<size_t>(n);
        const char* nul = static_cast<const char*>(std::memchr(chunk, '\0', static_cast<size_t>(n)));
        text.append(chunk, nul ? static_cast<size_t>(nul - chunk) : static_cast<size_t>(n));
        if (text.size() > kTextBoxCapacity) throw TextCapacityError();
        if (nul) break;
    }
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
