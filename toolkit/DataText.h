#pragma once

// Data-file text on screen: the one decision of setupfiles/TextEncoding.h,
// as a QString.

#include "setupfiles/TextEncoding.h"

#include <QString>

#include <string_view>

namespace toolkit {

inline QString FromDataText(std::string_view bytes)
{
    return QString::fromStdString(setupfiles::DecodeDataText(bytes));
}

}  // namespace toolkit
