#include "toolkit/Application.h"
#include "toolkit/DisplayChoice.h"
#include "toolkit/ExecutablePath.h"
#include "toolkit/ShippedFiles.h"
#include "toolkit/wayland/OwnWaylandClient.h"
#include "toolkit/wayland/WaylandTitleBars.h"
#include "wizard/SetupProgram.h"

#include <QApplication>
#include <QLoggingCategory>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

int RunWithQt(int argc, char* argv[], const std::string& program)
{
    QApplication qtApplication(argc, argv);
    toolkit::UseShippedFonts(toolkit::DirectoryOf(program));
    toolkit::UseOwnTitleBars(toolkit::DirectoryOf(program));
    toolkit::TApplication application(program);
    return RunSetupProgram();
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string program = toolkit::ExecutablePath();
    toolkit::NameProcessAfter(program);
    toolkit::UseBuiltInPluginsOnly();
    toolkit::UseOwnWaylandClient(toolkit::DirectoryOf(program));
    const auto say = [&](const std::string& line) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(toolkit::TitleFromFileName(QString::fromLocal8Bit(program))),
                     line.c_str());
    };
    // Qt aborts with a core dump on a display it cannot open: choose one that opens.
    const toolkit::DisplayChoice display = toolkit::ChooseDisplay(toolkit::ProcessSurroundings());
    if (!display.failure.empty()) {
        say(display.failure);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", display.platforms.c_str());
    if (display.composeInput && qEnvironmentVariableIsEmpty("QT_IM_MODULE")) qputenv("QT_IM_MODULE", "compose");
    if (display.compositorTitleBars && qEnvironmentVariableIsEmpty("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    // A locale with no compose table (an unknown name) leaves dead keys
    // uncomposed, and Qt's warning about it would be the only text on the
    // terminal.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.xkb.compose.warning=false"));
    const int code = RunWithQt(argc, argv, program);
#if defined(__SANITIZE_ADDRESS__)
    // Leaks are looked for once Qt is gone, before the libraries' own
    // teardown: glvnd unloads Mesa from its destructor, in an order that
    // varies with the modules loaded, and what Mesa kept till then would
    // count as lost.
    __lsan_do_leak_check();
#endif
    return code;
}
