#include "setupcheck/InstallLog.h"

#include "setupfiles/InstallSequence.h"

namespace setupcheck {

std::vector<std::string> InstallLog(const std::string& scriptPath, bool station)
{
    std::vector<std::string> log;
    setupfiles::InstallSequence(scriptPath, station, [&](std::string_view line) { log.emplace_back(line); }).Run();
    return log;
}

}  // namespace setupcheck
