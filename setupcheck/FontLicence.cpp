/*
 * Reads a font's names and embedding flags with FreeType and decides from them whether a copy of
 * the font may be passed on. The texts are copied out before the face is closed, then searched for
 * the Open Font License's name or address. A test that fails leaves its reason in why.
 */
#include "setupcheck/FontLicence.h"

#include "setupfiles/TextEncoding.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <algorithm>
#include <cctype>

namespace setupcheck {
namespace {

// A name table entry as UTF-8: Windows' are UTF-16 (big-endian), the
// Macintosh's Roman (ASCII is all that matters here).
std::string NameEntry(FT_Face face, FT_UShort id)
{
    // Only a fallback: a US English Microsoft entry is returned as soon as it is met, wherever it
    // stands in the table. With neither kind the result is empty.
    std::string mac;
    const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
    for (FT_UInt i = 0; i < count; ++i) {
        FT_SfntName name;
        if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != id) continue;
        if (name.platform_id == TT_PLATFORM_MICROSOFT && name.encoding_id == TT_MS_ID_UNICODE_CS
            && name.language_id == TT_MS_LANGID_ENGLISH_UNITED_STATES) {
            std::string text;
            // Two bytes make one unit, high byte first: 0x00 0x41 gives U+0041, "A". An odd byte
            // at the end is dropped.
            for (FT_UInt k = 0; k + 1 < name.string_len; k += 2) {
                const char32_t unit = (char32_t(name.string[k]) << 8) | name.string[k + 1];
                setupfiles::AppendUtf8(text, unit);
            }
            return text;
        }
        if (name.platform_id == TT_PLATFORM_MACINTOSH && mac.empty())
            mac.assign(reinterpret_cast<const char*>(name.string), name.string_len);
    }
    return mac;
}

// Only text is lowered, so what must be given in lower case already.
bool Mentions(const std::string& text, const std::string& what)
{
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find(what) != std::string::npos;
}

}  // namespace

FontLicence ReadFontLicence(const std::string& file, int index)
{
    FontLicence licence;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return licence;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) != 0) {
        FT_Done_FreeType(library);
        licence.why = "it cannot be read";
        return licence;
    }
    licence.family = face->family_name ? face->family_name : "";
    licence.copyright = NameEntry(face, TT_NAME_ID_COPYRIGHT);
    licence.description = NameEntry(face, TT_NAME_ID_LICENSE);
    licence.address = NameEntry(face, TT_NAME_ID_LICENSE_URL);
    const FT_UShort embedding = FT_Get_FSType_Flags(face);
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    const bool open = Mentions(licence.description, "open font license")
        || Mentions(licence.address, "scripts.sil.org/ofl") || Mentions(licence.address, "openfontlicense.org");
    // Only these two flags refuse a font; the rights for preview and print or for editing do not
    // count against it.
    const bool restricted = embedding & (FT_FSTYPE_RESTRICTED_LICENSE_EMBEDDING | FT_FSTYPE_BITMAP_EMBEDDING_ONLY);
    licence.passesOn = open && !restricted;
    // Restriction is told first, so a font that fails both tests names only its embedding. A
    // licence text longer than 80 bytes is cut there and ends in dots.
    if (restricted)
        licence.why = "its embedding is restricted";
    else if (!open)
        licence.why = licence.description.empty() ? "it names no licence"
                                                  : "its licence is not the SIL Open Font License: \""
                + licence.description.substr(0, 80) + (licence.description.size() > 80 ? "...\"" : "\"");
    return licence;
}

}  // namespace setupcheck
