#include "wizard/BackGround.h"

#include "ui_BackGround.h"

#include "setupfiles/ProfileFile.h"
#include "toolkit/Application.h"

QPointer<TBackgroundForm> BackgroundForm;

TBackgroundForm::TBackgroundForm() : ui(std::make_unique<Ui::TBackgroundForm>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowState(Qt::WindowFullScreen);
}

TBackgroundForm::~TBackgroundForm() = default;

void TBackgroundForm::FormCreate()
{
    const setupfiles::ProfileFile SettingsFile(toolkit::Application->ExecutableDirectory() + "settings.dat");
    WindowTitle = SettingsFile.ReadProfileString("Info", "WindowTitle", "Install.");
}
