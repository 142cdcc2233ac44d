#include "toolkit/WaylandTitleBars.h"

#include "toolkit/OwnWaylandClient.h"
#include "toolkit/WaylandClientBuild.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace toolkit {
namespace {

// The key of the plugin (decoration/setup.json) and its file, as Qt looks
// for it under a plugin folder.
constexpr char kKey[] = "setup";
constexpr char kFile[] = "wayland-decoration-client/libsetupdecoration.so";

bool Fits(const WaylandClientBuild& client)
{
    return client.ownBuild || (!client.version.empty() && client.version == SETUP_DECORATION_QT_VERSION);
}

}  // namespace

void UseOwnTitleBars(const std::string& programDirectory)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    // The user's choice of another, or of none, stands.
    if (!qEnvironmentVariableIsEmpty("QT_WAYLAND_DECORATION")) return;
    const QString shipped = QDir(QString::fromStdString(programDirectory)).filePath(QStringLiteral("plugins"));
    const QString installed = OwnPluginFolder(programDirectory);
    QString folder;
    for (const QString& candidate : {shipped, installed})
        if (QFileInfo::exists(candidate + QLatin1Char('/') + QLatin1String(kFile))) folder = candidate;
    if (folder.isEmpty() || !Fits(LoadedWaylandClient())) return;
    // The shipped folder's plugins are Qt's only plugin folder already.
    if (folder == installed) QCoreApplication::addLibraryPath(folder);
    // Read as each window's title bar is made.
    qputenv("QT_WAYLAND_DECORATION", kKey);
}

}  // namespace toolkit
