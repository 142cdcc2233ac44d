#include "toolkit/DisplayStart.h"

#include "toolkit/DisplayChoice.h"
#include "toolkit/wayland/OwnWaylandClient.h"

#include <QLoggingCategory>
#include <QtGlobal>

namespace toolkit {

bool PrepareDisplay(const std::string& programDirectory, std::string& failure)
{
    UseOwnWaylandClient(programDirectory);
    // Qt aborts with a core dump on a display it cannot open: choose one that opens.
    const DisplayChoice display = ChooseDisplay(ProcessSurroundings());
    if (!display.failure.empty()) {
        failure = display.failure;
        return false;
    }
    qputenv("QT_QPA_PLATFORM", display.platforms.c_str());
    if (display.composeInput && qEnvironmentVariableIsEmpty("QT_IM_MODULE")) qputenv("QT_IM_MODULE", "compose");
    if (display.compositorTitleBars && qEnvironmentVariableIsEmpty("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    // A locale with no compose table (an unknown name) leaves dead keys
    // uncomposed, and Qt's warning about it would be the only text on the
    // terminal.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.xkb.compose.warning=false"));
    return true;
}

}  // namespace toolkit
