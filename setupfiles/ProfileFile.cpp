#include "ProfileFile.h"

#include "RegularFile.h"

#include <sys/stat.h>

namespace setupfiles {

struct ProfileFile::Snapshot {
    FileIdentity identity;
    ParsedProfile profile;
};

ProfileFile::ProfileFile(std::string fileName) : fileName_(std::move(fileName)) {}

ProfileFile::~ProfileFile() = default;

const ParsedProfile* ProfileFile::Current() const
{
    struct stat st {};
    if (::stat(fileName_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        snapshot_.reset();
        return nullptr;
    }
    if (snapshot_ && snapshot_->identity == FileIdentity::Of(st)) return &snapshot_->profile;

    snapshot_.reset();
    auto contents = ReadRegularFile(fileName_);
    if (!contents) return nullptr;
    snapshot_ = std::make_unique<Snapshot>(Snapshot{
        contents->identity, ParsedProfile::Parse(DecodeProfileText(std::move(contents->bytes)))});
    return &snapshot_->profile;
}

namespace {
// The service ignores spaces, and only spaces, around the names it is asked for.
std::string_view TrimSpaces(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
}  // namespace

std::string ProfileFile::ReadProfileString(std::string_view section, std::string_view key,
                                           std::string_view defaultValue) const
{
    const ParsedProfile* profile = Current();
    const auto value = profile ? profile->Find(TrimSpaces(section), TrimSpaces(key)) : std::nullopt;
    return std::string(value.value_or(defaultValue).substr(0, kMaxValueLength));
}

}  // namespace setupfiles
