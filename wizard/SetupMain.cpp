#include "toolkit/Application.h"
#include "toolkit/ExecutablePath.h"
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
    QApplication qtApplication(argc, argv);
    toolkit::TApplication application(toolkit::ExecutablePath());
    return RunSetupProgram();
}
