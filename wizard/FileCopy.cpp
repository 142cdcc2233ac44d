#include "wizard/FileCopy.h"

#include "ui_FileCopy.h"

#include "setupfiles/InstallScript.h"
#include "setupfiles/ProfileFile.h"
#include "setupfiles/TextEncoding.h"
#include "toolkit/Application.h"
#include "toolkit/DataText.h"
#include "toolkit/MessageBoxes.h"
#include "wizard/SetupState.h"

#include <QPlainTextEdit>
#include <QPushButton>

QPointer<TFileCopyForm> FileCopyForm;

namespace {
constexpr size_t kLogChunkBytes = 256 * 1024;
}

TFileCopyForm::TFileCopyForm() : ui(std::make_unique<Ui::TFileCopyForm>())
{
    ui->setupUi(this);
    connect(ui->Button2, &QPushButton::clicked, this, &TFileCopyForm::Button2Click);
}

TFileCopyForm::~TFileCopyForm() = default;

void TFileCopyForm::FormCreate() { setWindowTitle(toolkit::FromDataText(WindowTitle)); }

void TFileCopyForm::FormActivate() { RunInstallSequence(); }

void TFileCopyForm::Button2Click()
{
    toolkit::ShowMessage(QString::fromLatin1(kCompletionMessage));
    Close();
}

void TFileCopyForm::AppendLog(std::string_view line)
{
    setupfiles::AppendDataText(pendingLog_, line, codePage_);
    pendingLog_ += '\n';
    // Large chunks: the text waiting here would otherwise double the log's memory.
    if (pendingLog_.size() >= kLogChunkBytes) FlushLog();
}

void TFileCopyForm::FlushLog()
{
    if (pendingLog_.empty()) return;
    pendingLog_.pop_back();  // each insertion starts its own line
    ui->Memo1->appendPlainText(QString::fromStdString(pendingLog_));
    pendingLog_.clear();  // keeps its room for the next chunk
}

void TFileCopyForm::RunInstallSequence()
{
    codePage_ = setupfiles::UserWindowsCodePage();
    CopyFilesStep();
    UpdateRegistryStep();
    UpdateStartMenuStep();
    ui->Button2->setEnabled(true);
}

void TFileCopyForm::CopyFilesStep()
{
    {
        // Scoped: the parsed copy of the script goes as soon as the walk ends.
        const setupfiles::ProfileFile script(toolkit::Application->ExecutableDirectory() + "install.dat");
        AppendLog(std::string(setupfiles::kScriptHeader) + script.FileName());
        AppendLog(setupfiles::kCopyingFiles);
        if (InstallType == kStationSoftware)
            setupfiles::WalkInstallScript(script, [this](const std::string& line) { AppendLog(line); });
    }
    FlushLog();
}

void TFileCopyForm::UpdateRegistryStep()
{
    AppendLog(setupfiles::kUpdatingRegistry);
    FlushLog();
}

void TFileCopyForm::UpdateStartMenuStep()
{
    AppendLog(setupfiles::kUpdatingStartMenu);
    FlushLog();
}
