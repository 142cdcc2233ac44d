#pragma once

// settings.dat's Language: which language the wizard speaks. Missing, empty
// or English: its own texts, exactly; "auto": the language of the user's
// session; else a language tag (de, pt-BR, nb, sr_Latn...), of which only
// the language counts: a region or a script falls back to it.

#include <string>
#include <string_view>

namespace setupfiles {

struct LanguageSetting {
    enum Kind {
        English,  // missing, empty, or a tag of English
        Session,  // "auto"
        Tag,  // another language tag
    };
    Kind kind = English;
    // For Tag: the language, in lower case ("pt" for pt-BR).
    std::string language;
};

LanguageSetting ParseLanguageSetting(std::string_view value);

// A tag's language: its first subtag, in lower case, whether the tag is
// written as BCP 47 has it (pt-BR) or as a locale's name (pt_BR.UTF-8).
std::string LanguageOfTag(std::string_view tag);

}  // namespace setupfiles
