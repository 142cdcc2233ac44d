#include "toolkit/Application.h"
#include "toolkit/DisplayStart.h"
#include "toolkit/ExecutablePath.h"
#include "toolkit/ShippedFiles.h"
#include "toolkit/wayland/WaylandTitleBars.h"
#include "wizard/SetupProgram.h"

#include <QApplication>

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
    const auto say = [&](const std::string& line) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(toolkit::TitleFromFileName(QString::fromStdString(program))),
                     line.c_str());
    };
    if (std::string failure; !toolkit::PrepareDisplay(toolkit::DirectoryOf(program), failure)) {
        say(failure);
        return 1;
    }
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
