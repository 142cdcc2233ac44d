#include "toolkit/ShippedFiles.h"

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
    QStringList dataFileFaces;
    for (const QString& name : fonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files)) {
        const int id = QFontDatabase::addApplicationFont(fonts.filePath(name));
        if (id >= 0 && IsDataFileFont(name.toStdString())) dataFileFaces << QFontDatabase::applicationFontFamilies(id);
    }
    SetDataFileFaces(dataFileFaces);
}

}  // namespace toolkit
