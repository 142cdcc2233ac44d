#pragma once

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
    explicit FileOpenError(const std::string& fileName) : Error("Cannot open file " + fileName) {}
};

class TextCapacityError : public Error {
public:
    TextCapacityError() : Error("Text exceeds memo capacity") {}
};

}  // namespace toolkit
