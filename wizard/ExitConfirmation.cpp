#include "wizard/ExitConfirmation.h"

#include "toolkit/Application.h"
#include "toolkit/MessageBoxes.h"

void ConfirmExit()
{
    if (toolkit::Confirm(QStringLiteral("Are you sure you want to exit?")) == toolkit::Answer::Yes)
        toolkit::Application->Terminate();
}
