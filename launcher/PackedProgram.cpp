#include "launcher/PackedProgram.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
// The frames' headers, read to hold the program to its checksums: a static
// libzstd gives them.
#define ZSTD_STATIC_LINKING_ONLY
#include <zstd.h>
#include <zstd_errors.h>

namespace launcher {

namespace {

// Far more than a program; a damaged header may claim anything.
constexpr unsigned long long kLargestProgram = 1ULL << 30;
constexpr int kMostFrames = 16;

// A file as it is read: whole, in one pass, which the kernel fetches in a
// few large requests.
struct Contents {
    unsigned char* data = nullptr;
    size_t size = 0;
    Contents() = default;
    Contents(const Contents&) = delete;
    Contents& operator=(const Contents&) = delete;
    ~Contents() { std::free(data); }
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

// The file's frames: each a part of the program, one after another, so that
// they unpack side by side.
struct Frames {
    Contents file;
    int count = 0;
    size_t offset[kMostFrames] = {};  // in the file
    size_t size[kMostFrames] = {};
    unsigned long long length = 0;  // unpacked, in all
    unsigned long long at[kMostFrames] = {};  // where each frame's part starts
};

const char* Read(const char* path, Frames& frames, bool& damaged)
{
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    // Its size by seeking: fstat is a symbol only of glibc 2.33 and later.
    const off_t end = file < 0 ? -1 : ::lseek(file, 0, SEEK_END);
    if (end <= 0) {
        if (file >= 0) ::close(file);
        return end == 0 ? "it is cut short" : "it cannot be read";
    }
    bool read = ::lseek(file, 0, SEEK_SET) == 0;
    if (read) {
        ::posix_fadvise(file, 0, 0, POSIX_FADV_SEQUENTIAL);
        frames.file.size = static_cast<size_t>(end);
        frames.file.data = static_cast<unsigned char*>(std::malloc(frames.file.size));
        read = frames.file.data && ReadAll(file, frames.file.data, frames.file.size);
    }
    ::close(file);
    if (!read) return frames.file.data ? "it cannot be read" : "not enough memory";

    damaged = true;
    for (size_t offset = 0; offset < frames.file.size;) {
        if (frames.count == kMostFrames) return "it is damaged";
        const unsigned char* frame = frames.file.data + offset;
        const size_t left = frames.file.size - offset;
        const size_t size = ZSTD_findFrameCompressedSize(frame, left);
        if (ZSTD_isError(size))
            return ZSTD_getErrorCode(size) == ZSTD_error_srcSize_wrong ? "it is cut short" : "it is damaged";
        // Each frame's length and checksum told: a program unpacked against
        // the wrong one, or changed, is refused whole.
        ZSTD_frameHeader header{};
        if (ZSTD_getFrameHeader(&header, frame, left) != 0 || header.frameType != ZSTD_frame
            || header.frameContentSize == ZSTD_CONTENTSIZE_UNKNOWN || header.frameContentSize == 0
            || header.frameContentSize > kLargestProgram - frames.length || !header.checksumFlag)
            return "it is damaged";
        frames.offset[frames.count] = offset;
        frames.size[frames.count] = size;
        frames.at[frames.count] = frames.length;
        frames.length += header.frameContentSize;
        ++frames.count;
        offset += size;
    }
    damaged = false;
    return nullptr;
}

// One frame in one call, into its place: no window, no copy.
bool Unpack(const Frames& frames, int frame, unsigned char* into, const void* reference, size_t referenceSize)
{
    const unsigned long long end = frame + 1 < frames.count ? frames.at[frame + 1] : frames.length;
    ZSTD_DCtx* context = ZSTD_createDCtx();
    if (!context) return false;
    size_t written = 0;
    if (reference) written = ZSTD_DCtx_refPrefix(context, reference, referenceSize);
    if (!ZSTD_isError(written))
        written = ZSTD_decompressDCtx(context, into + frames.at[frame], end - frames.at[frame],
                                      frames.file.data + frames.offset[frame], frames.size[frame]);
    ZSTD_freeDCtx(context);
    return !ZSTD_isError(written) && written == end - frames.at[frame];
}

// Every frame into the memory at into: the last here, each other in a
// process of its own, on the machine's other processors; the memory is
// shared (a memory file's) or copied back by no one.
bool UnpackAll(const Frames& frames, unsigned char* into, const void* reference, size_t referenceSize)
{
    pid_t helpers[kMostFrames] = {};
    for (int frame = 0; frame + 1 < frames.count; ++frame) {
        helpers[frame] = ::fork();
        if (helpers[frame] == 0) ::_exit(Unpack(frames, frame, into, reference, referenceSize) ? 0 : 1);
        // No process to spare: this one unpacks it.
        if (helpers[frame] < 0 && !Unpack(frames, frame, into, reference, referenceSize)) return false;
    }
    bool whole = Unpack(frames, frames.count - 1, into, reference, referenceSize);
    for (int frame = 0; frame + 1 < frames.count; ++frame) {
        if (helpers[frame] <= 0) continue;
        int status = 0;
        while (::waitpid(helpers[frame], &status, 0) < 0 && errno == EINTR) {}
        whole = whole && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return whole;
}

// The program whole: an ELF file's section headers close it, so a file cut
// where a frame ends (each frame whole) is told by its last headers' end.
bool WholeProgram(const unsigned char* data, unsigned long long length)
{
    const auto number = [&](unsigned at, unsigned bytes) {
        unsigned long long value = 0;
        for (unsigned i = bytes; i-- > 0;) value = value << 8 | data[at + i];  // little-endian, as both processors
        return value;
    };
    constexpr unsigned char kMagic[] = {0x7f, 'E', 'L', 'F', 2 /* 64-bit */, 1 /* little-endian */};
    for (unsigned i = 0; i < sizeof kMagic; ++i)
        if (length < 64 || data[i] != kMagic[i]) return false;
    return number(0x28, 8) + number(0x3a, 2) * number(0x3c, 2) == length;
}

}  // namespace

const char* UnpackProgram(const char* path, const char* reference, const char* name, UnpackedProgram& unpacked)
{
    void* against = nullptr;
    size_t againstSize = 0;
    struct Release {
        void*& memory;
        size_t& size;
        ~Release()
        {
            if (memory) ::munmap(memory, size);
        }
    } release{against, againstSize};
    if (reference) {
        Frames frames;
        unpacked.failed = reference;
        if (const char* why = Read(reference, frames, unpacked.damaged)) return why;
        against = ::mmap(nullptr, frames.length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (against == MAP_FAILED) {
            against = nullptr;
            return "not enough memory";
        }
        againstSize = frames.length;
        if (!UnpackAll(frames, static_cast<unsigned char*>(against), nullptr, 0)
            || !WholeProgram(static_cast<unsigned char*>(against), againstSize)) {
            unpacked.damaged = true;
            return "it is damaged";
        }
    }
    unpacked.failed = path;
    Frames frames;
    if (const char* why = Read(path, frames, unpacked.damaged)) return why;

    // Open across exec: the loader opens it again by its /proc name. Where
    // the kernel makes memory files unexecutable by default (vm.memfd_noexec),
    // this one is asked for executable; older kernels know no such flag.
    constexpr unsigned kExecutable = 0x10U;  // MFD_EXEC, Linux 6.3
    int memory = static_cast<int>(::syscall(SYS_memfd_create, name, kExecutable));
    if (memory < 0 && errno == EINVAL) memory = static_cast<int>(::syscall(SYS_memfd_create, name, 0U));
    if (memory < 0) return "a memory file cannot be made";
    void* into = ::ftruncate(memory, static_cast<off_t>(frames.length)) == 0
        ? ::mmap(nullptr, frames.length, PROT_READ | PROT_WRITE, MAP_SHARED, memory, 0)
        : MAP_FAILED;
    if (into == MAP_FAILED) {
        ::close(memory);
        return "not enough memory";
    }
    const bool unpackedAll = UnpackAll(frames, static_cast<unsigned char*>(into), against, againstSize);
    const bool whole = unpackedAll && WholeProgram(static_cast<unsigned char*>(into), frames.length);
    ::munmap(into, frames.length);
    if (!whole) {
        ::close(memory);
        unpacked.damaged = true;
        return unpackedAll ? "it is cut short" : "it is damaged";
    }
    unpacked.file = memory;
    return nullptr;
}

}  // namespace launcher
