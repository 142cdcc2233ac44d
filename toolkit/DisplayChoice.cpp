/*
 * Chooses the Qt platforms to start with and their order, or explains why no display can be
 * opened. ChooseDisplay sees the world through the DisplaySurroundings it is handed:
 * ProcessSurroundings fills them with the real environment, the plugin search and the connection
 * probes, and other values can stand in for these. Each candidate must have its plugin before its
 * display is asked for a refusal, and what remains is joined into one list for Qt.
 */
#include "toolkit/DisplayChoice.h"

#include "toolkit/wayland/WaylandLibraries.h"
#include "toolkit/wayland/WaylandProbe.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>
#include <qpa/qplatformintegrationplugin.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace toolkit {
namespace {

std::string Trimmed(std::string text)
{
    const auto blank = [](unsigned char c) { return std::isspace(c); };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    // base() of the reverse iterator is one past the last character kept. Text that was all blanks
    // is already empty here, and nothing more is erased.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool IsSet(const std::optional<std::string>& variable) { return variable && !variable->empty(); }

}  // namespace

// The name without its options, as plugins are looked up and entries compared: "XCB:a=b" gives
// "xcb".
std::string PlatformName(const std::string& entry)
{
    // Qt lower-cases the name before it looks for the plugin.
    std::string name = entry.substr(0, entry.find(':'));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

bool IsWaylandPlatform(const std::string& name) { return name.rfind("wayland", 0) == 0; }

bool DisplayChoice::wayland() const
{
    // The first entry alone decides: "wayland;xcb" is true, "xcb;wayland" is false, and so is an
    // empty list.
    return IsWaylandPlatform(PlatformName(platforms.substr(0, platforms.find(';'))));
}

DisplayChoice ChooseDisplay(const DisplaySurroundings& surroundings)
{
    // What the user asked for first, then a Wayland session's own display,
    // then X11's.
    std::vector<std::string> entries;
    if (surroundings.qpaPlatform) {
        const std::string& list = *surroundings.qpaPlatform;
        for (size_t start = 0; start <= list.size();) {
            // Without a further ";" find gives npos, which min turns into the list's size. For
            // "wayland;xcb" start goes 0, 8, 12 and the loop ends; npos + 1 would wrap to 0 and
            // start over.
            const size_t end = std::min(list.find(';', start), list.size());
            if (std::string entry = Trimmed(list.substr(start, end - start)); !entry.empty()) entries.push_back(entry);
            start = end + 1;
        }
    }
    // Entries below this index come from QT_QPA_PLATFORM; they alone earn a note when their plugin
    // is missing.
    const size_t asked = entries.size();
    if (IsSet(surroundings.waylandDisplay)) entries.push_back("wayland");
    if (IsSet(surroundings.display)) entries.push_back("xcb");

    std::vector<std::string> usable, usableNames, notes;
    // The outer optional is empty until the display is asked; the inner one is empty when it was
    // asked and did not refuse. The failure text needs the difference.
    std::optional<std::optional<std::string>> waylandRefusal, x11Refusal;  // asked once each
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string name = PlatformName(entries[i]);
        // A platform both asked for and found in the session is listed once, at its earlier place
        // and with the options given there.
        if (std::find(usableNames.begin(), usableNames.end(), name) != usableNames.end()) continue;
        if (!surroundings.hasPlugin(name)) {
            if (i < asked) notes.push_back("QT_QPA_PLATFORM names " + Quoted(name) + ", which is not here");
            continue;
        }
        // Stays empty for names that are neither Wayland's nor xcb: such a platform is usable as
        // soon as its plugin is found.
        std::optional<std::string> refusal;
        if (IsWaylandPlatform(name)) {
            if (!waylandRefusal) waylandRefusal = surroundings.waylandRefusal();
            refusal = *waylandRefusal;
        } else if (name == "xcb") {
            if (!x11Refusal) x11Refusal = surroundings.x11Refusal();
            refusal = *x11Refusal;
        }
        if (refusal) continue;
        // The whole entry goes to Qt, options included; the bare name serves for comparing.
        usable.push_back(entries[i]);
        usableNames.push_back(name);
    }

    DisplayChoice choice;
    for (const std::string& entry : usable) choice.platforms += (choice.platforms.empty() ? "" : ";") + entry;
    if (!usable.empty()) {
        if (choice.wayland()) {
            const DisplaySurroundings::WaylandOffers offers = surroundings.waylandOffers();
            // True without a seat, or with a seat and text input v1 alone; false where a later
            // version is offered too, or no version at all.
            choice.composeInput = !offers.seat || (offers.textInputV1 && !offers.laterTextInput);
            choice.compositorTitleBars = offers.titleBars;
        }
        return choice;
    }

    const auto state = [](const char* variable, const std::optional<std::string>& value,
                          const std::optional<std::optional<std::string>>& refusal) {
        const std::string named = std::string(variable) + (IsSet(value) ? " " + Quoted(*value) : " is not set");
        // Also reached with the variable unset, when QT_QPA_PLATFORM named the platform: the
        // reason then follows "is not set".
        if (refusal && *refusal) return named + ": " + **refusal;
        // Set, yet without a refusal: as nothing was usable, the display was never asked, for want
        // of a plugin.
        return IsSet(value) ? named + ": the platform to open it with is not here" : named;
    };
    std::string tried = state("WAYLAND_DISPLAY", surroundings.waylandDisplay, waylandRefusal) + ", "
        + state("DISPLAY", surroundings.display, x11Refusal);
    for (const std::string& note : notes) tried += ", " + note;
    choice.failure = "no display: neither a Wayland nor an X11 display could be opened (" + tried + ")";
    return choice;
}

namespace {

std::optional<std::string> Variable(const char* name)
{
    // An unset variable gives nullopt and an empty one an empty string; IsSet treats both as not
    // set.
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// The file Qt loads a platform of that name from.
QString PluginFile(const std::string& name)
{
    if (name == "wayland") return QStringLiteral("libqwayland-generic.so");
    return QStringLiteral("libq%1.so").arg(QString::fromStdString(name));
}

bool HasPlugin(const std::string& name)
{
    // Built into the program, with the folder's Qt.
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins()) {
        const QJsonObject metaData = plugin.metaData();
        if (metaData.value(QStringLiteral("IID")).toString() == QLatin1String(QPlatformIntegrationFactoryInterface_iid)
            && metaData.value(QStringLiteral("MetaData"))
                   .toObject()
                   .value(QStringLiteral("Keys"))
                   .toVariant()
                   .toStringList()
                   .contains(QString::fromStdString(name), Qt::CaseInsensitive)) {
            if (!IsWaylandPlatform(name)) return true;
            // There only with the libraries it binds to, loaded as it is chosen.
            std::string failure;
            // This answer is final: when the libraries fail to load, the plugin folders below are
            // not searched.
            return LoadWaylandLibraries(failure);
        }
    }
    QStringList folders;
    for (const QString& path : QCoreApplication::libraryPaths()) folders << path + QStringLiteral("/platforms");
    if (const QString extra = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !extra.isEmpty()) folders << extra;
    return std::any_of(folders.begin(), folders.end(),
                       [&](const QString& folder) { return QFileInfo(folder + "/" + PluginFile(name)).isFile(); });
}

std::optional<std::string> X11Refusal()
{
    // xcb_connect returns an object even when it fails, and that too must be disconnected, so the
    // pointer closes it on every return. The null name makes xcb read DISPLAY.
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(xcb_connect(nullptr, nullptr),
                                                                                    xcb_disconnect);
    switch (xcb_connection_has_error(connection.get())) {
    case 0:
        return std::nullopt;
    case XCB_CONN_CLOSED_PARSE_ERR:
        return "not a display's name";
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return "no such screen";
    default:
        return "no X server takes a connection there";
    }
}

}  // namespace

DisplaySurroundings ProcessSurroundings()
{
    // Filled by position, so the order must follow the struct's fields; the first three share a
    // type, and a swap would still compile. The variables are read now, the probes run when
    // ChooseDisplay calls them.
    return {Variable("QT_QPA_PLATFORM"),
            Variable("WAYLAND_DISPLAY"),
            Variable("DISPLAY"),
            HasPlugin,
            [] { return WaylandCompositor::Get().refusal; },
            X11Refusal,
            [] {
                const WaylandCompositor& compositor = WaylandCompositor::Get();
                return DisplaySurroundings::WaylandOffers{compositor.hasSeat, compositor.drawsTitleBars,
                                                          compositor.offersTextInputV1,
                                                          compositor.offersLaterTextInput};
            }};
}

}  // namespace toolkit
