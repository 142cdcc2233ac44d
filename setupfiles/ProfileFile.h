#pragma once

#include "ProfileParser.h"

#include <memory>
#include <string>
#include <string_view>

namespace setupfiles {

// A profile file named by path. Creating it touches nothing on disk; every
// lookup sees the file as it is at that moment and never fails: whatever
// cannot be read gives the default.
class ProfileFile {
public:
    // The longest value a lookup returns; a longer one is cut.
    static constexpr size_t kMaxValueLength = 2047;

    explicit ProfileFile(std::string fileName);
    ~ProfileFile();

    const std::string& FileName() const { return fileName_; }

    std::string ReadProfileString(std::string_view section, std::string_view key,
                                  std::string_view defaultValue) const;

private:
    struct Snapshot;
    const ParsedProfile* Current() const;

    std::string fileName_;
    // Lookups come in runs of thousands on one file; the parsed copy is
    // reused only while the file is provably the same one, unchanged.
    mutable std::unique_ptr<Snapshot> snapshot_;
};

}  // namespace setupfiles
