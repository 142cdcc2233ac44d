/*
 * Prepares and takes down one wizard run, and scripts a user through its pages. The folder is
 * filled and made current before the application object is created. User steps must be queued
 * before run is called, since the pages come up inside that call.
 */
#include "tests/support/WizardRun.h"

#include "tests/support/Pages.h"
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
    // The folder member is destroyed after this body, so the process leaves the directory first.
    QDir::setCurrent(previousDirectory_);
}

int WizardRun::run() { return RunSetupProgram(); }

void GoToProgressPage(User& user, const char* radio)
{
    user.on(kInfo, [](QWidget* page) { Click(page, kContinue); });
    user.on(kType, [radio](QWidget* page) {
        if (*radio) {
            Click(page, radio);
            Click(page, kContinue);
        } else {
            page->close();
        }
    });
}

QStringList LogOfARun(WizardRun& wizard, const char* radio, const std::function<void(QWidget*)>& check)
{
    User user;
    GoToProgressPage(user, radio);
    QStringList log;
    user.on(
        kProgress,
        [&](QWidget* page) {
            // Taken while the page exists, and only once ExitEnabled has held; closing it then
            // lets run return.
            log = LogOf(page);
            if (check) check(page);
            page->close();
        },
        ExitEnabled);
    if (wizard.run() != 0) qFatal("the wizard's exit code is not 0");
    return log;
}
