/*
 * Reads an opened regular file in chunks or whole, never past the size noted at open;
 * ReadRegularFile is Read with a consumer that gathers every chunk.
 */
#include "setupfiles/RegularFile.h"

#include <algorithm>
#include <vector>

namespace setupfiles {

bool RegularFile::Read(const std::function<bool(std::string_view chunk)>& consume) const
{
    // At most 1 MiB; for an empty file the buffer is empty too and the loop never runs.
    std::vector<char> chunk(std::min<size_t>(static_cast<size_t>(identity_.size), size_t{1} << 20));
    size_t left = static_cast<size_t>(identity_.size);
    while (left > 0) {
        const long long n = ReadSome(chunk.data(), std::min(left, chunk.size()));
        if (n < 0) return false;
        if (n == 0) break;  // truncated meanwhile
        left -= static_cast<size_t>(n);
        if (!consume(std::string_view(chunk.data(), static_cast<size_t>(n)))) break;
    }
    return true;
}

// A file cut short after the open still succeeds, so bytes can be shorter than identity.size.
std::optional<FileContents> ReadRegularFile(const std::string& path)
{
    const std::optional<RegularFile> file = RegularFile::Open(path);
    if (!file) return std::nullopt;
    FileContents contents{file->Identity(), {}};
    contents.bytes.reserve(static_cast<size_t>(file->Identity().size));
    const bool read = file->Read([&](std::string_view chunk) {
        contents.bytes.append(chunk);
        return true;
    });
    if (!read) return std::nullopt;
    return contents;
}

}  // namespace setupfiles
