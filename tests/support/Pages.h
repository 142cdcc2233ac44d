#pragma once

// The wizard's windows and controls as the tests name them: object names are
// the tests' handle on the pages, spelled once here.

#include "tests/support/Harness.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QString>
#include <QStringList>

inline const QString kBackground = QStringLiteral("BackgroundForm");
inline const QString kInfo = QStringLiteral("InstallationInformationForm");
inline const QString kType = QStringLiteral("InstallationTypeSelectionForm");
inline const QString kProgress = QStringLiteral("FileCopyForm");
// The pages in the order the wizard shows them.
inline const QStringList kPages = {kInfo, kType, kProgress};

// Controls: the same names stand for the same roles on every page.
inline constexpr const char* kContinue = "Button1";
inline constexpr const char* kExit = "Button2";
inline constexpr const char* kTextBox = "Memo1";  // the text, or the log
inline constexpr const char* kStation = "RadioButton1";
inline constexpr const char* kAdministration = "RadioButton2";

inline const QString kLastLogLine = QStringLiteral("Updating Start Menu...");
inline const QString kCompletionMessage = QStringLiteral(
    "Setup has successfully completed installation. To use the installed software you must re-start your computer.");

inline QString TextOf(QWidget* page) { return static_cast<QPlainTextEdit*>(Control(page, kTextBox))->toPlainText(); }
inline QStringList LogOf(QWidget* page) { return TextOf(page).split(QLatin1Char('\n')); }
inline bool ExitEnabled(QWidget* page) { return Control(page, kExit)->isEnabled(); }
inline bool Checked(QWidget* page, const char* choice)
{
    return static_cast<QRadioButton*>(Control(page, choice))->isChecked();
}
