#include "launcher/ElfVersions.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <elf.h>

namespace launcher {

namespace {

// The file closes itself; no C++ runtime is needed for it. Small reads come
// from two windows of the file, each read once: the version definitions lie
// together, and so do their names, and a machine's libstdc++ defines some
// fifty.
class File {
public:
    explicit File(const char* path) : fd_(::open(path, O_RDONLY | O_CLOEXEC)) {}
    ~File()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Up to size bytes at offset: how many were read (0 where none could be).
    size_t ReadSome(void* into, size_t size, unsigned long long offset)
    {
        if (fd_ < 0 || offset >= (1ULL << 40)) return 0;
        if (size > sizeof(Window::bytes)) return Pread(into, size, offset);
        Window* window = nullptr;
        for (Window& candidate : windows_)
            if (offset >= candidate.at && offset + size <= candidate.at + candidate.size) window = &candidate;
        if (!window) {  // the other window than the one read last
            window = &windows_[lastUsed_ == 0 ? 1 : 0];
            window->at = offset;
            window->size = Pread(window->bytes, sizeof window->bytes, offset);
        }
        lastUsed_ = window == &windows_[0] ? 0 : 1;
        const size_t have = offset - window->at < window->size ? window->size - (offset - window->at) : 0;
        const size_t n = size < have ? size : have;
        std::memcpy(into, window->bytes + (offset - window->at), n);
        return n;
    }

    bool Read(void* into, size_t size, unsigned long long offset) { return ReadSome(into, size, offset) == size; }

private:
    struct Window {
        char bytes[4096];
        unsigned long long at = 0;
        size_t size = 0;
    };

    size_t Pread(void* into, size_t size, unsigned long long offset) const
    {
        const ssize_t n = ::pread(fd_, into, size, static_cast<off_t>(offset));
        return n > 0 ? static_cast<size_t>(n) : 0;
    }

    int fd_;
    Window windows_[2];
    int lastUsed_ = 0;
};

constexpr int kMaxSegments = 64;
constexpr int kMaxDynamic = 512;
constexpr int kMaxDefinitions = 256;

// The file offset of a virtual address the loader would map from the file.
bool Offset(const Elf64_Phdr* segments, int count, unsigned long long address, unsigned long long& offset)
{
    for (int i = 0; i < count; ++i) {
        const Elf64_Phdr& load = segments[i];
        if (load.p_type == PT_LOAD && address >= load.p_vaddr && address - load.p_vaddr < load.p_filesz) {
            offset = load.p_offset + (address - load.p_vaddr);
            return true;
        }
    }
    return false;
}

// The version named NAME's number in FAMILY, or -1 where it is not of it.
int NumberIn(const char* name, const char* family)
{
    const size_t length = std::strlen(family);
    if (std::strncmp(name, family, length) != 0) return -1;
    const char* rest = name + length;
    if (*rest == '\0') return 0;
    // A real version's number has no leading zero.
    if (*rest != '.' || rest[1] == '\0' || (rest[1] == '0' && rest[2] != '\0')) return -1;
    int value = 0;
    for (++rest; *rest; ++rest) {
        if (*rest < '0' || *rest > '9' || value > 100000) return -1;
        value = value * 10 + (*rest - '0');
    }
    return value;
}

}  // namespace

Version HighestDefinedVersion(const char* path, const char* family)
{
    File file(path);
    Elf64_Ehdr header;
    if (!file.Read(&header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr)
        || header.e_phnum > kMaxSegments)
        return {};

    // The segment table and the dynamic section, each in one read.
    Elf64_Phdr segments[kMaxSegments];
    if (!file.Read(segments, header.e_phnum * sizeof(Elf64_Phdr), header.e_phoff)) return {};
    const Elf64_Phdr* dynamic = nullptr;
    for (int i = 0; i < header.e_phnum; ++i)
        if (segments[i].p_type == PT_DYNAMIC) dynamic = &segments[i];
    if (!dynamic) return {};
    Elf64_Dyn entries[kMaxDynamic];
    const size_t room = dynamic->p_filesz < sizeof entries ? dynamic->p_filesz : sizeof entries;
    const size_t entryCount = file.ReadSome(entries, room, dynamic->p_offset) / sizeof(Elf64_Dyn);

    unsigned long long strings = 0, stringsSize = 0, definitions = 0, definitionCount = 0;
    for (size_t i = 0; i < entryCount && entries[i].d_tag != DT_NULL; ++i) {
        const Elf64_Dyn& entry = entries[i];
        if (entry.d_tag == DT_STRTAB) strings = entry.d_un.d_ptr;
        if (entry.d_tag == DT_STRSZ) stringsSize = entry.d_un.d_val;
        if (entry.d_tag == DT_VERDEF) definitions = entry.d_un.d_ptr;
        if (entry.d_tag == DT_VERDEFNUM) definitionCount = entry.d_un.d_val;
    }
    unsigned long long stringsAt = 0, definitionAt = 0;
    if (!definitions || !Offset(segments, header.e_phnum, strings, stringsAt)
        || !Offset(segments, header.e_phnum, definitions, definitionAt))
        return {};

    Version highest;
    for (unsigned long long i = 0; i < definitionCount && i < kMaxDefinitions; ++i) {
        Elf64_Verdef definition;
        Elf64_Verdaux name;
        if (!file.Read(&definition, sizeof definition, definitionAt)
            || !file.Read(&name, sizeof name, definitionAt + definition.vd_aux) || name.vda_name >= stringsSize)
            return highest;
        char text[64] = {};
        const unsigned long long room = stringsSize - name.vda_name;
        if (!file.Read(text, room < sizeof text - 1 ? room : sizeof text - 1, stringsAt + name.vda_name))
            return highest;
        if (const int number = NumberIn(text, family); number > highest.minor) highest.minor = number;
        if (!definition.vd_next) break;
        definitionAt += definition.vd_next;
    }
    return highest;
}

}  // namespace launcher
