// setupcheck: checks a wizard's folder before it ships, prints the log the
// progress page will show, and draws the pages the user will see.

#include "setupcheck/CheckFolder.h"
#include "setupcheck/FontCoverage.h"
#include "setupcheck/InstallLog.h"
#include "setupcheck/Preview.h"
#include "setupcheck/ProcessorNames.h"
#include "setupcheck/WizardTranslations.h"
#include "setupfiles/InstallSequence.h"
#include "setupfiles/SettingsFile.h"
#include "toolkit/ExecutablePath.h"
#include "toolkit/PackedLibraries.h"
#include "toolkit/ShippedFiles.h"
#include "wizard/FileCopy.h"
#include "wizard/WizardLanguage.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage = R"(usage: setupcheck [FOLDER]
       setupcheck --log station|administration [FOLDER]
       setupcheck --preview DIR [FOLDER]

Reads the wizard's data files in FOLDER (default: the current directory),
settings.dat, install.dat and text.dat, exactly as the wizard does.

  (no option)   prints what would go unseen: FILE:LINE: SEVERITY: MESSAGE,
                then a summary; exit status 0 when nothing needs attention
                (notes allowed), 1 when there are warnings or errors
  --log CHOICE  prints the log the progress page shows for that choice,
                line by line, its header with the folder's absolute path
  --preview DIR draws the information page, the installation type page, the
                progress page with its full log, and the completion message
                as PNG files in DIR (no display needed)
  --help        prints this help
  --version     prints the version

Exit status 2: a usage error, or a folder that cannot be read.
)";

int UsageError(const std::string& message)
{
    std::fprintf(stderr, "setupcheck: %s (see setupcheck --help)\n", message.c_str());
    return 2;
}

// The folder's absolute path, ending in "/"; empty when it cannot be read.
std::string ReadableFolder(const std::string& folder, std::string& error)
{
    const std::string path = folder.empty() ? "." : folder;
    DIR* dir = ::opendir(path.c_str());
    char* real = dir ? ::realpath(path.c_str(), nullptr) : nullptr;
    if (!dir || !real) {
        error = "cannot read the folder '" + path + "': " + std::strerror(errno);
        if (dir) ::closedir(dir);
        return {};
    }
    ::closedir(dir);
    std::string absolute = real;
    std::free(real);
    return absolute.back() == '/' ? absolute : absolute + "/";
}

// The wizard speaks the language the folder's settings.dat chooses, as it
// will for the user.
void SpeakTheFoldersLanguage(const std::string& folder)
{
    const setupfiles::ProfileFile settings(folder + std::string(setupfiles::kSettingsFileName));
    SpeakTranslation(ChosenTranslation(setupfiles::ParseLanguageSetting(setupfiles::ReadSettings(settings).language)));
}

int Check(const std::string& folder, const std::string& programDirectory)
{
    // The fonts the wizard carries, beside setupcheck in the shipped folder;
    // a build on the machine's Qt carries none.
    const std::vector<std::string> fonts = setupcheck::FontFilesIn(programDirectory + "fonts");
    const setupcheck::FontCoverage coverage(fonts);
    setupcheck::DrawnCharacters drawn;
    if (!fonts.empty()) drawn = [&](char32_t c) { return coverage.Draws(c); };
    const setupcheck::FolderReport report = setupcheck::CheckFolder(folder, setupcheck::WizardTranslations(), drawn);
    bool attention = false;
    for (const setupcheck::Finding& finding : report.findings) {
        std::printf("%s\n", setupcheck::Format(finding).c_str());
        attention = attention || finding.severity != setupcheck::Severity::Note;
    }
    const std::string language = report.language.empty() ? "in English"
        : report.language == "auto"                      ? "in the user's language"
                                                         : "in " + report.language;
    const std::string processor
        = report.elfMachine ? "; for " + setupcheck::ProcessorNamed(report.elfMachine) + " Linux" : "";
    std::printf("setupcheck: %s (station install: %zu entr%s, %zu log lines; title \"%s\"; %s%s)\n",
                setupcheck::CountFindings(report.findings).c_str(), report.entries, report.entries == 1 ? "y" : "ies",
                report.stationLogLines, report.title.c_str(), language.c_str(), processor.c_str());
    return attention ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string program = toolkit::ExecutablePath();
    toolkit::NameProcessAfter(program);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string mode, choice, previewDir, folder;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("setupcheck %s\n", SETUP_VERSION);
            return 0;
        }
        if (arg == "--log" || arg == "--preview") {
            if (!mode.empty()) return UsageError("--log and --preview go alone");
            if (i + 1 >= args.size()) return UsageError(arg + " needs a value");
            mode = arg;
            (arg == "--log" ? choice : previewDir) = args[++i];
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-') return UsageError("unknown option '" + arg + "'");
        if (!folder.empty()) return UsageError("one folder at most");
        folder = arg;
    }
    if (mode == "--log" && choice != "station" && choice != "administration")
        return UsageError("--log takes station or administration, not '" + choice + "'");

    std::string error;
    const std::string absolute = ReadableFolder(folder, error);
    if (absolute.empty()) {
        std::fprintf(stderr, "setupcheck: %s\n", error.c_str());
        return 2;
    }
    // The checks name the translations the wizard carries; the log and the
    // pictures are in the language the folder chooses.
    int qtArgc = 1;
    if (mode.empty()) return Check(folder, toolkit::DirectoryOf(program));
    if (mode == "--log") {
        const QCoreApplication application(qtArgc, argv);
        SpeakTheFoldersLanguage(absolute);
        for (const std::string& line : setupcheck::InstallLog(absolute + std::string(setupfiles::kScriptFileName),
                                                              choice == "station", TFileCopyForm::LogPhrases()))
            std::printf("%s\n", line.c_str());
        return 0;
    }
    // Drawn offscreen, whatever display there is or is not; what the
    // offscreen platform says of itself is no news to the user.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    // The shipped folder's plugins, beside the launcher that started us.
    toolkit::UseShippedPlugins(toolkit::DirectoryOf(program));
    // Drawn offscreen: no display's libraries from the launcher's pack.
    toolkit::ReleasePackedLibraries();
    QApplication application(qtArgc, argv);
    QString previewError;
    std::string notice;
    const QStringList written
        = setupcheck::WritePreview(absolute, QString::fromStdString(previewDir), previewError, notice);
    if (!notice.empty()) std::fprintf(stderr, "setupcheck: %s\n", notice.c_str());
    if (written.isEmpty()) {
        std::fprintf(stderr, "setupcheck: %s\n", qPrintable(previewError));
        return 1;
    }
    for (const QString& path : written) std::printf("%s\n", qPrintable(path));
    return 0;
}
