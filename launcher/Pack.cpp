/*
 * Unpacks a pack of xz streams into memory files and describes them to the caller by descriptor
 * number. UnpackLibraries opens the pack and hands it to Unpack, which decodes the first stream as
 * a text index, lets Parse fill packIndex from it, works out where each part lies and creates one
 * memory file per member. After that the parts are decoded, all but the first in forked processes
 * that write through the inherited descriptors. Describe runs last, once the contents are
 * complete. Failures travel up as phrases, with nullptr for success.
 */
#include "launcher/Pack.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <lzma.h>

namespace launcher {

namespace {

constexpr int kMostMembers = 64;
constexpr int kMostParts = 8;
constexpr size_t kLongestIndex = 8192;
// The parts are made with a 32 MiB dictionary; room for a larger one, and
// no more, should a damaged header ask for more.
constexpr uint64_t kDecoderMemory = 128ULL << 20;

struct Member {
    char group[16];
    char name[128];
    unsigned long long size;
    int file;
};

struct Part {
    unsigned long long offset;  // in the pack
    unsigned long long bytes;
    // Parts take members in index order, so this is the sum of the counts before it: counts 3 and
    // 2 give 0 and 3.
    int first;  // member
    int count;
};

struct Index {
    Member members[kMostMembers];
    int count = 0;
    Part parts[kMostParts];
    int partCount = 0;
};

// Parse adds to the counts it finds here, so both must still be zero when it starts.
Index packIndex;

// Reads from the medium come in large pieces, which the kernel fetches as
// few, large requests.
unsigned char input[1 << 20];
// Decodes within one process follow one another, and a forked child has its own copy of both
// buffers, so no two decodes meet in them.
unsigned char output[1 << 20];

// Why a part could not be unpacked, as a child process's exit status tells it.
constexpr const char* kReasons[]
    = {nullptr, "it is damaged", "not enough memory", "a memory file cannot be written", "it cannot be read"};
// These values index kReasons and serve as exit statuses, so the order must match there, kDone
// must be 0 and kRead must stay last.
enum Reason { kDone, kDamaged, kMemory, kWrite, kRead };

// Moves at past the digits so that the caller can test the separator next. The check of the first
// character keeps out the signs and leading blanks that strtoull would accept.
bool ParseNumber(const char*& at, unsigned long long& number)
{
    char* end = nullptr;
    if (*at < '0' || *at > '9') return false;
    number = std::strtoull(at, &end, 10);
    at = end;
    return true;
}

const char* Parse(char* text, Index& index)
{
    if (std::strncmp(text, "SETUP-PACK 2\n", 13) != 0) return "it is not a pack of this wizard's";
    char* line = text + 13;
    int member = 0;
    // An empty line ends the index. Each newline becomes a terminator, so the string functions
    // below see one line at a time.
    for (char* end; *line != '\n'; line = end + 1) {
        end = std::strchr(line, '\n');
        if (!end) return "its index is damaged";
        *end = '\0';
        const char* at = line;
        if (std::strncmp(line, "part ", 5) == 0) {
            unsigned long long bytes = 0, count = 0;
            at += 5;
            // Part lines must all come before the first member line. Capping count before the cast
            // keeps the running sum of members small.
            if (index.partCount == kMostParts || index.count > 0 || !ParseNumber(at, bytes) || *at++ != ' '
                || !ParseNumber(at, count) || *at != '\0' || count == 0 || count > kMostMembers)
                return "its index is damaged";
            index.parts[index.partCount++] = {0, bytes, member, static_cast<int>(count)};
            member += static_cast<int>(count);
            continue;
        }
        if (index.count == kMostMembers) return "its index is damaged";
        Member& entry = index.members[index.count++];
        const char* size = std::strchr(line, ' ');
        if (!size || size == line || size - line >= static_cast<long>(sizeof entry.group))
            return "its index is damaged";
        std::memcpy(entry.group, line, static_cast<size_t>(size - line));
        entry.group[size - line] = '\0';
        at = size + 1;
        // A size of zero is refused because UnpackPart moves on only while data arrives: an empty
        // last member would never count as finished.
        if (!ParseNumber(at, entry.size) || entry.size == 0 || *at != ' ' || at[1] == '\0'
            || std::strlen(at + 1) >= sizeof entry.name || std::strchr(at + 1, '/'))
            return "its index is damaged";
        std::strcpy(entry.name, at + 1);
        entry.file = -1;
    }
    // The parts must share out the members exactly, which keeps their ranges inside the filled
    // entries. As no part is empty, success also means that there is a first member.
    if (index.partCount == 0 || member != index.count) return "its index is damaged";
    return nullptr;
}

// Repeats after short writes and interruptions; a write of zero bytes counts as failure, or the
// loop could spin.
bool WriteAll(int file, const unsigned char* bytes, size_t length, unsigned long long at)
{
    while (length > 0) {
        const ssize_t n = ::pwrite(file, bytes, length, static_cast<off_t>(at));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        at += static_cast<unsigned long long>(n);
        length -= static_cast<size_t>(n);
    }
    return true;
}

// One xz stream from offset, no more than bytes long, into sink; its exact
// length comes back in bytes.
template <typename Sink> Reason Decode(int pack, unsigned long long offset, unsigned long long& bytes, Sink sink)
{
    lzma_stream stream = LZMA_STREAM_INIT;
    // Without flags the decoder stops at the end of one stream, so the index can be decoded before
    // its length is known.
    if (::lzma_stream_decoder(&stream, kDecoderMemory, 0) != LZMA_OK) return kMemory;
    Reason reason = kDone;
    unsigned long long read = 0;
    for (bool ended = false; !ended && reason == kDone;) {
        if (stream.avail_in == 0 && read < bytes) {
            const size_t want = bytes - read < sizeof input ? static_cast<size_t>(bytes - read) : sizeof input;
            // Reading at an explicit position leaves the file offset alone, which the forked
            // processes share.
            const ssize_t n = ::pread(pack, input, want, static_cast<off_t>(offset + read));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                reason = kRead;
                break;
            }
            read += static_cast<unsigned long long>(n);
            stream.next_in = input;
            stream.avail_in = static_cast<size_t>(n);
        }
        stream.next_out = output;
        stream.avail_out = sizeof output;
        // With no input left, a truncated stream makes no progress, and liblzma then reports an
        // error instead of letting the loop run on.
        const lzma_ret result = ::lzma_code(&stream, stream.avail_in == 0 ? LZMA_FINISH : LZMA_RUN);
        // A header that asks for more than kDecoderMemory gives LZMA_MEMLIMIT_ERROR and so counts
        // as damage; kMemory here means a failed allocation.
        if (result == LZMA_STREAM_END)
            ended = true;
        else if (result != LZMA_OK)
            reason = result == LZMA_MEM_ERROR ? kMemory : kDamaged;
        if (reason == kDone) reason = sink(output, sizeof output - stream.avail_out);
    }
    // Counts what the decoder consumed, not what was fetched. For the index this is where the
    // first part begins.
    bytes = stream.total_in;
    ::lzma_end(&stream);
    return reason;
}

// Cuts the decoded bytes into members by their sizes. With sizes 10 and 6, a first piece of 12
// bytes puts 10 into the first file and 2 at the start of the second.
Reason UnpackPart(int pack, const Part& part, Member* members)
{
    int current = part.first;
    const int end = part.first + part.count;
    unsigned long long written = 0;
    unsigned long long bytes = part.bytes;
    const Reason reason = Decode(pack, part.offset, bytes, [&](const unsigned char* data, size_t length) {
        while (length > 0) {
            if (current == end) return kDamaged;
            Member& member = members[current];
            const size_t piece = length < member.size - written ? length : static_cast<size_t>(member.size - written);
            if (!WriteAll(member.file, data, piece, written)) return kWrite;
            data += piece;
            length -= piece;
            written += piece;
            if (written == member.size) {
                ++current;
                written = 0;
            }
        }
        return kDone;
    });
    if (reason != kDone) return reason;
    // A stream that ends early leaves current before end, and one shorter than the index says
    // fails on its length.
    return current == end && bytes == part.bytes ? kDone : kDamaged;
}

bool Append(char* list, size_t room, const char* text)
{
    const size_t used = std::strlen(list);
    const size_t length = std::strlen(text);
    if (used + length + 1 > room) return false;
    std::memcpy(list + used, text, length + 1);
    return true;
}

const char* Describe(const Index& index, UnpackedLibraries& out)
{
    const char* group = "";
    for (int i = 0; i < index.count; ++i) {
        const Member& member = index.members[i];
        char number[32];
        if (std::strcmp(member.group, "start") == 0) {
            std::snprintf(number, sizeof number, "%s/proc/self/fd/%d", out.preload[0] ? ":" : "", member.file);
            if (!Append(out.preload, sizeof out.preload, number)) return "it holds too many libraries";
        }
        // Neighbours of one group share an entry: start with 5 and 6, then xcb with 9, gives
        // "start=5,6;xcb=9". A group that comes back later gets a second entry.
        const bool same = std::strcmp(group, member.group) == 0;
        group = member.group;
        if (!same
            && ((out.groups[0] && !Append(out.groups, sizeof out.groups, ";"))
                || !Append(out.groups, sizeof out.groups, group)))
            return "it holds too many libraries";
        std::snprintf(number, sizeof number, "%c%d", same ? ',' : '=', member.file);
        if (!Append(out.groups, sizeof out.groups, number)) return "it holds too many libraries";
    }
    return nullptr;
}

const char* Unpack(int pack, Index& index, UnpackedLibraries& out)
{
    // The index: a stream of its own at the start.
    char text[kLongestIndex + 1];
    size_t length = 0;
    unsigned long long indexBytes = sizeof input;
    const Reason read = Decode(pack, 0, indexBytes, [&](const unsigned char* data, size_t n) {
        // Compared by subtraction, so the sum cannot overflow; text has one byte more for the
        // terminator.
        if (n > kLongestIndex - length) return kDamaged;
        std::memcpy(text + length, data, n);
        length += n;
        return kDone;
    });
    if (read != kDone) return kReasons[read];
    text[length] = '\0';
    if (length < 2 || std::strcmp(text + length - 2, "\n\n") != 0) return "its index is damaged";
    if (const char* why = Parse(text, index)) return why;

    unsigned long long offset = indexBytes;
    // The parts follow the index without gaps. An index of 300 bytes and parts of 1000 and 500
    // give offsets 300 and 1300, and the file must be exactly 1800 bytes long.
    for (int i = 0; i < index.partCount; ++i) {
        index.parts[i].offset = offset;
        offset += index.parts[i].bytes;
    }
    // (lseek, not fstat: glibc before 2.33 has fstat only as __fxstat.)
    const off_t size = ::lseek(pack, 0, SEEK_END);
    if (size < 0) return std::strerror(errno);
    if (static_cast<unsigned long long>(size) != offset) return "it is cut short";

    for (int i = 0; i < index.count; ++i) {
        // Inherited by the loader, which maps it as it would the file.
        Member& member = index.members[i];
        // Flags of 0 leave the descriptor open across exec. The files must exist before the fork
        // below, so that the children hold the same descriptors.
        member.file = static_cast<int>(::syscall(SYS_memfd_create, member.name, 0U));
        if (member.file < 0)
            return errno == ENOSYS ? "this machine's kernel has no memory files" : std::strerror(errno);
    }
    // The parts side by side: the first here, each other in a process of its
    // own, writing into the same memory files.
    pid_t children[kMostParts] = {};
    for (int i = 1; i < index.partCount; ++i) {
        children[i] = ::fork();
        // _exit skips the exit handlers and buffered output copied from the parent; the reason
        // travels as the exit status.
        if (children[i] == 0) ::_exit(UnpackPart(pack, index.parts[i], index.members));
    }
    Reason reason = index.partCount > 0 ? UnpackPart(pack, index.parts[0], index.members) : kDone;
    // Every child is waited for even after a failure, so none is still writing on return. The
    // first failure in part order is the one reported.
    for (int i = 1; i < index.partCount; ++i) {
        Reason theirs = kDone;
        if (children[i] < 0) {
            theirs = UnpackPart(pack, index.parts[i], index.members);  // no process to spare: one after another
        } else {
            int status = 0;
            while (::waitpid(children[i], &status, 0) < 0 && errno == EINTR) {}
            theirs = WIFEXITED(status) && WEXITSTATUS(status) <= kRead ? static_cast<Reason>(WEXITSTATUS(status))
                                                                       : kMemory;
        }
        if (reason == kDone) reason = theirs;
    }
    if (reason != kDone) return kReasons[reason];

    // The loader and the program reach the memory files by these paths.
    char probe[32];
    std::snprintf(probe, sizeof probe, "/proc/self/fd/%d", index.members[0].file);
    if (::access(probe, R_OK) != 0) return "/proc, through which the libraries are loaded, is not mounted";
    return Describe(index, out);
}

}  // namespace

const char* UnpackLibraries(const char* path, UnpackedLibraries& out)
{
    const int pack = ::open(path, O_RDONLY | O_CLOEXEC);
    if (pack < 0) {
        out.damaged = errno == ENOENT;
        return std::strerror(errno);
    }
    // The whole pack asked for at once: the medium reads on while the first
    // pieces unpack.
    ::posix_fadvise(pack, 0, 0, POSIX_FADV_SEQUENTIAL);
    ::posix_fadvise(pack, 0, 0, POSIX_FADV_WILLNEED);
    const char* why = Unpack(pack, packIndex, out);
    // The wording carries meaning: phrases that begin with "it" or "its" set damaged, so rewording
    // one can change the flag.
    out.damaged = why && std::strncmp(why, "it", 2) == 0;
    ::close(pack);
    return why;
}

}  // namespace launcher
