#pragma once

// The install sequence of the progress page, as its log: the script's
// header, "Copying files...", for the station software two lines for each
// entry of the script, then "Updating Registry..." and "Updating Start
// Menu...". The sequence changes nothing on the machine: each phase is only
// its lines. The page shows them; setupcheck prints them.

#include "setupfiles/InstallScript.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace setupfiles {

inline constexpr std::string_view kScriptFileName = "install.dat";

// The log's own words, in UTF-8: the wizard's English unless its language
// says otherwise.
struct LogPhrases {
    std::string scriptHeader = "Install script: ";  // before the script's path
    std::string copyingFiles = "Copying files...";
    std::string updatingRegistry = "Updating Registry...";
    std::string updatingStartMenu = "Updating Start Menu...";
};

class InstallSequence {
public:
    // Each line as the screen shows it (UTF-8, decoded as data-file text is);
    // the view lasts until the call returns.
    using LineSink = std::function<void(std::string_view line)>;

    // scriptPath: the full path the header shows. walkScript: the station
    // software was chosen.
    InstallSequence(std::string scriptPath, bool walkScript, LineSink sink, LogPhrases phrases = {});

    // The phases, in this order.
    void CopyFiles();
    void UpdateRegistry();
    void UpdateStartMenu();
    // All three.
    void Run();

    // Where and why the walk stopped; nothing when the script was not walked.
    const std::optional<WalkStop>& Stop() const { return stop_; }

private:
    // A line of the phrase (UTF-8) and the data text (decoded) after it.
    void Emit(std::string_view phrase, std::string_view data = {});

    std::string scriptPath_;
    bool walkScript_;
    LineSink sink_;
    LogPhrases phrases_;
    std::string codePage_;  // of data-file text that is not UTF-8
    std::string line_;  // the line being shown; keeps its room
    std::optional<WalkStop> stop_;
};

}  // namespace setupfiles
