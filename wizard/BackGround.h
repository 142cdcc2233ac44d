#pragma once

// Module BackGround: TBackgroundForm, the window created first; its creation
// reads settings.dat into WindowTitle (wizard/SetupState.h).

#include "toolkit/Form.h"
#include "wizard/SetupState.h"

#include <QPointer>

#include <memory>

namespace Ui {
class TBackgroundForm;
}

// The navy window that covers the screen behind the pages. Creating it reads
// the settings, so it is created before any page.
class TBackgroundForm : public toolkit::TForm {
    Q_OBJECT
public:
    TBackgroundForm();
    ~TBackgroundForm() override;

protected:
    void FormCreate() override;

private:
    std::unique_ptr<Ui::TBackgroundForm> ui;
};

extern QPointer<TBackgroundForm> BackgroundForm;
