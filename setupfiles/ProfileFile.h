#pragma once

// ProfileFile: a profile file by path, and ReadProfileString, each lookup
// seeing the file as it is at that moment.

#include "setupfiles/ProfileParser.h"
#include "setupfiles/RegularFile.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace setupfiles {

// A profile file named by path. Creating it touches nothing on disk; every
// lookup sees the file as it is at that moment and never fails: whatever
// cannot be read gives the default.
class ProfileFile {
public:
    // The longest value a lookup returns; a longer one is cut.
    static constexpr size_t kMaxValueLength = ParsedProfile::kMaxValueLength;

    explicit ProfileFile(std::string fileName);
    ~ProfileFile();

    const std::string& FileName() const { return fileName_; }

    std::string ReadProfileString(std::string_view section, std::string_view key, std::string_view defaultValue) const;

    // Lookups on one version of the file.
    class View {
    public:
        std::string ReadProfileString(std::string_view section, std::string_view key,
                                      std::string_view defaultValue) const;

    private:
        friend class ProfileFile;
        explicit View(const ParsedProfile* version) : version_(version) {}
        explicit View(const ProfileFile* file) : file_(file) {}
        const ParsedProfile* version_ = nullptr;
        const ProfileFile* file_ = nullptr;  // when set, each lookup looks for itself
    };

    // Runs many lookups at the cost of two checks of the file instead of one
    // per lookup. They are made on one version of the file, and the run
    // counts only once the file is found unchanged since that version was
    // read, so each lookup saw the file as it was at that moment. When the
    // file changed meanwhile, reads runs again; it must start afresh.
    void ReadConsistently(const std::function<void(const View&)>& reads) const;

private:
    struct Snapshot;
    const Snapshot* Current() const;
    // The regular file at the path now; nothing when there is none.
    std::optional<FileIdentity> Identity() const;

    std::string fileName_;
    // Lookups come in runs of thousands on one file; the parsed copy is
    // reused only while the file is provably the same one, unchanged.
    mutable std::unique_ptr<Snapshot> snapshot_;
};

}  // namespace setupfiles
