/*
 * Runs the install sequence once and gathers the lines it reports into a vector, in the order they
 * come.
 */
#include "setupcheck/InstallLog.h"

namespace setupcheck {

std::vector<std::string> InstallLog(const std::string& scriptPath, bool station, const setupfiles::LogPhrases& phrases)
{
    std::vector<std::string> log;
    setupfiles::InstallSequence(
        scriptPath, station, [&](std::string_view line) { log.emplace_back(line); }, phrases)
        .Run();
    return log;
}

}  // namespace setupcheck
