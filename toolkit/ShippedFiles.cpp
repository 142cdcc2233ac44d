#include "toolkit/ShippedFiles.h"

#include "toolkit/FolderFaces.h"
#include "toolkit/LayoutUnits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace toolkit {

void UseBuiltInPluginsOnly()
{
#if defined(QT_STATIC)
    qunsetenv("QT_PLUGIN_PATH");
    qunsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    QCoreApplication::setLibraryPaths({});
#endif
}

void UseShippedFonts(const std::string& programDirectory)
{
    const QDir fonts(QString::fromStdString(programDirectory) + QStringLiteral("fonts"));
    // Liberation Sans, which every page is laid out with, the faces cut to
    // the data files' letters and whatever else the folder holds, now; the
    // translations' scripts' faces as a page needs them.
    QStringList dataFileFaces;
    const QStringList names = fonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    for (const QString& path : KeepFolderFaces(fonts.path(), names)) {
        const int id = QFontDatabase::addApplicationFont(path);
        if (id >= 0 && IsDataFileFont(path.toStdString())) dataFileFaces << QFontDatabase::applicationFontFamilies(id);
    }
    SetDataFileFaces(dataFileFaces);
}

}  // namespace toolkit
