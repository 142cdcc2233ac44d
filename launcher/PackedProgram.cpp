#include "launcher/PackedProgram.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
// The frame's header, read to hold the program to its checksum: a static
// libzstd gives it.
#define ZSTD_STATIC_LINKING_ONLY
#include <zstd.h>
#include <zstd_errors.h>

namespace launcher {

namespace {

// Far more than a program; a damaged header may claim anything.
constexpr unsigned long long kLargestProgram = 1ULL << 30;

struct Bytes {
    void* data = nullptr;
    size_t size = 0;
    Bytes() = default;
    Bytes(const Bytes&) = delete;
    Bytes& operator=(const Bytes&) = delete;
    ~Bytes() { std::free(data); }
};

bool ReadAll(int file, unsigned char* into, size_t length)
{
    while (length > 0) {
        const ssize_t n = ::read(file, into, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        into += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}

// The whole file at once, which the kernel fetches in large requests, and
// the length of what it unpacks to.
const char* ReadFrame(const char* path, Bytes& frame, unsigned long long& length, bool& damaged)
{
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    // Its size by seeking: fstat is a symbol only of glibc 2.33 and later.
    const off_t end = file < 0 ? -1 : ::lseek(file, 0, SEEK_END);
    bool read = end >= 0 && ::lseek(file, 0, SEEK_SET) == 0;
    if (read) {
        ::posix_fadvise(file, 0, 0, POSIX_FADV_SEQUENTIAL);
        frame.size = static_cast<size_t>(end);
        frame.data = std::malloc(frame.size ? frame.size : 1);
        read = frame.data && ReadAll(file, static_cast<unsigned char*>(frame.data), frame.size);
    }
    if (file >= 0) ::close(file);
    if (!read) return frame.size && !frame.data ? "not enough memory" : "it cannot be read";
    damaged = true;
    const size_t size = ZSTD_findFrameCompressedSize(frame.data, frame.size);
    if (ZSTD_isError(size))
        return ZSTD_getErrorCode(size) == ZSTD_error_srcSize_wrong ? "it is cut short" : "it is damaged";
    // One frame, its length and its checksum told: a program unpacked
    // against the wrong one, or changed, is refused whole.
    ZSTD_frameHeader header{};
    if (size != frame.size || ZSTD_getFrameHeader(&header, frame.data, frame.size) != 0
        || header.frameContentSize == ZSTD_CONTENTSIZE_UNKNOWN || header.frameContentSize == 0
        || header.frameContentSize > kLargestProgram || !header.checksumFlag)
        return "it is damaged";
    length = header.frameContentSize;
    damaged = false;
    return nullptr;
}

// One call, into memory of the unpacked length: no window, no copy.
bool Decompress(const Bytes& frame, void* into, unsigned long long length, const Bytes* reference)
{
    ZSTD_DCtx* context = ZSTD_createDCtx();
    if (!context) return false;
    size_t written = 0;
    if (reference) written = ZSTD_DCtx_refPrefix(context, reference->data, reference->size);
    if (!ZSTD_isError(written)) written = ZSTD_decompressDCtx(context, into, length, frame.data, frame.size);
    ZSTD_freeDCtx(context);
    return !ZSTD_isError(written) && written == length;
}

}  // namespace

const char* UnpackProgram(const char* path, const char* reference, const char* name, UnpackedProgram& unpacked)
{
    Bytes against;
    if (reference) {
        Bytes frame;
        unsigned long long length = 0;
        unpacked.failed = reference;
        if (const char* why = ReadFrame(reference, frame, length, unpacked.damaged)) return why;
        against.data = std::malloc(length);
        if (!against.data) return "not enough memory";
        against.size = length;
        if (!Decompress(frame, against.data, length, nullptr)) {
            unpacked.damaged = true;
            return "it is damaged";
        }
    }
    unpacked.failed = path;
    Bytes frame;
    unsigned long long length = 0;
    if (const char* why = ReadFrame(path, frame, length, unpacked.damaged)) return why;

    // Open across exec: the loader opens it again by its /proc name. Where
    // the kernel makes memory files unexecutable by default (vm.memfd_noexec),
    // this one is asked for executable; older kernels know no such flag.
    constexpr unsigned kExecutable = 0x10U;  // MFD_EXEC, Linux 6.3
    int memory = static_cast<int>(::syscall(SYS_memfd_create, name, kExecutable));
    if (memory < 0 && errno == EINVAL) memory = static_cast<int>(::syscall(SYS_memfd_create, name, 0U));
    if (memory < 0) return "a memory file cannot be made";
    void* into = ::ftruncate(memory, static_cast<off_t>(length)) == 0
        ? ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED, memory, 0)
        : MAP_FAILED;
    if (into == MAP_FAILED) {
        ::close(memory);
        return "not enough memory";
    }
    const bool whole = Decompress(frame, into, length, reference ? &against : nullptr);
    ::munmap(into, length);
    if (!whole) {
        ::close(memory);
        unpacked.damaged = true;
        return "it is damaged";
    }
    unpacked.file = memory;
    return nullptr;
}

}  // namespace launcher
