// setupcheck: checks a wizard's folder before it ships, prints the log the
// progress page will show, and draws the pages the user will see.

#include "setupcheck/CheckFolder.h"
#include "setupcheck/FontCoverage.h"
#include "setupcheck/FontPreparation.h"
#include "setupcheck/GlyphFindings.h"
#include "setupcheck/InstallLog.h"
#include "setupcheck/Preview.h"
#include "setupcheck/ProcessorNames.h"
#include "setupcheck/WizardTranslations.h"
#include "setupfiles/InstallSequence.h"
#include "setupfiles/SettingsFile.h"
#include "toolkit/ExecutablePath.h"
#include "toolkit/ShippedFiles.h"
#include "wizard/FileCopy.h"
#include "wizard/WizardLanguage.h"

#include <QApplication>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <set>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

// Turns the command line into one mode and at most one folder, then hands the work to the check,
// the log, the font preparation or the pictures. main resolves the folder before any mode runs, so
// an unreadable one ends with status 2 everywhere. The fonts come from the directory setupcheck
// itself sits in, not from the folder argument. The two modes that need Qt set up their
// environment first and then build their own application object, since Qt and fontconfig read it
// as they start. Results go to stdout, usage and failure messages to stderr, and each path's
// return value becomes the exit status.
constexpr const char* kUsage = R"(usage: setupcheck [FOLDER]
       setupcheck --log station|administration [FOLDER]
       setupcheck --preview DIR [FOLDER]
       setupcheck --add-fonts [FOLDER]

Reads the wizard's data files in FOLDER (default: the current directory),
settings.dat, install.dat and text.dat, exactly as the wizard does.

  (no option)   prints what would go unseen: FILE:LINE: SEVERITY: MESSAGE,
                then a summary; exit status 0 when nothing needs attention
                (notes allowed), 1 when there are warnings or errors
  --log CHOICE  prints the log the progress page shows for that choice,
                line by line, its header with the folder's absolute path
  --preview DIR draws the information page, the installation type page, the
                progress page with its full log, and the completion message
                as PNG files in DIR (no display needed), with the folder's fonts
                alone, as a machine without fonts of its own shows them
  --add-fonts   writes: the characters of the data files that no font of the
                folder writes, taken from this machine's fonts into the
                folder's fonts/ (beside setupcheck), each font cut down to
                them, with its licence; only fonts under the SIL Open Font
                License, whose terms allow it (others are named and left
                alone); its earlier fonts are replaced. Needs HarfBuzz's
                subsetter on this machine (libharfbuzz-subset0 on Debian and
                Ubuntu). Exit status 1 when characters stay without a font
  --help        prints this help
  --version     prints the version

Exit status 2: a usage error, or a folder that cannot be read.
)";

// Returns the status as well as printing, so that main can refuse an argument in a single return
// statement.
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
    // realpath runs only after opendir succeeded, so errno below belongs to whichever of the two
    // failed. The message is built before closedir, which could overwrite errno.
    char* real = dir ? ::realpath(path.c_str(), nullptr) : nullptr;
    if (!dir || !real) {
        error = "cannot read the folder '" + path + "': " + std::strerror(errno);
        if (dir) ::closedir(dir);
        return {};
    }
    ::closedir(dir);
    // realpath allocated this buffer because it was given a null one; it is copied, then freed
    // here.
    std::string absolute = real;
    std::free(real);
    // Callers append file names directly, so the slash is part of the result: "/srv/cd" becomes
    // "/srv/cd/", while the root "/" stays as it is.
    return absolute.back() == '/' ? absolute : absolute + "/";
}

// The wizard speaks the language the folder's settings.dat chooses, as it
// will for the user.
void SpeakTheFoldersLanguage(const std::string& folder)
{
    const setupfiles::ProfileFile settings(folder + std::string(setupfiles::kSettingsFileName));
    SpeakTranslation(ChosenTranslation(setupfiles::ParseLanguageSetting(setupfiles::ReadSettings(settings).language)));
}

// folder is as the user typed it, so that findings name files the same way. programDirectory has
// "fonts" appended without a separator and so must end in "/".
int Check(const std::string& folder, const std::string& programDirectory)
{
    // The fonts the wizard carries, beside setupcheck in the shipped folder;
    // a build on the machine's Qt carries none.
    const std::vector<std::string> fonts = setupcheck::FontFilesIn(programDirectory + "fonts");
    // Captured by reference in drawn below, so it has to outlive the CheckFolder call.
    const setupcheck::FontCoverage coverage(fonts);
    setupcheck::DrawnCharacters drawn;
    // Left empty when there are no fonts, which means "do not judge characters". A function over
    // an empty coverage would instead report every character as undrawn.
    if (!fonts.empty()) drawn = [&](char32_t c) { return coverage.Draws(c); };
    const setupcheck::FolderReport report = setupcheck::CheckFolder(folder, setupcheck::WizardTranslations(), drawn);
    bool attention = false;
    for (const setupcheck::Finding& finding : report.findings) {
        std::printf("%s\n", setupcheck::Format(finding).c_str());
        // Notes alone keep status 0; a single warning or error among them makes it 1.
        attention = attention || finding.severity != setupcheck::Severity::Note;
    }
    // An empty language reads "in English", "auto" reads "in the user's language", and a tag such
    // as "de" reads "in de".
    const std::string language = report.language.empty() ? "in English"
        : report.language == "auto"                      ? "in the user's language"
                                                         : "in " + report.language;
    // Where no system can be named, the whole "; for ..." part is dropped from the summary.
    const std::string served = setupcheck::SystemsServed(report.elfMachine, report.peMachine);
    const std::string processor = served.empty() ? "" : "; for " + served;
    std::printf("setupcheck: %s (station install: %zu entr%s, %zu log lines; title \"%s\"; %s%s)\n",
                setupcheck::CountFindings(report.findings).c_str(), report.entries, report.entries == 1 ? "y" : "ies",
                report.stationLogLines, report.title.c_str(), language.c_str(), processor.c_str());
    return attention ? 1 : 0;
}

// --add-fonts: what the plain check would warn of, mended from this
// machine's fonts.
int AddFonts(const std::string& folder, const std::string& programDirectory)
{
    const std::string fontsFolder = programDirectory + "fonts";
    // Opening the directory is only a test that it exists and can be read; the handle is closed at
    // once.
    if (DIR* dir = ::opendir(fontsFolder.c_str()))
        ::closedir(dir);
    else {
        std::fprintf(stderr,
                     "setupcheck: no fonts/ beside setupcheck (%s): --add-fonts prepares a shipped folder; run "
                     "its own setupcheck\n",
                     fontsFolder.c_str());
        return 2;
    }
    std::vector<std::string> fonts;
    // Fonts from an earlier run are left out because PrepareFonts replaces them. Counted here,
    // their characters would seem covered, never reach undrawn, and be missing from the new fonts.
    for (const std::string& file : setupcheck::FontFilesIn(fontsFolder))
        if (!toolkit::IsDataFileFont(file)) fonts.push_back(file);
    const setupcheck::FontCoverage coverage(fonts);
    std::set<char32_t> undrawn;
    // Answers the check's question and records each refusal on the way. The set keeps a character
    // once, however often the texts use it.
    const setupcheck::DrawnCharacters drawn = [&](char32_t c) {
        if (coverage.Draws(c)) return true;
        undrawn.insert(c);
        return false;
    };
    // Run for its effect on undrawn alone; the report is dropped. It must finish before
    // PrepareFonts, which takes the collected set.
    setupcheck::CheckFolder(folder, setupcheck::WizardTranslations(), drawn);
    const setupcheck::FontPreparationReport report = setupcheck::PrepareFonts(undrawn, fontsFolder);
    for (const std::string& line : report.lines) std::printf("setupcheck: %s\n", line.c_str());
    // Tested after the lines are printed, so the user still sees what was done before the failure.
    if (report.failed) return 2;
    if (!report.stillUndrawn.empty()) {
        const std::string named = setupcheck::NameCharacters({report.stillUndrawn.begin(), report.stillUndrawn.end()});
        std::printf("setupcheck: %zu characters of the data files are still in no font of the folder: %s\n",
                    report.stillUndrawn.size(), named.c_str());
        return 1;
    }
    // The count is of characters missing before the preparation, so it is 0 when the other fonts
    // already sufficed.
    std::printf("setupcheck: the folder's fonts write every character of the data files (%zu were missing)\n",
                undrawn.size());
    return 0;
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
        // Acts as soon as it is reached: an unknown option before it is still refused, and after
        // --log it is taken as that option's value.
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("setupcheck %s\n", SETUP_VERSION);
            return 0;
        }
        if (arg == "--log" || arg == "--preview") {
            // mode is still empty until the first mode option, so repeating the same one is
            // refused too.
            if (!mode.empty()) return UsageError("--log, --preview and --add-fonts go alone");
            if (i + 1 >= args.size()) return UsageError(arg + " needs a value");
            mode = arg;
            (arg == "--log" ? choice : previewDir) = args[++i];
            continue;
        }
        if (arg == "--add-fonts") {
            if (!mode.empty()) return UsageError("--log, --preview and --add-fonts go alone");
            mode = arg;
            continue;
        }
        // A lone "-" passes this test and is taken as a folder name.
        if (arg.size() > 1 && arg[0] == '-') return UsageError("unknown option '" + arg + "'");
        if (!folder.empty()) return UsageError("one folder at most");
        folder = arg;
    }
    // Waits until the loop is done, so a mistake in a later argument is reported first.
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
    // The typed folder goes in, not the absolute one, which here has only proved that the folder
    // can be read.
    if (mode.empty()) return Check(folder, toolkit::DirectoryOf(program));
    if (mode == "--add-fonts") return AddFonts(absolute, toolkit::DirectoryOf(program));
    if (mode == "--log") {
        // qtArgc is 1, so Qt sees the program name and none of setupcheck's options. Qt keeps a
        // reference to it, so it must outlive the application.
        const QCoreApplication application(qtArgc, argv);
        SpeakTheFoldersLanguage(absolute);
        // LogPhrases is called after the language has been set, so the phrases come in the
        // folder's language.
        for (const std::string& line : setupcheck::InstallLog(absolute + std::string(setupfiles::kScriptFileName),
                                                              choice == "station", TFileCopyForm::LogPhrases()))
            std::printf("%s\n", line.c_str());
        return 0;
    }
    // Drawn offscreen, whatever display there is or is not; what the
    // offscreen platform says of itself is no news to the user.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    toolkit::UseBuiltInPluginsOnly();
    // Installed before QApplication is built, so messages from its start-up are filtered too.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    // The pictures show what a machine without fonts of its own shows: the
    // shipped folder's fonts alone, none of this machine's.
    const std::string fontsFolder = toolkit::DirectoryOf(program) + "fonts";
    const bool shippedFonts = !setupcheck::FontFilesIn(fontsFolder).empty();
    // Declared before the application so that it is destroyed, and its file removed, only after
    // it.
    QTemporaryFile noFonts;
    if (shippedFonts && noFonts.open()) {
        // A configuration that lists no font directories, so fontconfig finds none of the
        // machine's fonts.
        noFonts.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
        // fontconfig opens the file by name, so the buffered text must reach the disk first.
        noFonts.flush();
        qputenv("FONTCONFIG_FILE", noFonts.fileName().toLocal8Bit());
    }
    QApplication application(qtArgc, argv);
    if (shippedFonts) toolkit::UseShippedFonts(toolkit::DirectoryOf(program));
    QString previewError;
    std::string notice;
    QStringList emptyBoxes;
    const QStringList written
        = setupcheck::WritePreview(absolute, QString::fromStdString(previewDir), previewError, notice, &emptyBoxes);
    // Only a remark: the status stays 0, and stdout keeps to the list of pictures.
    if (!notice.empty()) std::fprintf(stderr, "setupcheck: %s\n", notice.c_str());
    for (const QString& where : emptyBoxes)
        std::fprintf(stderr, "setupcheck: %s (no font of the folder writes them: setupcheck --add-fonts)\n",
                     qPrintable(where));
    // An empty list means failure. WritePreview clears it when a save fails, so pictures saved
    // earlier in that run may be in the directory without being listed.
    if (written.isEmpty()) {
        std::fprintf(stderr, "setupcheck: %s\n", qPrintable(previewError));
        return 1;
    }
    for (const QString& path : written) std::printf("%s\n", qPrintable(path));
    return 0;
}
