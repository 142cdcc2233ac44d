#pragma once

// Errors: the toolkit's exceptions. Their messages are in UTF-8 and in the
// program's language; in English they are setupfiles/InformationText's,
// which setupcheck quotes.

#include <stdexcept>
#include <string>

namespace toolkit {

// The toolkit's own errors; their messages are what the error box shows.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FileOpenError : public Error {
public:
    explicit FileOpenError(const std::string& fileName);
};

class TextCapacityError : public Error {
public:
    TextCapacityError();
};

}  // namespace toolkit
