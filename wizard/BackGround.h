#pragma once

#include "Form.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <string>

namespace Ui { class TBackgroundForm; }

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

// State the pages share.
// 0: no choice made, 1: station software, 2: administration software.
extern std::int32_t InstallType;
// The pages' caption, in the system's 8-bit encoding; read from settings.dat.
extern std::string WindowTitle;
