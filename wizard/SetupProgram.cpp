#include "wizard/SetupProgram.h"

#include "toolkit/Application.h"
#include "wizard/BackGround.h"
#include "wizard/FileCopy.h"
#include "wizard/InfoForm.h"
#include "wizard/StationAdminSelection.h"

int RunSetupProgram()
{
    using toolkit::Application;

    // The background first: creating it reads the title every page copies.
    BackgroundForm = Application->CreateForm<TBackgroundForm>();
    InstallationInformationForm = Application->CreateForm<TInstallationInformationForm>();
    InstallationTypeSelectionForm = Application->CreateForm<TInstallationTypeSelectionForm>();
    FileCopyForm = Application->CreateForm<TFileCopyForm>();

    BackgroundForm->Show();
    // How a page was left does not matter; after a confirmed Exit each
    // ShowModal returns at once without showing its page.
    InstallationInformationForm->ShowModal();
    InstallationTypeSelectionForm->ShowModal();
    FileCopyForm->ShowModal();

    Application->DestroyForm(BackgroundForm);
    return 0;
}
