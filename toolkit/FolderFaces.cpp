#include "toolkit/FolderFaces.h"

#include "toolkit/FolderFaceTable.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace toolkit {
namespace {

struct Face {
    const FolderFace* entry;
    QString path;
    QSet<char32_t> letters;
    bool loaded = false;
};

std::vector<Face>& Faces()
{
    static std::vector<Face> faces;
    return faces;
}

QString& FontsFolder()
{
    static QString folder;
    return folder;
}

void Load(Face& face)
{
    if (face.loaded) return;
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
    return liberation.isValid() && liberation.supportsCharacter(c);
}

}  // namespace

void FindFolderFaces(const std::string& fontsFolder)
{
    std::vector<Face>& faces = Faces();
    faces.clear();
    FontsFolder() = QString::fromStdString(fontsFolder);
    for (const FolderFace* entry = kFolderFaces; entry->file; ++entry) {
        const QString path = QString::fromStdString(fontsFolder) + QLatin1Char('/') + QLatin1String(entry->file);
        if (!QFileInfo::exists(path)) continue;
        Face face{entry, path, {}};
        for (const char32_t c : QString::fromUtf8(entry->letters).toUcs4()) face.letters.insert(c);
        faces.push_back(std::move(face));
    }
}

bool IsFolderFace(const QString& fileName)
{
    for (const FolderFace* entry = kFolderFaces; entry->file; ++entry)
        if (fileName == QLatin1String(entry->file)) return true;
    return IsBoldFace(fileName);
}

bool IsBoldFace(const QString& fileName)
{
    return fileName.section(QLatin1Char('.'), 0, 0).endsWith(QLatin1String("-Bold"));
}

void UseBoldFaces()
{
    static bool loaded = false;
    if (loaded || FontsFolder().isEmpty()) return;
    loaded = true;
    const QDir fonts(FontsFolder());
    for (const QString& name :
         fonts.entryList({QStringLiteral("*-Bold.ttf"), QStringLiteral("*-Bold.otf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
}

void UseFacesOfLanguage(const QString& catalogue)
{
    if (catalogue.isEmpty()) return;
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
        if (QChar::isHighSurrogate(c) && at < end && at->isLowSurrogate())
            c = QChar::surrogateToUcs4(c, (at++)->unicode());
        if (asked.contains(c)) continue;
        asked.insert(c);
        if (LiberationWrites(c)) continue;
        bool loadedOne = false;
        for (Face& face : faces) {
            if (!face.loaded && face.letters.contains(c)) {
                Load(face);
                loadedOne = true;
            }
        }
        if (loadedOne && !unloaded()) return;
    }
}

}  // namespace toolkit
