/*
 * Opens disk files for reading and captures their identity from volume, file index, size and
 * times. OfPath opens a handle just long enough to ask, while Open keeps its handle for ReadSome
 * and hands it to the RegularFile, which closes it. Both go through IdentityOf, which turns away
 * whatever is not a plain disk file.
 */
#include "setupfiles/RegularFile.h"

#include "setupfiles/windows/WidePath.h"

#include <algorithm>
#include <utility>
#include <windows.h>

namespace setupfiles {
namespace {

int64_t Nanoseconds(const FILETIME& t)
{
    // 100 ns steps since 1601; only compared, never shown.
    return static_cast<int64_t>((uint64_t{t.dwHighDateTime} << 32 | t.dwLowDateTime) * 100);
}

std::optional<FileIdentity> IdentityOf(HANDLE file)
{
    // Pipes and consoles have handles too, but of another type; directories count as disk files
    // and are turned away by their attribute below.
    if (GetFileType(file) != FILE_TYPE_DISK) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    FILE_BASIC_INFO basic{};
    const int64_t changed = GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)
        ? basic.ChangeTime.QuadPart * 100
        : Nanoseconds(info.ftLastWriteTime);
    // Index and size come in 32-bit halves: a high half of 1 and a low half of 5 make 4294967301.
    return FileIdentity{info.dwVolumeSerialNumber, uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow,
                        static_cast<int64_t>(uint64_t{info.nFileSizeHigh} << 32 | info.nFileSizeLow),
                        Nanoseconds(info.ftLastWriteTime), changed};
}

// Fails while another handle has the file open for writing, and keeps new writers out until this
// handle is closed.
HANDLE OpenShared(const std::string& path, DWORD access, DWORD flags)
{
    // Shared for reading, not writing: the file stays as it was read.
    return CreateFileW(WidePath(path).c_str(), access, FILE_SHARE_READ, nullptr, OPEN_EXISTING, flags, nullptr);
}

}  // namespace

std::optional<FileIdentity> FileIdentity::OfPath(const std::string& path)
{
    // No access asked: attributes only, whoever holds the file, a pipe not
    // waited on.
    const HANDLE file = CreateFileW(WidePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    const std::optional<FileIdentity> identity = IdentityOf(file);
    CloseHandle(file);
    return identity;
}

std::optional<RegularFile> RegularFile::Open(const std::string& path)
{
    const HANDLE file = OpenShared(path, GENERIC_READ, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    const std::optional<FileIdentity> identity = IdentityOf(file);
    // No RegularFile owns the handle yet, so it has to be closed here.
    if (!identity) {
        CloseHandle(file);
        return std::nullopt;
    }
    return RegularFile(file, *identity);
}

// The source keeps INVALID_HANDLE_VALUE, which its destructor passes over.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : fd_(std::exchange(other.fd_, INVALID_HANDLE_VALUE)), identity_(other.identity_)
{
}

RegularFile::~RegularFile()
{
    if (fd_ != INVALID_HANDLE_VALUE) CloseHandle(fd_);
}

long long RegularFile::ReadSome(char* buffer, size_t size) const
{
    DWORD read = 0;
    // ReadFile counts in 32 bits: a size of 4 GiB would be cut to 0 and look like the end of the
    // file. At most 1 GiB is asked per call, so callers must loop until 0, and stop at -1.
    const DWORD wanted = static_cast<DWORD>(std::min<size_t>(size, 1u << 30));
    if (!ReadFile(fd_, buffer, wanted, &read, nullptr)) return -1;
    return read;
}

}  // namespace setupfiles
