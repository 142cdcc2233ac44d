/*
 * Lets the user choose what to install and records the choice in InstallType. Each choice writes
 * its value as it becomes checked and enables Button1, which then closes the page; the value stays
 * behind for the progress page. Button2 asks before it ends the wizard.
 */
#include "wizard/StationAdminSelection.h"

#include "ui_StationAdminSelection.h"

#include "wizard/ExitConfirmation.h"
#include "wizard/SetupState.h"

QPointer<TInstallationTypeSelectionForm> InstallationTypeSelectionForm;

TInstallationTypeSelectionForm::TInstallationTypeSelectionForm()
    : ui(std::make_unique<Ui::TInstallationTypeSelectionForm>())
{
    ui->setupUi(this);
    // A choice already checked reports nothing when clicked again.
    connect(ui->RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        // Switching choices toggles both buttons; the one being unchecked must not write its
        // value.
        if (checked) RadioButton1Click();
    });
    connect(ui->RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton2Click();
    });
    connect(ui->Button1, &QPushButton::clicked, this, &TInstallationTypeSelectionForm::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TInstallationTypeSelectionForm::Button2Click);
}

TInstallationTypeSelectionForm::~TInstallationTypeSelectionForm() = default;

void TInstallationTypeSelectionForm::FormCreate() { setWindowTitle(QString::fromStdString(WindowTitle)); }

// Qt calls this on Tab and Shift+Tab, before the next widget is picked, so the policies follow the
// latest choice. While neither is checked, Tab passes both by, and a click still focuses either.
bool TInstallationTypeSelectionForm::focusNextPrevChild(bool next)
{
    // A choice is a tab stop only while it is checked.
    for (QRadioButton* choice : {ui->RadioButton1, ui->RadioButton2})
        choice->setFocusPolicy(choice->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    return TForm::focusNextPrevChild(next);
}

void TInstallationTypeSelectionForm::RadioButton1Click()
{
    ui->Button1->setEnabled(true);
    InstallType = kStationSoftware;
}

void TInstallationTypeSelectionForm::RadioButton2Click()
{
    ui->Button1->setEnabled(true);
    InstallType = kAdministrationSoftware;
}

void TInstallationTypeSelectionForm::Button1Click() { Close(); }

void TInstallationTypeSelectionForm::Button2Click() { ConfirmExit(); }
