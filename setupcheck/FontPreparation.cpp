/*
 * Gives a fonts folder cut-down copies of this machine's fonts, for characters its own fonts lack.
 * PrepareFonts sorts the folder's files into those prepared earlier and those shipped, then walks
 * the machine's fonts in fontconfig's order. Each font takes the characters still without one; if
 * its licence allows, SubsetFont cuts it down and it is written along with a licence file. Fonts
 * prepared earlier and not written again are removed at the end, and only when no write failed.
 */
#include "setupcheck/FontPreparation.h"

#include "setupcheck/FontCoverage.h"
#include "setupcheck/FontLicence.h"
#include "setupcheck/FontSubsetter.h"
#include "setupcheck/GlyphFindings.h"
#include "setupcheck/OflText.h"
#include "toolkit/ShippedFiles.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>

namespace setupcheck {
namespace {

// One face of a font file; the face number matters for collections, which hold several.
struct MachineFont {
    std::string file;
    int face = 0;
    std::set<char32_t> writes;  // of the characters asked for
};

// This machine's fonts that write some of the characters, best first, as
// fontconfig ranks them for text that holds them all.
std::vector<MachineFont> FontsWriting(const std::set<char32_t>& characters, const std::string& skipFolder)
{
    std::vector<MachineFont> fonts;
    if (!FcInit()) return fonts;
    FcCharSet* wanted = FcCharSetCreate();
    for (char32_t c : characters) FcCharSetAddChar(wanted, c);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // Both substitutions must come before FcFontSort: they put in the user's configuration and
    // fill the properties left open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcTrue trims the list: a font that adds no character to those ranked above it is dropped.
    if (FcFontSet* sorted = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result)) {
        for (int i = 0; i < sorted->nfont; ++i) {
            // These point into the font set, so they are not freed here, and the path is copied
            // before the set is destroyed.
            FcChar8* file = nullptr;
            FcCharSet* charset = nullptr;
            int index = 0;
            if (FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &file) != FcResultMatch
                || FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &charset) != FcResultMatch)
                continue;
            FcPatternGetInteger(sorted->fonts[i], FC_INDEX, 0, &index);
            MachineFont font{reinterpret_cast<const char*>(file), index, {}};
            // A prefix test: the folder's own fonts must not serve as sources for themselves.
            if (font.file.rfind(skipFolder, 0) == 0) continue;
            for (char32_t c : characters)
                if (FcCharSetHasChar(charset, c)) font.writes.insert(c);
            if (!font.writes.empty()) fonts.push_back(std::move(font));
        }
        FcFontSetDestroy(sorted);
    }
    FcPatternDestroy(pattern);
    FcCharSetDestroy(wanted);
    return fonts;
}

// Every character a font file's character map holds.
std::set<char32_t> CharactersOf(const std::string& file, int index)
{
    std::set<char32_t> characters;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return characters;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) == 0) {
        FT_UInt glyph = 0;
        // The end of the map shows as glyph 0, not as a character code.
        for (FT_ULong c = FT_Get_First_Char(face, &glyph); glyph != 0; c = FT_Get_Next_Char(face, c, &glyph))
            characters.insert(static_cast<char32_t>(c));
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return characters;
}

// Keeps letters and digits only, then adds the mark by which a later run knows the font as
// prepared: "My Sans 2" gives "MySans2" and the mark. A name with neither gives "Font".
std::string FileStem(const std::string& family)
{
    std::string stem;
    for (unsigned char c : family)
        if (std::isalnum(c)) stem += static_cast<char>(c);
    return (stem.empty() ? std::string("Font") : stem) + std::string(toolkit::kDataFileFontMark);
}

bool WriteFile(const std::string& path, const std::string& bytes, std::string& error)
{
    // Written beside, then renamed: a folder never holds half a font.
    const std::string partial = path + ".partial";
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, since the last bytes may be written only now and a full disk show
    // only here.
    out.close();
    if (!out || std::rename(partial.c_str(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

// Entries the font leaves empty are skipped; the full licence text always closes the file.
std::string LicenceText(const FontLicence& licence, const std::string& from)
{
    std::string text = licence.family + ", cut down by setupcheck --add-fonts to the characters of the data files,\n"
        + "from " + from + ".\n\n";
    if (!licence.copyright.empty()) text += licence.copyright + "\n\n";
    if (!licence.description.empty()) text += licence.description + "\n";
    if (!licence.address.empty()) text += licence.address + "\n";
    text += "\n";
    text += kOflText;
    return text;
}

std::string Named(const std::set<char32_t>& characters)
{
    return NameCharacters(std::vector<char32_t>(characters.begin(), characters.end()));
}

}  // namespace

FontPreparationReport PrepareFonts(const std::set<char32_t>& undrawn, const std::string& fontsFolder)
{
    FontPreparationReport report;
    // Tested before the folder is touched, since LicenceText appends this pointer and cannot take
    // null.
    if (kOflText == nullptr) {
        report.lines.push_back("this setupcheck was built without the licence's text it writes beside a font");
        report.failed = true;
        return report;
    }
    const std::string folder = fontsFolder.back() == '/' ? fontsFolder : fontsFolder + "/";
    std::vector<std::string> earlier;
    std::map<std::string, std::string> shippedByFamily;
    // The files come sorted, so where two shipped files have one family name, the later one stays
    // in the map.
    for (const std::string& file : FontFilesIn(folder)) {
        if (toolkit::IsDataFileFont(file))
            earlier.push_back(file);
        else
            shippedByFamily[ReadFontLicence(file, 0).family] = file;
    }

    std::string missing;
    // With nothing undrawn no subsetter is needed, and the run goes on to clear out fonts prepared
    // earlier. Where it is needed but missing, the return here leaves those in place.
    if (!undrawn.empty() && !SubsetterReady(missing)) {
        report.lines.push_back(missing);
        report.stillUndrawn = undrawn;
        return report;
    }
    std::set<char32_t> remaining = undrawn;
    std::vector<std::string> written;
    for (const MachineFont& font : FontsWriting(undrawn, folder)) {
        std::set<char32_t> takes;
        // Only what no font before it has taken: if the first took A and B, a second that writes B
        // and C takes C alone.
        for (char32_t c : font.writes)
            if (remaining.count(c)) takes.insert(c);
        if (takes.empty()) continue;
        const FontLicence licence = ReadFontLicence(font.file, font.face);
        if (!licence.passesOn) {
            report.lines.push_back(font.file + " writes " + Named(takes) + ", but " + licence.why + ": not copied");
            continue;
        }
        // What goes into the file can be more than what is counted: cut grows below, while takes
        // stays the set that is reported and struck off remaining.
        std::set<char32_t> cut = takes;
        // HarfBuzz draws Thai's and Lao's sara am as two glyphs, which the
        // cut-down font must map too.
        if (cut.count(U'\u0E33')) cut.insert({U'\u0E4D', U'\u0E32'});
        if (cut.count(U'\u0EB3')) cut.insert({U'\u0ECD', U'\u0EB2'});
        // A family the folder has already: this copy takes its place, so it
        // must keep that one's characters too.
        const auto same = shippedByFamily.find(licence.family);
        if (same != shippedByFamily.end()) {
            // Read from the file as it is now, so characters that an earlier round of this loop
            // added to it are kept as well.
            const std::set<char32_t> own = CharactersOf(same->second, 0), has = CharactersOf(font.file, font.face);
            bool whole = true;
            for (char32_t c : own) whole = whole && has.count(c);
            // A font that lacks even one of the shipped file's characters is refused, as writing
            // it there would lose that character.
            if (!whole) {
                report.lines.push_back(font.file + " writes " + Named(takes) + ", but not every character of "
                                       + same->second + ", whose family it has: not copied");
                continue;
            }
            cut.insert(own.begin(), own.end());
        }
        std::string error;
        const std::string bytes = SubsetFont(font.file, font.face, cut, error);
        if (bytes.empty()) {
            report.lines.push_back("cannot cut down " + font.file + ": " + error);
            continue;
        }
        // A family the folder has takes the place of its file: two faces of
        // one name would leave the wizard one of them.
        const bool extends = same != shippedByFamily.end();
        const std::string stem = folder + FileStem(licence.family);
        // A font file that starts with "OTTO" holds CFF outlines and gets .otf, others .ttf. A
        // shipped file keeps its name, whatever the bytes start with.
        const std::string path = extends ? same->second : stem + (bytes.compare(0, 4, "OTTO") == 0 ? ".otf" : ".ttf");
        // The licence file is named after the family even when a shipped font is rewritten under
        // its own name. If either write fails the loop ends, and failed also holds back the
        // removal below.
        if (!WriteFile(path, bytes, error)
            || !WriteFile(stem + "-LICENSE.txt", LicenceText(licence, font.file), error)) {
            report.lines.push_back(error);
            report.failed = true;
            break;
        }
        // Noted so that the removal below spares it: a new font often has the very path of one
        // prepared earlier.
        written.push_back(path);
        written.push_back(stem + "-LICENSE.txt");
        report.lines.push_back((extends ? "rewrote " : "wrote ") + path + " (" + std::to_string(bytes.size())
                               + " bytes): " + licence.family + ", " + std::to_string(takes.size())
                               + " characters of the data files" + (extends ? " added" : "") + ", from " + font.file);
        for (char32_t c : takes) remaining.erase(c);
        if (remaining.empty()) break;
    }
    // Comes last because the old fonts should go only once the new ones are in place.
    if (!report.failed) {
        for (const std::string& file : earlier) {
            if (std::find(written.begin(), written.end(), file) != written.end()) continue;
            std::remove(file.c_str());
            // Swaps the font's ending for "-LICENSE.txt", which gives the name its licence was
            // written under.
            const size_t dot = file.find_last_of('.');
            std::remove((file.substr(0, dot) + "-LICENSE.txt").c_str());
            report.lines.push_back("removed " + file + ", prepared before");
        }
    }
    // What no font could take, whether for its licence, a failed cut or want of the character.
    report.stillUndrawn = remaining;
    return report;
}

}  // namespace setupcheck
