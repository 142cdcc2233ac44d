#include "launcher/Pack.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <lzma.h>

namespace launcher {

namespace {

constexpr int kMostMembers = 64;
constexpr size_t kLongestIndex = 8192;
// The pack is made with a 32 MiB dictionary; room for a larger one, and no
// more, should a damaged header ask for more.
constexpr uint64_t kDecoderMemory = 128ULL << 20;

struct Member {
    char group[16];
    char name[128];
    unsigned long long size;
    int file;
};

// Reads from the medium come in large pieces, which the kernel fetches as
// few, large requests.
unsigned char input[1 << 20];
unsigned char output[1 << 20];

const char* Parse(char* index, Member* members, int& count)
{
    char* line = index;
    char* end = std::strchr(line, '\n');
    if (!end || std::strncmp(line, "SETUP-PACK 1\n", 13) != 0) return "it is not a pack of this wizard's";
    count = 0;
    for (line = end + 1; *line != '\n'; line = end + 1) {
        end = std::strchr(line, '\n');
        if (!end || count == kMostMembers) return "its index is damaged";
        *end = '\0';
        Member& member = members[count++];
        char* size = std::strchr(line, ' ');
        char* name = size ? std::strchr(size + 1, ' ') : nullptr;
        if (!name || size - line >= static_cast<long>(sizeof member.group) || size == line
            || std::strlen(name + 1) >= sizeof member.name || name[1] == '\0' || std::strchr(name + 1, '/'))
            return "its index is damaged";
        std::memcpy(member.group, line, static_cast<size_t>(size - line));
        member.group[size - line] = '\0';
        char* digits_end = nullptr;
        member.size = std::strtoull(size + 1, &digits_end, 10);
        if (digits_end != name || member.size == 0) return "its index is damaged";
        std::strcpy(member.name, name + 1);
        member.file = -1;
    }
    return nullptr;
}

bool WriteAll(int file, const unsigned char* bytes, size_t length)
{
    while (length > 0) {
        const ssize_t n = ::write(file, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}

bool Append(char* list, size_t room, const char* text)
{
    const size_t used = std::strlen(list);
    const size_t length = std::strlen(text);
    if (used + length + 1 > room) return false;
    std::memcpy(list + used, text, length + 1);
    return true;
}

const char* Describe(const Member* members, int count, UnpackedLibraries& out)
{
    const char* group = "";
    for (int i = 0; i < count; ++i) {
        char number[32];
        if (members[i].file < 0) return "a library of its index is missing from it";
        if (std::strcmp(members[i].group, "start") == 0) {
            std::snprintf(number, sizeof number, "%s/proc/self/fd/%d", out.preload[0] ? ":" : "", members[i].file);
            if (!Append(out.preload, sizeof out.preload, number)) return "it holds too many libraries";
        }
        const bool same = std::strcmp(group, members[i].group) == 0;
        group = members[i].group;
        if (!same
            && ((out.groups[0] && !Append(out.groups, sizeof out.groups, ";"))
                || !Append(out.groups, sizeof out.groups, group)))
            return "it holds too many libraries";
        std::snprintf(number, sizeof number, "%c%d", same ? ',' : '=', members[i].file);
        if (!Append(out.groups, sizeof out.groups, number)) return "it holds too many libraries";
    }
    return nullptr;
}

const char* Unpack(int pack, lzma_stream& stream, UnpackedLibraries& out)
{
    Member members[kMostMembers];
    int count = 0;
    char index[kLongestIndex + 1];
    size_t indexLength = 0;
    bool indexed = false;
    int current = 0;
    unsigned long long left = 0;
    bool ended = false;
    while (!ended) {
        if (stream.avail_in == 0) {
            const ssize_t n = ::read(pack, input, sizeof input);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return std::strerror(errno);
            stream.next_in = input;
            stream.avail_in = static_cast<size_t>(n);
        }
        stream.next_out = output;
        stream.avail_out = sizeof output;
        const lzma_ret result = ::lzma_code(&stream, stream.avail_in == 0 ? LZMA_FINISH : LZMA_RUN);
        if (result == LZMA_MEM_ERROR) return "not enough memory";
        if (result == LZMA_STREAM_END)
            ended = true;
        else if (result != LZMA_OK)
            return "it is damaged";
        const unsigned char* bytes = output;
        size_t length = sizeof output - stream.avail_out;
        if (!indexed) {
            const size_t taken = length < kLongestIndex - indexLength ? length : kLongestIndex - indexLength;
            std::memcpy(index + indexLength, bytes, taken);
            index[indexLength + taken] = '\0';
            const char* close = std::strstr(index, "\n\n");
            if (!close) {
                if (indexLength + taken == kLongestIndex) return "its index is damaged";
                indexLength += taken;
                continue;
            }
            const size_t used = static_cast<size_t>(close + 2 - index) - indexLength;
            bytes += used;
            length -= used;
            if (const char* why = Parse(index, members, count)) return why;
            indexed = true;
            current = -1;
            left = 0;
        }
        while (length > 0) {
            if (left == 0) {
                if (++current == count) return "it is damaged";
                // Inherited by the loader, which maps it as it would the file.
                Member& member = members[current];
                member.file = static_cast<int>(::syscall(SYS_memfd_create, member.name, 0U));
                if (member.file < 0)
                    return errno == ENOSYS ? "this machine's kernel has no memory files" : std::strerror(errno);
                left = member.size;
            }
            const size_t piece = length < left ? length : static_cast<size_t>(left);
            if (!WriteAll(members[current].file, bytes, piece)) return std::strerror(errno);
            bytes += piece;
            length -= piece;
            left -= piece;
        }
    }
    if (!indexed || count == 0 || left != 0 || current + 1 != count) return "it is cut short";
    // The loader and the program reach the memory files by these paths.
    char probe[32];
    std::snprintf(probe, sizeof probe, "/proc/self/fd/%d", members[0].file);
    if (::access(probe, R_OK) != 0) return "/proc, through which the libraries are loaded, is not mounted";
    return Describe(members, count, out);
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
    lzma_stream stream = LZMA_STREAM_INIT;
    const char* why = nullptr;
    if (::lzma_stream_decoder(&stream, kDecoderMemory, 0) != LZMA_OK)
        why = "not enough memory";
    else
        why = Unpack(pack, stream, out);
    out.damaged = why && std::strncmp(why, "it", 2) == 0;
    ::lzma_end(&stream);
    ::close(pack);
    return why;
}

}  // namespace launcher
