#include "toolkit/ShippedFiles.h"

#include "toolkit/LayoutUnits.h"
#include "toolkit/PackedLibraries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QtPlugin>

#include <fcntl.h>

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <link.h>

namespace toolkit {
namespace {

// A plugin's metadata as Qt reads it from a plugin's file: the note named
// "qt-project!". The plugin's own answer (qt_plugin_query_metadata_v2) points
// where its note stood before packaging moved it to give it a run path.
QPluginMetaData MetaDataNote(void* plugin)
{
    link_map* map = nullptr;
    if (::dlinfo(plugin, RTLD_DI_LINKMAP, &map) != 0 || !map) return {nullptr, 0};
    struct Search {
        ElfW(Addr) base;
        QPluginMetaData found;
    } search{map->l_addr, {nullptr, 0}};
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* search = static_cast<Search*>(data);
            if (info->dlpi_addr != search->base) return 0;
            for (ElfW(Half) i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_NOTE) continue;
                const size_t alignment = std::max<size_t>(segment.p_align, 4);
                const auto aligned = [&](size_t size) { return (size + alignment - 1) / alignment * alignment; };
                const char* at = reinterpret_cast<const char*>(info->dlpi_addr + segment.p_vaddr);
                const char* end = at + segment.p_memsz;
                while (end - at >= static_cast<ptrdiff_t>(sizeof(ElfW(Nhdr)))) {
                    // The name and the description each start aligned from the note's start.
                    const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(at);
                    const char* name = at + sizeof *note;
                    const char* description = at + aligned(sizeof *note + note->n_namesz);
                    if (description > end || static_cast<size_t>(end - description) < note->n_descsz) break;
                    if (note->n_type == QPluginMetaData::ElfNoteHeader::NoteType
                        && note->n_namesz == sizeof QPluginMetaData::ElfNoteHeader::NoteName
                        && std::memcmp(name, QPluginMetaData::ElfNoteHeader::NoteName, note->n_namesz) == 0) {
                        search->found = {description, note->n_descsz};
                        return 1;
                    }
                    at += aligned(static_cast<size_t>(description - at) + note->n_descsz);
                }
            }
            return 1;
        },
        &search);
    return search.found;
}

// QStaticPlugin takes its metadata from a function, which it calls at once.
QPluginMetaData registering{nullptr, 0};
QPluginMetaData MetaDataBeingRegistered() { return registering; }

// glibc reads $ORIGIN, $LIB and $PLATFORM in a file name given to dlopen as
// its own variables, and Qt loads each plugin by its canonical path: from a
// folder whose path holds a '$', Qt could load none. There each plugin is
// loaded here, through a descriptor of the folder, and handed to Qt as one
// built into the program.
void LoadPluginsAsBuiltIn(const QDir& plugins)
{
    // Before the display is chosen: each platform's libraries, as Qt's own
    // loading of every plugin here would need them.
    LoadPackedLibraries("xcb;wayland");
    // Kept open: the plugins find their libraries ($ORIGIN/../../lib) through it.
    const int folder
        = ::open(QFile::encodeName(plugins.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    const QString opened = QStringLiteral("/proc/self/fd/%1/").arg(folder);
    for (const QString& kind : plugins.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString& name : QDir(plugins.filePath(kind)).entryList({QStringLiteral("*.so")}, QDir::Files)) {
            void* plugin = ::dlopen(QFile::encodeName(opened + kind + QLatin1Char('/') + name).constData(), RTLD_LAZY);
            // One whose libraries the machine lacks: Qt would pass it by too.
            if (!plugin) continue;
            const auto instance = reinterpret_cast<QtPluginInstanceFunction>(::dlsym(plugin, "qt_plugin_instance"));
            registering = MetaDataNote(plugin);
            if (instance && registering.data)
                qRegisterStaticPluginFunction(QStaticPlugin(instance, MetaDataBeingRegistered));
        }
    }
}

}  // namespace

void UseShippedPlugins(const std::string& programDirectory)
{
    const QDir plugins(QString::fromStdString(programDirectory) + QStringLiteral("plugins"));
    if (!plugins.exists()) return;
    // The system's Qt plugins would not match the shipped Qt libraries.
    qunsetenv("QT_PLUGIN_PATH");
    qunsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (programDirectory.find('$') == std::string::npos) {
        QCoreApplication::setLibraryPaths({plugins.absolutePath()});
        return;
    }
    QCoreApplication::setLibraryPaths({});
    LoadPluginsAsBuiltIn(plugins);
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
