#pragma once

// One run of the wizard in the test's own process, and the example data
// files of a typical run.

#include "tests/support/Harness.h"
#include "toolkit/Application.h"

#include <QString>

#include <functional>
#include <memory>

// One run of the wizard in this process: a program folder with its data
// files, the application object, the wizard's shared state fresh, and the
// current directory in the program's folder unless a test moves it.
class WizardRun {
public:
    explicit WizardRun(const QString& programName = QStringLiteral("Setup"));
    ~WizardRun();
    WizardRun(const WizardRun&) = delete;
    WizardRun& operator=(const WizardRun&) = delete;

    // The folder with settings.dat, text.dat and install.dat.
    ProgramFolder folder;
    // Runs the page sequence; returns the exit code.
    int run();

private:
    QString previousDirectory_;
    std::unique_ptr<toolkit::TApplication> app_;
};

// Leaves the first two pages, choosing radio (none when empty: the close box).
void GoToProgressPage(User& user, const char* radio);
// Runs the wizard to the progress page with that choice and returns its log;
// check, when given, looks at the page first.
QStringList LogOfARun(WizardRun& wizard, const char* radio, const std::function<void(QWidget*)>& check = {});

// The example data files of the typical run.
inline const QByteArray kSettings = "[Info]\r\nWindowTitle=Fleet Setup\r\n";
inline const QByteArray kText = "Welcome.\r\n\r\nPress Continue.\r\n";
inline const QByteArray kScript
    = "[POST]\r\ninstall1=core,Core files\r\ninstall2=help,Help files\r\n[COMMON]\r\ncore=Copied to C:\\Fleet\r\n";
