#pragma once

// WizardLanguage: the language the wizard speaks, as settings.dat's
// Language chooses it: English, the wizard's own texts, or one of the
// translations built into the program. The pages' texts, the toolkit's and
// the few of Qt's own that the pages show (the text boxes' menus) are
// translated alike.

#include "setupfiles/LanguageSetting.h"

#include <QString>
#include <QStringList>

// The languages there is a translation for, by their tags ("bg", "cs",
// ...), in order.
QStringList TranslatedLanguages();

// The translation a setting chooses: one of TranslatedLanguages, or empty
// for English (asked for, or no translation of the language asked for).
// "auto" takes the first language of the user's session that has one.
QString ChosenTranslation(const setupfiles::LanguageSetting& setting);

// The translated languages nearest to one without a translation, best
// first: those whose name, in English or in itself, begins with what was
// written ("german", "deutsch"), else those whose tag is one letter away.
QStringList NearestTranslations(const QString& language);

// From now on the program speaks that translation (empty: English). The
// windows made afterwards show it, laid out in its direction.
void SpeakTranslation(const QString& language);
