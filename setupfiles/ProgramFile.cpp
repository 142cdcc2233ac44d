#include "setupfiles/ProgramFile.h"

#include "setupfiles/RegularFile.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <dirent.h>
#include <functional>
#include <optional>

namespace setupfiles {
namespace {

// What an ELF file begins with; autorun.sh compares the same four bytes.
constexpr std::string_view kElfMagic = "\177ELF";

// The PE format's places: the DOS stub's pointer to the signature, the COFF
// header after it, and the optional header's fields read here.
constexpr off_t kPeOffsetAt = 0x3c;
constexpr size_t kCoffHeaderSize = 20;
constexpr size_t kSubsystemAt = 68;  // in the 32- and the 64-bit optional header alike
constexpr int kPe32Magic = 0x10b;
constexpr int kPe32PlusMagic = 0x20b;
// The data directories follow the optional header's fixed fields: 96 bytes
// of them in a 32-bit image, 112 in a 64-bit one, the last 4 their count.
constexpr size_t kPe32Fixed = 96;
constexpr size_t kPe32PlusFixed = 112;
constexpr size_t kCertificateDirectory = 4;  // whose address is an offset in the file
constexpr int kExecutableImage = 0x0002;
constexpr int kDll = 0x2000;

bool ReadAt(const RegularFile& file, off_t offset, void* buffer, size_t size)
{
    return ::pread(file.Descriptor(), buffer, size, offset) == ssize_t(size);
}

int Le16(const unsigned char* bytes) { return bytes[0] | bytes[1] << 8; }
uint32_t Le32(const unsigned char* bytes) { return uint32_t(Le16(bytes)) | uint32_t(Le16(bytes + 2)) << 16; }

bool IsElf(const std::string& path)
{
    // Regular files only, through links as autorun.sh's "test -f" follows them.
    const std::optional<RegularFile> file = RegularFile::Open(path);
    std::array<char, kElfMagic.size()> magic{};
    return file && ReadAt(*file, 0, magic.data(), magic.size())
        && std::string_view(magic.data(), magic.size()) == kElfMagic;
}

// The names of the folder's entries, hidden ones aside, that pass, in byte order.
std::vector<std::string> EntriesThat(const std::string& folder,
                                     const std::function<bool(const std::string& name, const std::string& path)>& pass)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return names;
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name[0] != '.' && pass(name, prefix + name)) names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// Windows starts a file by its name's extension, in any letter case.
bool NamedExe(std::string_view name)
{
    if (name.size() <= 4) return false;
    std::string extension(name.substr(name.size() - 4));
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension == ".exe";
}

}  // namespace

std::optional<int> ElfMachine(const std::string& path)
{
    // The header's first 20 bytes: the magic, class, data (byte order), ...,
    // then e_machine at 18, at that place in 32- and 64-bit files alike.
    const std::optional<RegularFile> file = RegularFile::Open(path);
    std::array<unsigned char, 20> header{};
    if (!file || !ReadAt(*file, 0, header.data(), header.size())
        || std::string_view(reinterpret_cast<const char*>(header.data()), kElfMagic.size()) != kElfMagic)
        return std::nullopt;
    const bool bigEndian = header[5] == 2;
    return bigEndian ? header[18] << 8 | header[19] : header[19] << 8 | header[18];
}

std::vector<std::string> ProgramsIn(const std::string& folder)
{
    return EntriesThat(folder, [](const std::string& name, const std::string& path) {
        return name != kCheckerFileName && IsElf(path);
    });
}

std::optional<PeHeader> ReadPeHeader(const std::string& path)
{
    const std::optional<RegularFile> file = RegularFile::Open(path);
    std::array<unsigned char, 4> bytes{};
    if (!file || !ReadAt(*file, 0, bytes.data(), 2) || bytes[0] != 'M' || bytes[1] != 'Z'
        || !ReadAt(*file, kPeOffsetAt, bytes.data(), bytes.size()))
        return std::nullopt;
    const off_t signatureAt = off_t(Le32(bytes.data()));
    std::array<unsigned char, 4 + kCoffHeaderSize> coff{};
    if (!ReadAt(*file, signatureAt, coff.data(), coff.size())
        || std::string_view(reinterpret_cast<const char*>(coff.data()), 4) != std::string_view("PE\0\0", 4))
        return std::nullopt;
    const unsigned char* header = coff.data() + 4;
    const size_t optionalSize = Le16(header + 16);
    const int characteristics = Le16(header + 18);
    // An image without an optional header as far as its subsystem is an
    // object file, which nothing starts. Read in one go as far as the
    // certificate table's directory, where the header and the file hold it.
    std::array<unsigned char, kPe32PlusFixed + 8 * (kCertificateDirectory + 1)> optional{};
    const ssize_t got = ::pread(file->Descriptor(), optional.data(), std::min(optionalSize, optional.size()),
                                signatureAt + off_t(coff.size()));
    const size_t length = got > 0 ? size_t(got) : 0;
    if (length < kSubsystemAt + 2) return std::nullopt;
    const int magic = Le16(optional.data());
    if (magic != kPe32Magic && magic != kPe32PlusMagic) return std::nullopt;
    PeHeader read{Le16(header), Le16(optional.data() + kSubsystemAt),
                  (characteristics & kExecutableImage) != 0 && (characteristics & kDll) == 0};
    const size_t fixed = magic == kPe32PlusMagic ? kPe32PlusFixed : kPe32Fixed;
    const unsigned char* directory = optional.data() + fixed + 8 * kCertificateDirectory;
    if (length >= fixed + 8 * (kCertificateDirectory + 1)
        && Le32(optional.data() + fixed - 4) > kCertificateDirectory) {
        read.certificatesAt = Le32(directory);
        read.certificatesSize = Le32(directory + 4);
    }
    return read;
}

std::optional<int> PeMachine(const std::string& path)
{
    const std::optional<PeHeader> header = ReadPeHeader(path);
    return header ? std::optional<int>(header->machine) : std::nullopt;
}

std::vector<std::string> WindowsProgramsIn(const std::string& folder)
{
    return EntriesThat(folder, [](const std::string& name, const std::string& path) {
        if (!NamedExe(name)) return false;
        const std::optional<PeHeader> header = ReadPeHeader(path);
        return header && header->program;
    });
}

}  // namespace setupfiles
