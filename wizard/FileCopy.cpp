#include "wizard/FileCopy.h"

#include "ui_FileCopy.h"

#include "toolkit/Application.h"
#include "toolkit/FolderFaces.h"
#include "toolkit/MessageBoxes.h"
#include "toolkit/TextDirection.h"
#include "wizard/SetupState.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

QPointer<TFileCopyForm> FileCopyForm;

namespace {
constexpr size_t kLogChunkBytes = 256 * 1024;
}

TFileCopyForm::TFileCopyForm() : ui(std::make_unique<Ui::TFileCopyForm>())
{
    ui->setupUi(this);
    toolkit::AlignLogByWindowDirection(ui->Memo1);
    connect(ui->Button2, &QPushButton::clicked, this, &TFileCopyForm::Button2Click);
}

TFileCopyForm::~TFileCopyForm() = default;

void TFileCopyForm::FormCreate() { setWindowTitle(QString::fromStdString(WindowTitle)); }

void TFileCopyForm::FormActivate() { RunInstallSequence(); }

QString TFileCopyForm::CompletionMessage()
{
    return tr("Setup has successfully completed installation. "
              "To use the installed software you must re-start your computer.");
}

setupfiles::LogPhrases TFileCopyForm::LogPhrases()
{
    // In a right-to-left language the script's path is isolated, so that its
    // slashes stay with it; the isolate ends with the line.
    QString header = tr("Install script: ");
    if (QGuiApplication::isRightToLeft()) header += QChar(0x2068);  // FIRST STRONG ISOLATE
    return {header.toStdString(), tr("Copying files...").toStdString(), tr("Updating Registry...").toStdString(),
            tr("Updating Start Menu...").toStdString()};
}

void TFileCopyForm::Button2Click()
{
    toolkit::ShowMessage(toolkit::Application->Title(), CompletionMessage());
    Close();
}

void TFileCopyForm::AppendLog(std::string_view line)
{
    pendingLog_.append(line);
    // The line goes in whole before the size is looked at, so a chunk may pass 256 KiB, but it
    // breaks only between lines.
    pendingLog_ += '\n';
    // Large chunks: the text waiting here would otherwise double the log's memory.
    if (pendingLog_.size() >= kLogChunkBytes) FlushLog();
}

void TFileCopyForm::FlushLog()
{
    if (pendingLog_.empty()) return;
    pendingLog_.pop_back();  // each insertion starts its own line
    const QString chunk = QString::fromStdString(pendingLog_);
    toolkit::UseFacesFor(chunk);
    ui->Memo1->appendPlainText(chunk);
    pendingLog_.clear();  // keeps its room for the next chunk
}

void TFileCopyForm::RunInstallSequence()
{
    // Only the station choice gives true here; the administration choice and no choice at all both
    // give false.
    setupfiles::InstallSequence sequence(
        toolkit::Application->ExecutableDirectory() + std::string(setupfiles::kScriptFileName),
        InstallType == kStationSoftware, [this](std::string_view line) { AppendLog(line); }, LogPhrases());
    CopyFilesStep(sequence);
    UpdateRegistryStep(sequence);
    UpdateStartMenuStep(sequence);
    // Comes last, because Exit announces that the installation is complete.
    ui->Button2->setEnabled(true);
}

void TFileCopyForm::CopyFilesStep(setupfiles::InstallSequence& sequence)
{
    sequence.CopyFiles();
    FlushLog();
}

void TFileCopyForm::UpdateRegistryStep(setupfiles::InstallSequence& sequence)
{
    sequence.UpdateRegistry();
    FlushLog();
}

void TFileCopyForm::UpdateStartMenuStep(setupfiles::InstallSequence& sequence)
{
    sequence.UpdateStartMenu();
    FlushLog();
}
