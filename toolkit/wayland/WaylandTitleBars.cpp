#include "toolkit/wayland/WaylandTitleBars.h"

#include "toolkit/FolderFaces.h"
#include "toolkit/wayland/OwnWaylandClient.h"
#include "toolkit/wayland/WaylandClientBuild.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <algorithm>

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

bool BuiltIn()
{
    const QList<QStaticPlugin> plugins = QPluginLoader::staticPlugins();
    return std::any_of(plugins.begin(), plugins.end(), [](const QStaticPlugin& plugin) {
        return plugin.metaData()
            .value(QLatin1String("MetaData"))
            .toObject()
            .value(QLatin1String("Keys"))
            .toArray()
            .contains(QLatin1String(kKey));
    });
}

}  // namespace

void UseOwnTitleBars(const std::string& programDirectory)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
    // The user's choice of another, or of none, stands.
    if (!qEnvironmentVariableIsEmpty("QT_WAYLAND_DECORATION")) return;
    if (!BuiltIn()) {
        const QString installed = OwnPluginFolder(programDirectory);
        if (!QFileInfo::exists(installed + QLatin1Char('/') + QLatin1String(kFile)) || !Fits(LoadedWaylandClient()))
            return;
        QCoreApplication::addLibraryPath(installed);
    }
    // Read as each window's title bar is made.
    qputenv("QT_WAYLAND_DECORATION", kKey);
    // Its caption, bold on GNOME.
    UseBoldFaces();
}

}  // namespace toolkit
