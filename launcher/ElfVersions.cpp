#include "launcher/ElfVersions.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <elf.h>

namespace launcher {

namespace {

// The file closes itself; no C++ runtime is needed for it.
class File {
public:
    explicit File(const char* path) : fd_(::open(path, O_RDONLY | O_CLOEXEC)) {}
    ~File()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool Read(void* into, size_t size, unsigned long long offset) const
    {
        return fd_ >= 0 && offset < (1ULL << 40)
            && ::pread(fd_, into, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
    }

private:
    int fd_;
};

constexpr int kMaxSegments = 64;
constexpr int kMaxDynamic = 512;
constexpr int kMaxDefinitions = 256;

struct Image {
    Elf64_Phdr loads[kMaxSegments];
    int loadCount = 0;

    // The file offset of a virtual address the loader would map from the file.
    bool Offset(unsigned long long address, unsigned long long& offset) const
    {
        for (int i = 0; i < loadCount; ++i) {
            const Elf64_Phdr& load = loads[i];
            if (address >= load.p_vaddr && address - load.p_vaddr < load.p_filesz) {
                offset = load.p_offset + (address - load.p_vaddr);
                return true;
            }
        }
        return false;
    }
};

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
    const File file(path);
    Elf64_Ehdr header;
    if (!file.Read(&header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_phentsize != sizeof(Elf64_Phdr)
        || header.e_phnum > kMaxSegments)
        return {};

    Image image;
    Elf64_Phdr dynamic{};
    bool hasDynamic = false;
    for (int i = 0; i < header.e_phnum; ++i) {
        Elf64_Phdr segment;
        if (!file.Read(&segment, sizeof segment, header.e_phoff + i * sizeof segment)) return {};
        if (segment.p_type == PT_LOAD) image.loads[image.loadCount++] = segment;
        if (segment.p_type == PT_DYNAMIC) {
            dynamic = segment;
            hasDynamic = true;
        }
    }
    if (!hasDynamic) return {};

    unsigned long long strings = 0, stringsSize = 0, definitions = 0, definitionCount = 0;
    for (int i = 0; i < kMaxDynamic && static_cast<unsigned long long>(i + 1) * sizeof(Elf64_Dyn) <= dynamic.p_filesz;
         ++i) {
        Elf64_Dyn entry;
        if (!file.Read(&entry, sizeof entry, dynamic.p_offset + i * sizeof entry)) return {};
        if (entry.d_tag == DT_NULL) break;
        if (entry.d_tag == DT_STRTAB) strings = entry.d_un.d_ptr;
        if (entry.d_tag == DT_STRSZ) stringsSize = entry.d_un.d_val;
        if (entry.d_tag == DT_VERDEF) definitions = entry.d_un.d_ptr;
        if (entry.d_tag == DT_VERDEFNUM) definitionCount = entry.d_un.d_val;
    }
    unsigned long long stringsAt = 0, definitionAt = 0;
    if (!definitions || !image.Offset(strings, stringsAt) || !image.Offset(definitions, definitionAt)) return {};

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
