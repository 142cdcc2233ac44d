#include "toolkit/ShippedFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace toolkit {

void UseShippedPlugins(const std::string& programDirectory)
{
    const QDir plugins(QString::fromStdString(programDirectory) + QStringLiteral("plugins"));
    if (!plugins.exists()) return;
    // The system's Qt plugins would not match the shipped Qt libraries.
    qunsetenv("QT_PLUGIN_PATH");
    qunsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    QCoreApplication::setLibraryPaths({plugins.absolutePath()});
}

void UseShippedFonts(const std::string& programDirectory)
{
    const QDir fonts(QString::fromStdString(programDirectory) + QStringLiteral("fonts"));
    for (const QString& name : fonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
}

}  // namespace toolkit
