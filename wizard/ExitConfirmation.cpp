#include "ExitConfirmation.h"

#include "Application.h"
#include "MessageBoxes.h"

void ConfirmExit()
{
    if (toolkit::Confirm(QStringLiteral("Are you sure you want to exit?")) == toolkit::Answer::Yes)
        toolkit::Application->Terminate();
}
