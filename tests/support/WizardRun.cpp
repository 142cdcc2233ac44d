#include "tests/support/WizardRun.h"

#include "wizard/SetupProgram.h"
#include "wizard/SetupState.h"

#include <QDir>

WizardRun::WizardRun(const QString& programName) : folder(programName), previousDirectory_(QDir::currentPath())
{
    ResetSetupState();
    folder.write(QStringLiteral("settings.dat"), kSettings);
    folder.write(QStringLiteral("text.dat"), kText);
    folder.write(QStringLiteral("install.dat"), kScript);
    QDir::setCurrent(folder.path());
    app_ = std::make_unique<toolkit::TApplication>(folder.exePath());
}

WizardRun::~WizardRun()
{
    app_.reset();
    QDir::setCurrent(previousDirectory_);
}

int WizardRun::run() { return RunSetupProgram(); }
