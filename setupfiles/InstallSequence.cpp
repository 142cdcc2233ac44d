#include "setupfiles/InstallSequence.h"

#include "setupfiles/ProfileFile.h"
#include "setupfiles/TextEncoding.h"

namespace setupfiles {
namespace {

constexpr std::string_view kScriptHeader = "Install script: ";
constexpr std::string_view kCopyingFiles = "Copying files...";
constexpr std::string_view kUpdatingRegistry = "Updating Registry...";
constexpr std::string_view kUpdatingStartMenu = "Updating Start Menu...";

}  // namespace

InstallSequence::InstallSequence(std::string scriptPath, bool walkScript, LineSink sink)
    : scriptPath_(std::move(scriptPath)), walkScript_(walkScript), sink_(std::move(sink)),
      codePage_(UserWindowsCodePage())
{
}

void InstallSequence::Emit(std::string_view bytes)
{
    line_.clear();
    AppendDataText(line_, bytes, codePage_);
    sink_(line_);
}

void InstallSequence::CopyFiles()
{
    // Local: the parsed copy of the script goes as soon as the walk ends.
    const ProfileFile script(scriptPath_);
    Emit(std::string(kScriptHeader) + script.FileName());
    Emit(kCopyingFiles);
    if (!walkScript_) return;
    stop_ = WalkInstallScript(script, [this](const ScriptEntry& entry) {
        Emit(entry.value);
        Emit(entry.common);
    });
}

void InstallSequence::UpdateRegistry() { Emit(kUpdatingRegistry); }

void InstallSequence::UpdateStartMenu() { Emit(kUpdatingStartMenu); }

void InstallSequence::Run()
{
    CopyFiles();
    UpdateRegistry();
    UpdateStartMenu();
}

}  // namespace setupfiles
