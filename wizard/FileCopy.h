#pragma once

// Module FileCopy: TFileCopyForm, the progress page (the last page), which
// runs the install sequence into its log as it becomes active.

#include "setupfiles/InstallSequence.h"
#include "toolkit/Form.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <string>
#include <string_view>

namespace Ui {
class TFileCopyForm;
}

class TFileCopyForm : public toolkit::TForm {
    Q_OBJECT
public:
    TFileCopyForm();
    ~TFileCopyForm() override;

    // What Exit says before the wizard ends, in the wizard's language.
    static QString CompletionMessage();
    // The log's own words, in the wizard's language.
    static setupfiles::LogPhrases LogPhrases();

    // The install sequence (setupfiles/InstallSequence.h), as the page runs
    // it when it becomes active: its three phases into the log, then Exit
    // enabled.
    void RunInstallSequence();

protected:
    void FormCreate() override;
    void FormActivate() override;

private:
    void CopyFilesStep(setupfiles::InstallSequence& sequence);
    void UpdateRegistryStep(setupfiles::InstallSequence& sequence);
    void UpdateStartMenuStep(setupfiles::InstallSequence& sequence);
    void Button2Click();

    // Adds a line at the end of the log. Lines gather and go into the text
    // box in large chunks, the rest at FlushLog: nothing is painted while
    // the sequence runs, and a line at a time would cost fifteen times more.
    void AppendLog(std::string_view line);
    void FlushLog();

    std::unique_ptr<Ui::TFileCopyForm> ui;
    std::string pendingLog_;  // UTF-8
};

extern QPointer<TFileCopyForm> FileCopyForm;
