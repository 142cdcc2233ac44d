#include "wizard/InfoForm.h"

#include "ui_InfoForm.h"

#include "setupfiles/InformationText.h"
#include "toolkit/Application.h"
#include "toolkit/TextFile.h"
#include "wizard/ExitConfirmation.h"
#include "wizard/SetupState.h"

QPointer<TInstallationInformationForm> InstallationInformationForm;

TInstallationInformationForm::TInstallationInformationForm() : ui(std::make_unique<Ui::TInstallationInformationForm>())
{
    ui->setupUi(this);
    connect(ui->Button1, &QPushButton::clicked, this, &TInstallationInformationForm::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TInstallationInformationForm::Button2Click);
}

TInstallationInformationForm::~TInstallationInformationForm() = default;

void TInstallationInformationForm::FormCreate()
{
    // By its bare name: text.dat comes from the current directory, unlike
    // the files read beside the program.
    toolkit::LoadTextFile(ui->Memo1, std::string(setupfiles::kInformationTextFileName));
    // Only after the text loaded: a failed load skips the rest of this
    // handler, and the page keeps the caption from its form's name.
    setWindowTitle(QString::fromStdString(WindowTitle));
}

void TInstallationInformationForm::Button1Click() { Close(); }

void TInstallationInformationForm::Button2Click() { ConfirmExit(); }
