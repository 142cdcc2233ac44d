#pragma once

// Module InfoForm: TInstallationInformationForm, the information page, which
// shows text.dat.

#include "toolkit/Form.h"

#include <QPointer>

#include <memory>

namespace Ui {
class TInstallationInformationForm;
}

// First page: shows text.dat, with Continue and Exit.
class TInstallationInformationForm : public toolkit::TForm {
    Q_OBJECT
public:
    TInstallationInformationForm();
    ~TInstallationInformationForm() override;

protected:
    void FormCreate() override;

private:
    void Button1Click();
    void Button2Click();

    std::unique_ptr<Ui::TInstallationInformationForm> ui;
};

extern QPointer<TInstallationInformationForm> InstallationInformationForm;
