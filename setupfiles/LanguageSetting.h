#pragma once

// settings.dat's Language: which language the wizard speaks. Missing, empty
// or English: its own texts, exactly; "auto": the language of the user's
// session; else a language tag (de, pt-BR, nb, zh-Hant, sr_RS@latin...),
// whose language chooses the catalogue: a region or a script falls back to
// it, except where the script decides (Chinese, Serbian).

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
    // For Tag: the catalogue's name (CatalogueOfTag: "pt" for pt-BR).
    std::string language;
};

LanguageSetting ParseLanguageSetting(std::string_view value);

// The catalogue a tag chooses, whether the tag is written as BCP 47 has it
// (pt-BR, zh-Hant) or as a locale's name (pt_BR.UTF-8, sr_RS@latin): its
// first subtag, in lower case; for Chinese and Serbian, whose readers read
// one script of two, the language and that script, as the tag's script,
// region or modifier says (zh_Hans, zh_Hant, sr_Cyrl, sr_Latn).
std::string CatalogueOfTag(std::string_view tag);

}  // namespace setupfiles
