#pragma once

// Module StationAdminSelection: TInstallationTypeSelectionForm, the
// installation type page (station or administration software).

#include "toolkit/Form.h"

#include <QPointer>

#include <memory>

namespace Ui {
class TInstallationTypeSelectionForm;
}

// Second page: the station or the administration software.
class TInstallationTypeSelectionForm : public toolkit::TForm {
    Q_OBJECT
public:
    TInstallationTypeSelectionForm();
    ~TInstallationTypeSelectionForm() override;

protected:
    void FormCreate() override;
    bool focusNextPrevChild(bool next) override;

private:
    void RadioButton1Click();
    void RadioButton2Click();
    void Button1Click();
    void Button2Click();

    std::unique_ptr<Ui::TInstallationTypeSelectionForm> ui;
};

extern QPointer<TInstallationTypeSelectionForm> InstallationTypeSelectionForm;
