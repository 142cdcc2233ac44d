/*
 * Finds which translation catalogues are built into the program, picks the one a setting asks for
 * and switches the running program to it. An empty tag stands for English throughout, and the
 * catalogues found in the resources are the one list that both the choice and the suggestions are
 * checked against. The switch replaces the translator held in a function-local static, then sets
 * layout direction, fonts and faces from what really loaded, so these agree with the texts.
 */
#include "wizard/WizardLanguage.h"

#include "toolkit/FolderFaces.h"
#include "toolkit/LayoutUnits.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Where qt_add_translations puts each language's catalogue: setup_<tag>.qm.
const QString kCatalogues = QStringLiteral(":/translations");
const QString kPrefix = QStringLiteral("setup_");
const QString kSuffix = QStringLiteral(".qm");

std::unique_ptr<QTranslator>& Installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

QStringList TranslatedLanguages()
{
    QStringList languages;
    // The tag is what lies between prefix and suffix: "setup_cs.qm" has 11 characters, so mid(6,
    // 11 - 6 - 3) gives "cs".
    for (const QString& name : QDir(kCatalogues).entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files))
        languages << name.mid(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    return languages;
}

QString ChosenTranslation(const setupfiles::LanguageSetting& setting)
{
    const QStringList translated = TranslatedLanguages();
    switch (setting.kind) {
    case setupfiles::LanguageSetting::English:
        return {};
    case setupfiles::LanguageSetting::Tag: {
        const QString language = QString::fromStdString(setting.language);
        // The match is exact, case included; a tag with no catalogue falls back to English.
        return translated.contains(language) ? language : QString();
    }
    case setupfiles::LanguageSetting::Session:
        // LANGUAGE's list first where the session has one, then LC_ALL,
        // LC_MESSAGES and LANG, as Qt reads them; English ends the search.
        for (const QString& tag : QLocale::system().uiLanguages()) {
            const QString language = QString::fromStdString(setupfiles::CatalogueOfTag(tag.toStdString()));
            if (language == QLatin1String("en")) return {};
            if (translated.contains(language)) return language;
        }
        return {};
    }
    return {};
}

namespace {

// Letters to change, add, drop or swap to make one tag of the other.
int EditDistance(const QString& a, const QString& b)
{
    // Three rows of the distance table suffice, as a swap looks back two rows and the other edits
    // one.
    QList<int> previous(b.size() + 1), current(b.size() + 1), beforePrevious(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j) previous[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1])});
            // Two neighbouring letters swapped count as one edit: "sc" against "cs" gives 1, where
            // two replacements would give 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], beforePrevious[j - 2] + 1);
        }
        // The rows move down by one; current keeps old values, but each cell is written again
        // before it is read.
        beforePrevious = std::exchange(previous, current);
    }
    return previous[b.size()];
}

}  // namespace

QStringList NearestTranslations(const QString& language)
{
    const QStringList translated = TranslatedLanguages();
    QStringList named;
    // Shorter input skips the names, since two letters begin too many of them: "sw" would match
    // "Swedish".
    if (language.size() >= 3) {
        for (const QString& candidate : translated) {
            const QLocale locale(candidate);
            for (const QString& name : {QLocale::languageToString(locale.language()), locale.nativeLanguageName()})
                if (name.startsWith(language, Qt::CaseInsensitive) && !named.contains(candidate)) named << candidate;
        }
    }
    if (!named.isEmpty()) return named;
    QStringList near;
    for (const QString& candidate : translated)
        if (EditDistance(language, candidate) <= 1) near << candidate;
    return near;
}

void SpeakTranslation(const QString& language)
{
    std::unique_ptr<QTranslator>& installed = Installed();
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    auto translator = std::make_unique<QTranslator>();
    // If loading fails, installed stays null and everything below falls back to English.
    if (!language.isEmpty() && translator->load(kPrefix + language + kSuffix, kCatalogues)) {
        QCoreApplication::installTranslator(translator.get());
        installed = std::move(translator);
    }
    // The windows' direction is the language's, not the session's: an
    // Arabic wizard is mirrored on an English desktop and not the other way.
    const QLocale spoken = installed ? QLocale(language) : QLocale(QLocale::English);
    QGuiApplication::setLayoutDirection(spoken.textDirection());
    toolkit::InstallFontSubstitutions(spoken);
    toolkit::UseFacesOfLanguage(installed ? language : QString());
}
