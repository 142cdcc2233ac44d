#include "setupfiles/LanguageSetting.h"

namespace setupfiles {
namespace {

std::string_view Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

std::string LanguageOfTag(std::string_view tag) { return Lower(tag.substr(0, tag.find_first_of("-_.@"))); }

LanguageSetting ParseLanguageSetting(std::string_view value)
{
    const std::string_view tag = Trimmed(value);
    if (tag.empty()) return {};
    if (Lower(tag) == "auto") return {LanguageSetting::Session, {}};
    std::string language = LanguageOfTag(tag);
    if (language == "en") return {};
    return {LanguageSetting::Tag, std::move(language)};
}

}  // namespace setupfiles
