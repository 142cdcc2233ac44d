#pragma once

// What setupcheck reports, in the format compilers use, which editors and CI
// read: "file:line: severity: message".

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace setupcheck {

enum class Severity { Note, Warning, Error };

struct Finding {
    std::string file;  // as the user named it: the folder, then the file's name
    size_t line = 0;  // 0: the file as a whole
    Severity severity = Severity::Note;
    std::string message;
};

// The findings of one file, added to a report's list.
class FileFindings {
public:
    FileFindings(std::string file, std::vector<Finding>& all) : file_(std::move(file)), all_(all) {}
    const std::string& File() const { return file_; }
    void Add(size_t line, Severity severity, std::string message)
    {
        all_.push_back({file_, line, severity, std::move(message)});
    }

private:
    std::string file_;
    std::vector<Finding>& all_;
};

std::string Format(const Finding& finding);

// "2 warnings, 1 note"; "no findings" when there are none.
std::string CountFindings(const std::vector<Finding>& findings);

// Data-file text in quotes, as the wizard would show it.
std::string Quoted(std::string_view dataText);

}  // namespace setupcheck
