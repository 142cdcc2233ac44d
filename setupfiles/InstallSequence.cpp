/*
 * Produces the progress log line by line. The phases go through Emit, which joins a ready UTF-8
 * phrase with data text decoded using the code page fetched at construction, then calls the sink.
 * CopyFiles also walks the script if asked, and keeps the reason it stopped.
 */
#include "setupfiles/InstallSequence.h"

#include "setupfiles/ProfileFile.h"
#include "setupfiles/TextEncoding.h"

namespace setupfiles {

InstallSequence::InstallSequence(std::string scriptPath, bool walkScript, LineSink sink, LogPhrases phrases)
    : scriptPath_(std::move(scriptPath)), walkScript_(walkScript), sink_(std::move(sink)), phrases_(std::move(phrases)),
      codePage_(UserWindowsCodePage())
{
}

void InstallSequence::Emit(std::string_view phrase, std::string_view data)
{
    // Overwrites the previous line in place, so a sink that keeps a line must copy it.
    line_.assign(phrase);
    AppendDataText(line_, data, codePage_);
    sink_(line_);
}

void InstallSequence::CopyFiles()
{
    // Local: the parsed copy of the script goes as soon as the walk ends.
    const ProfileFile script(scriptPath_);
    Emit(phrases_.scriptHeader, script.FileName());
    Emit(phrases_.copyingFiles);
    if (!walkScript_) return;
    stop_ = WalkInstallScript(script, [this](const ScriptEntry& entry) {
        Emit({}, entry.value);
        Emit({}, entry.common);
    });
}

void InstallSequence::UpdateRegistry() { Emit(phrases_.updatingRegistry); }

void InstallSequence::UpdateStartMenu() { Emit(phrases_.updatingStartMenu); }

void InstallSequence::Run()
{
    CopyFiles();
    UpdateRegistry();
    UpdateStartMenu();
}

}  // namespace setupfiles
