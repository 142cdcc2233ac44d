#pragma once

// Module FileCopy: TFileCopyForm, the progress page (the last page), which
// runs the install sequence into its log as it becomes active.

#include "toolkit/Form.h"

#include <QPointer>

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

    // What Exit says before the wizard ends.
    static constexpr const char* kCompletionMessage = "Setup has successfully completed installation. "
                                                      "To use the installed software you must re-start your computer.";

    // The install sequence, as the page runs it when it becomes active: its
    // three phases into the log, then Exit enabled. Nothing on the machine
    // changes: each phase is only its log lines.
    void RunInstallSequence();

protected:
    void FormCreate() override;
    void FormActivate() override;

private:
    void CopyFilesStep();
    void UpdateRegistryStep();
    void UpdateStartMenuStep();
    void Button2Click();

    // Adds a line of data-file text at the end of the log. Lines gather and go into the text
    // box in large chunks, the rest at FlushLog: nothing is painted while
    // the sequence runs, and a line at a time would cost fifteen times more.
    void AppendLog(std::string_view line);
    void FlushLog();

    std::unique_ptr<Ui::TFileCopyForm> ui;
    std::string pendingLog_;  // UTF-8
    std::string codePage_;  // of data-file text that is not UTF-8
};

extern QPointer<TFileCopyForm> FileCopyForm;
