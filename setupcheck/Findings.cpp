/*
 * Turns findings into text: a line for one finding, a tally by severity for a list, and data-file
 * text decoded and put in quotes.
 */
#include "setupcheck/Findings.h"

#include "setupfiles/TextEncoding.h"

namespace setupcheck {

std::string Format(const Finding& finding)
{
    // Indexed by the value of Severity, so the names must stay in the enum's order.
    static constexpr const char* kSeverity[] = {"note", "warning", "error"};
    std::string out = finding.file + ":";
    if (finding.line > 0) out += std::to_string(finding.line) + ":";
    return out + " " + kSeverity[static_cast<int>(finding.severity)] + ": " + finding.message;
}

std::string CountFindings(const std::vector<Finding>& findings)
{
    size_t counts[3] = {};
    for (const Finding& finding : findings) ++counts[static_cast<int>(finding.severity)];
    static constexpr const char* kNames[] = {"note", "warning", "error"};
    std::string out;
    // Worst first, and a severity without findings is left out: one error and three notes give "1
    // error, 3 notes".
    for (int severity : {2, 1, 0}) {
        if (counts[severity] == 0) continue;
        if (!out.empty()) out += ", ";
        out += std::to_string(counts[severity]) + " " + kNames[severity] + (counts[severity] == 1 ? "" : "s");
    }
    return out.empty() ? "no findings" : out;
}

std::string Quoted(std::string_view dataText) { return "\"" + setupfiles::DecodeDataText(dataText) + "\""; }

}  // namespace setupcheck
