/*
 * Opens a file, reads a bounded amount of it, decodes that to UTF-8 and measures it against the
 * text box's capacity. ReadInformationText starts from CannotOpen and returns early on each
 * failure, so the outcome changes only once the bytes are in hand.
 */
#include "setupfiles/InformationText.h"

#include "setupfiles/TextEncoding.h"

#include <algorithm>
#include <optional>

namespace setupfiles {
namespace {

std::optional<std::string> ReadBytes(const RegularFile& file)
{
    // One byte past this proves the text too long: even after a three-byte mark, 3 *
    // kTextBoxCapacity + 1 bytes remain, more than three for each code unit.
    constexpr size_t kMostBytesRead = 3 * kTextBoxCapacity + 3;
    std::string bytes;
    bytes.reserve(std::min(static_cast<size_t>(file.Identity().size), kMostBytesRead + 1));
    const bool read = file.Read([&](std::string_view chunk) {
        bytes.append(chunk.substr(0, kMostBytesRead + 1 - bytes.size()));
        const TextEncoding encoding = EncodingMarked(bytes);
        // In UTF-16 a zero byte is half of many a character; elsewhere it is NUL.
        const bool wide = encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
        if (!wide && chunk.find('\0') != std::string_view::npos) return false;
        return bytes.size() <= kMostBytesRead;
    });
    if (!read) return std::nullopt;
    return bytes;
}

}  // namespace

std::string CannotOpenMessage(std::string_view fileName) { return "Cannot open file " + std::string(fileName); }

// Compares by code: '!' (33) sorts before '.' (46) and gets no stop, '?' (63) does.
std::string ErrorBoxText(std::string_view message)
{
    // A byte of a character beyond ASCII sorts after '.' as the character does.
    const bool stop = !message.empty() && static_cast<unsigned char>(message.back()) > '.';
    return std::string(message) + (stop ? "." : "");
}

InformationText ReadInformationText(const std::string& path, const OpenedFileStep& opened)
{
    InformationText result;
    const std::optional<RegularFile> file = RegularFile::Open(path);
    if (!file || (opened && !opened(*file))) return result;
    std::optional<std::string> bytes = ReadBytes(*file);
    if (!bytes) return result;
    // Stored before the weighing, so an over-capacity result has its bytes but no text.
    result.bytes = std::move(*bytes);
    std::string text = DecodeTextFile(result.bytes, UserWindowsCodePage());
    if (Utf16Length(text) > kTextBoxCapacity) {
        result.outcome = InformationText::OverCapacity;
        return result;
    }
    result.outcome = InformationText::Shown;
    result.text = std::move(text);
    return result;
}

}  // namespace setupfiles
