/*
 * Sorts a folder's font files into those to load at once and two waiting lists, table faces and
 * bold ones, then adds waiting files to Qt when a language or a text calls for them.
 * KeepFolderFaces fills both static lists and has to run first: with the lists empty, the other
 * functions load nothing.
 */
#include "toolkit/FolderFaces.h"

#include "toolkit/FolderFaceTable.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

namespace toolkit {
namespace {

struct Face {
    const FolderFace* entry;
    QString path;
    bool loaded = false;
    // Decoded from the table when a text first asks, not at every start.
    std::optional<QSet<char32_t>> letters;
    bool Writes(char32_t c)
    {
        if (!letters) {
            letters.emplace();
            for (const char32_t letter : QString::fromUtf8(entry->letters).toUcs4()) letters->insert(letter);
        }
        return letters->contains(c);
    }
};

std::vector<Face>& Faces()
{
    static std::vector<Face> faces;
    return faces;
}

QStringList& BoldFaces()
{
    static QStringList paths;
    return paths;
}

void Load(Face& face)
{
    if (face.loaded) return;
    // Set before the attempt, so a file Qt refuses is not tried again and counts as loaded.
    face.loaded = true;
    QFontDatabase::addApplicationFont(face.path);
}

bool LiberationWrites(char32_t c)
{
    // Liberation Sans alone, as the folder carries it (or the machine): the
    // face every page is laid out with, loaded first.
    static const QRawFont liberation = [] {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setStyleStrategy(QFont::NoFontMerging);
        return QRawFont::fromFont(font);
    }();
    // Without a usable Liberation Sans this is false for every character, and the folder's faces
    // are asked instead.
    return liberation.isValid() && liberation.supportsCharacter(c);
}

}  // namespace

QStringList KeepFolderFaces(const QString& fontsFolder, const QStringList& names)
{
    Faces().clear();
    BoldFaces().clear();
    QStringList now;
    for (const QString& name : names) {
        const QString path = fontsFolder + QLatin1Char('/') + name;
        const FolderFace* entry = kFolderFaces;
        while (entry->file && name != QLatin1String(entry->file)) ++entry;
        // The table ends in an entry with no file, where an unlisted name stops. "X-Bold.ttf" then
        // waits as bold, while "X-BoldItalic.ttf" is loaded now.
        if (entry->file)
            Faces().push_back({entry, path});
        else if (name.section(QLatin1Char('.'), 0, 0).endsWith(QLatin1String("-Bold")))
            BoldFaces() << path;
        else
            now << path;
    }
    return now;
}

void UseBoldFaces()
{
    for (const QString& path : std::as_const(BoldFaces())) QFontDatabase::addApplicationFont(path);
    BoldFaces().clear();
}

void UseFacesOfLanguage(const QString& catalogue)
{
    if (catalogue.isEmpty()) return;
    // Split into whole names, so that "zh" does not match an entry for "zh_Hans".
    for (Face& face : Faces())
        if (QString::fromLatin1(face.entry->catalogues).split(QLatin1Char(' ')).contains(catalogue)) Load(face);
}

void UseFacesFor(const QString& text)
{
    std::vector<Face>& faces = Faces();
    const auto unloaded
        = [&] { return std::any_of(faces.begin(), faces.end(), [](const Face& f) { return !f.loaded; }); };
    if (!unloaded()) return;
    // Each character asked once: a text of millions of characters holds a
    // few thousand different ones.
    QSet<char32_t> asked;
    for (const QChar *at = text.constData(), *end = at + text.size(); at < end;) {
        char32_t c = (at++)->unicode();
        if (c < 0x80) continue;
        // A surrogate pair is one character: D840 DC00 becomes U+20000. An unpaired half is looked
        // up as it stands.
        if (QChar::isHighSurrogate(c) && at < end && at->isLowSurrogate())
            c = QChar::surrogateToUcs4(c, (at++)->unicode());
        if (asked.contains(c)) continue;
        asked.insert(c);
        if (LiberationWrites(c)) continue;
        bool loadedOne = false;
        for (Face& face : faces) {
            // No stop at the first match: every waiting face that has the character is loaded.
            if (!face.loaded && face.Writes(c)) {
                Load(face);
                loadedOne = true;
            }
        }
        if (loadedOne && !unloaded()) return;
    }
}

}  // namespace toolkit
