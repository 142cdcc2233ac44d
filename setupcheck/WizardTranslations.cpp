/*
 * Copies the wizard's language list from QString to std::string and wraps its nearest-translation
 * lookup in a callback that converts the argument on the way in and each result on the way out.
 */
#include "setupcheck/WizardTranslations.h"

#include "wizard/WizardLanguage.h"

namespace setupcheck {

Translations WizardTranslations()
{
    Translations translations;
    for (const QString& language : TranslatedLanguages()) translations.languages.push_back(language.toStdString());
    translations.nearest = [](const std::string& language) {
        std::vector<std::string> nearest;
        for (const QString& found : NearestTranslations(QString::fromStdString(language)))
            nearest.push_back(found.toStdString());
        return nearest;
    };
    return translations;
}

}  // namespace setupcheck
