#include "toolkit/Application.h"
#include "toolkit/ExecutablePath.h"
#include "toolkit/ShippedFiles.h"
#include "wizard/SetupProgram.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    // Without a display Qt would abort with a core dump; say it plainly.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "Setup: no display to show the wizard on (DISPLAY is not set).\n");
        return 1;
    }
    const std::string program = toolkit::ExecutablePath();
    toolkit::UseShippedPlugins(toolkit::DirectoryOf(program));
    QApplication qtApplication(argc, argv);
    toolkit::UseShippedFonts(toolkit::DirectoryOf(program));
    toolkit::TApplication application(program);
    return RunSetupProgram();
}
