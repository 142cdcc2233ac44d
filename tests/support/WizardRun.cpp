#include "WizardRun.h"

#include "BackGround.h"
#include "SetupProgram.h"

#include <QDir>

WizardRun::WizardRun(const QString& programName) : folder(programName), previousDirectory_(QDir::currentPath())
{
    InstallType = 0;
    WindowTitle.clear();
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
