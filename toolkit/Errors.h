#pragma once

// Errors: the toolkit's exceptions. The messages of a text that cannot be
// shown are setupfiles/InformationText's, which setupcheck quotes too.

#include "setupfiles/InformationText.h"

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
    explicit FileOpenError(const std::string& fileName) : Error(setupfiles::CannotOpenMessage(fileName)) {}
};

class TextCapacityError : public Error {
public:
    TextCapacityError() : Error(std::string(setupfiles::kOverCapacityMessage)) {}
};

}  // namespace toolkit
