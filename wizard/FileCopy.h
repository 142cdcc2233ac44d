#pragma once

#include "Form.h"

#include <QPointer>

#include <memory>
#include <string>

namespace Ui { class TFileCopyForm; }

// Last page: runs the install sequence into its log as it opens.
class TFileCopyForm : public toolkit::TForm {
    Q_OBJECT
public:
    TFileCopyForm();
    ~TFileCopyForm() override;

    // Adds a line at the end of the log. Lines gather and go into the text
    // box in large chunks, the rest at FlushLog: nothing is painted while
    // the sequence runs, and a line at a time would cost fifteen times more.
    void AppendLog(const std::string& line);
    void FlushLog();
    void EnableExit();

protected:
    void FormCreate() override;
    void FormActivate() override;

private:
    void Button2Click();

    std::unique_ptr<Ui::TFileCopyForm> ui;
    std::string pendingLog_;
};

extern QPointer<TFileCopyForm> FileCopyForm;

// The install sequence and its phases; each writes to FileCopyForm's log.
// Nothing on the machine changes: each phase is only its log lines.
void RunInstallSequence();
void CopyFilesStep();
void UpdateRegistryStep();
void UpdateStartMenuStep();
