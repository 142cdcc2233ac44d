/*
 * Asks before ending the wizard; on any answer but Yes, nothing at all happens.
 */
#include "wizard/ExitConfirmation.h"

#include "toolkit/Application.h"
#include "toolkit/MessageBoxes.h"

#include <QCoreApplication>

void ConfirmExit()
{
    if (toolkit::Confirm(QCoreApplication::translate("ExitConfirmation", "Are you sure you want to exit?"))
        == toolkit::Answer::Yes)
        toolkit::Application->Terminate();
}
