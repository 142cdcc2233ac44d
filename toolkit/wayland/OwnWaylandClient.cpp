#include "toolkit/wayland/OwnWaylandClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLatin1StringView>

namespace toolkit {

QString OwnPluginFolder(const std::string& programDirectory)
{
    return QDir::cleanPath(
        QDir(QString::fromStdString(programDirectory)).filePath(QStringLiteral("../lib/setup/plugins")));
}

void UseOwnWaylandClient(const std::string& programDirectory)
{
    const QString folder = OwnPluginFolder(programDirectory);
    if (!QFileInfo::exists(folder + QStringLiteral("/platforms/libqwayland-generic.so"))) return;
    if (QLatin1StringView(qVersion()) != QLatin1StringView(SETUP_DECORATION_QT_VERSION)) return;
    // First of Qt's plugin folders: of two plugins with one key, Qt takes
    // the first it finds.
    QCoreApplication::addLibraryPath(folder);
}

}  // namespace toolkit
