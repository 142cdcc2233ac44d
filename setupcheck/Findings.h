#pragma once

// What setupcheck reports, in the format compilers use, which editors and CI
// read: "file:line: severity: message".

#include <cstddef>
#include <string>
#include <vector>

namespace setupcheck {

enum class Severity { Note, Warning, Error };

struct Finding {
    std::string file;  // as the user named it: the folder, then the file's name
    size_t line = 0;  // 0: the file as a whole
    Severity severity = Severity::Note;
    std::string message;
};

std::string Format(const Finding& finding);

// "2 warnings, 1 note"; "no findings" when there are none.
std::string CountFindings(const std::vector<Finding>& findings);

}  // namespace setupcheck
