#pragma once

// The translations the wizard carries, as setupcheck's checks name them.

#include "setupcheck/CheckFolder.h"

namespace setupcheck {

Translations WizardTranslations();

}  // namespace setupcheck
