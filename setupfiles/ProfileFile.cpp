#include "setupfiles/ProfileFile.h"

namespace setupfiles {

struct ProfileFile::Snapshot {
    FileIdentity identity;
    ParsedProfile profile;
};

ProfileFile::ProfileFile(std::string fileName) : fileName_(std::move(fileName)) {}

ProfileFile::~ProfileFile() = default;

std::optional<FileIdentity> ProfileFile::Identity() const { return FileIdentity::OfPath(fileName_); }

const ProfileFile::Snapshot* ProfileFile::Current() const
{
    const std::optional<FileIdentity> now = Identity();
    if (snapshot_ && now == snapshot_->identity) return snapshot_.get();

    snapshot_.reset();
    if (!now) return nullptr;
    auto contents = ReadRegularFile(fileName_);
    if (!contents) return nullptr;
    snapshot_ = std::make_unique<Snapshot>(
        Snapshot{contents->identity, ParsedProfile::Parse(DecodeProfileText(std::move(contents->bytes)))});
    return snapshot_.get();
}

namespace {

// Beyond this many changes during one run, a file that keeps changing is
// looked up one lookup at a time, so the run always ends.
constexpr int kConsistentAttempts = 4;

}  // namespace

std::string ProfileFile::ReadProfileString(std::string_view section, std::string_view key,
                                           std::string_view defaultValue) const
{
    const Snapshot* snapshot = Current();
    return ParsedProfile::Lookup(snapshot ? &snapshot->profile : nullptr, section, key, defaultValue);
}

std::string ProfileFile::View::ReadProfileString(std::string_view section, std::string_view key,
                                                 std::string_view defaultValue) const
{
    if (file_) return file_->ReadProfileString(section, key, defaultValue);
    return ParsedProfile::Lookup(version_, section, key, defaultValue);
}

void ProfileFile::ReadConsistently(const std::function<void(const View&)>& reads) const
{
    for (int attempt = 0; attempt < kConsistentAttempts; ++attempt) {
        const Snapshot* snapshot = Current();
        const std::optional<FileIdentity> version = snapshot ? snapshot->identity : Identity();
        reads(View(snapshot ? &snapshot->profile : nullptr));
        // Unchanged from before the version was read until now: it was the
        // file throughout the run.
        if (Identity() == version) return;
    }
    reads(View(this));
}

}  // namespace setupfiles
