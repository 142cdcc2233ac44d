#include "FileCopy.h"

#include "ui_FileCopy.h"

#include "Application.h"
#include "BackGround.h"
#include "InstallScript.h"
#include "MessageBoxes.h"
#include "ProfileFile.h"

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

void TFileCopyForm::FormCreate() { setWindowTitle(QString::fromLocal8Bit(WindowTitle)); }

void TFileCopyForm::FormActivate() { RunInstallSequence(); }

void TFileCopyForm::Button2Click()
{
    toolkit::ShowMessage(QStringLiteral("Setup has successfully completed installation. "
                                        "To use the installed software you must re-start your computer."));
    Close();
}

void TFileCopyForm::AppendLog(const std::string& line)
{
    pendingLog_ += line;
    pendingLog_ += '\n';
    // Large chunks: the text waiting here would otherwise double the log's memory.
    if (pendingLog_.size() >= kLogChunkBytes) FlushLog();
}

void TFileCopyForm::FlushLog()
{
    if (pendingLog_.empty()) return;
    pendingLog_.pop_back();  // each insertion starts its own line
    ui->Memo1->appendPlainText(QString::fromLocal8Bit(pendingLog_));
    pendingLog_.clear();  // keeps its room for the next chunk
}

void TFileCopyForm::EnableExit() { ui->Button2->setEnabled(true); }

void CopyFilesStep()
{
    {
        // Scoped: the parsed copy of the script goes as soon as the walk ends.
        const setupfiles::ProfileFile script(toolkit::Application->ExecutableDirectory() + "install.dat");
        FileCopyForm->AppendLog("Install script: " + script.FileName());
        FileCopyForm->AppendLog("Copying files...");
        if (InstallType == 1)
            setupfiles::WalkInstallScript(script, [](const std::string& line) { FileCopyForm->AppendLog(line); });
    }
    FileCopyForm->FlushLog();
}

void UpdateRegistryStep()
{
    FileCopyForm->AppendLog("Updating Registry...");
    FileCopyForm->FlushLog();
}

void UpdateStartMenuStep()
{
    FileCopyForm->AppendLog("Updating Start Menu...");
    FileCopyForm->FlushLog();
}

void RunInstallSequence()
{
    CopyFilesStep();
    UpdateRegistryStep();
    UpdateStartMenuStep();
    FileCopyForm->EnableExit();
}
