#include "wizard/BackGround.h"

#include "ui_BackGround.h"

#include "setupfiles/ProfileFile.h"
#include "setupfiles/SettingsFile.h"
#include "setupfiles/TextEncoding.h"
#include "toolkit/Application.h"
#include "toolkit/ScreenCover.h"
#include "wizard/WizardLanguage.h"

QPointer<TBackgroundForm> BackgroundForm;

TBackgroundForm::TBackgroundForm() : ui(std::make_unique<Ui::TBackgroundForm>())
{
    ui->setupUi(this);
    toolkit::CoverTheScreen(this);
}

TBackgroundForm::~TBackgroundForm() = default;

void TBackgroundForm::FormCreate()
{
    using namespace setupfiles;
    const ProfileFile SettingsFile(toolkit::Application->ExecutableDirectory() + std::string(kSettingsFileName));
    const WizardSettings settings = ReadSettings(SettingsFile);
    // Before any page exists: each takes its texts as it is made.
    SpeakTranslation(ChosenTranslation(ParseLanguageSetting(settings.language)));
    // Decoded once, here: the pages show it as it stands.
    WindowTitle = settings.title ? DecodeDataText(*settings.title) : tr("Install.").toStdString();
}
