/*
 * Turns a language setting into a kind and a catalogue name by string work alone.
 * ParseLanguageSetting trims the value, settles the empty and "auto" cases and passes the rest to
 * CatalogueOfTag, which has Parse split the tag and then picks a script for Chinese and Serbian.
 * No tag is checked against a list: an unknown language comes back as its own first subtag in
 * lower case.
 */
#include "setupfiles/LanguageSetting.h"

#include <vector>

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

bool Letters(std::string_view text)
{
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return !text.empty();
}

// A tag taken apart: BCP 47's language-Script-REGION, or a locale's
// language_REGION.charset@modifier.
struct Subtags {
    std::string language;
    std::string script;  // lower case: "hant"
    std::string region;  // lower case: "tw"
    std::string modifier;  // lower case: "latin"
};

Subtags Parse(std::string_view tag)
{
    Subtags parts;
    // The modifier goes first because it follows the character set: cutting sr_RS.UTF-8@latin at
    // the dot first would lose "latin".
    if (const size_t at = tag.find('@'); at != std::string_view::npos) {
        parts.modifier = Lower(tag.substr(at + 1));
        tag = tag.substr(0, at);
    }
    tag = tag.substr(0, tag.find('.'));  // a locale's character set
    std::vector<std::string_view> subtags;
    for (size_t start = 0;;) {
        const size_t end = tag.find_first_of("-_", start);
        // At least one piece is pushed, even for an empty tag, so front() below is valid.
        subtags.push_back(tag.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    parts.language = Lower(subtags.front());
    for (size_t i = 1; i < subtags.size(); ++i) {
        const std::string_view subtag = subtags[i];
        // A script counts only ahead of the region, as in zh-Hant-TW. Three characters need not be
        // letters, so es-419 has the region "419".
        if (subtag.size() == 4 && Letters(subtag) && parts.script.empty() && parts.region.empty())
            parts.script = Lower(subtag);
        else if ((subtag.size() == 2 && Letters(subtag)) || subtag.size() == 3)
            if (parts.region.empty()) parts.region = Lower(subtag);
    }
    return parts;
}

}  // namespace

std::string CatalogueOfTag(std::string_view tag)
{
    const Subtags parts = Parse(tag);
    // A written script outweighs the region: zh-Hans-TW gives zh_Hans, zh_TW gives zh_Hant, and a
    // bare zh gives zh_Hans.
    if (parts.language == "zh") {
        // Where no script is written, the places that write Traditional.
        const bool traditional = parts.script.empty()
            ? parts.region == "tw" || parts.region == "hk" || parts.region == "mo"
            : parts.script == "hant";
        return traditional ? "zh_Hant" : "zh_Hans";
    }
    if (parts.language == "sr") {
        const bool latin = parts.script.empty() ? parts.modifier == "latin" : parts.script == "latn";
        return latin ? "sr_Latn" : "sr_Cyrl";
    }
    return parts.language;
}

LanguageSetting ParseLanguageSetting(std::string_view value)
{
    const std::string_view tag = Trimmed(value);
    if (tag.empty()) return {};
    if (Lower(tag) == "auto") return {LanguageSetting::Session, {}};
    std::string catalogue = CatalogueOfTag(tag);
    // Compared after the reduction, so en-GB and en_US.UTF-8 count as English too.
    if (catalogue == "en") return {};
    return {LanguageSetting::Tag, std::move(catalogue)};
}

}  // namespace setupfiles
