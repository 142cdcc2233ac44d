#pragma once

// The application object: owns the windows, knows the program's own file and
// title, and carries the termination request.

#include "toolkit/Form.h"
#include "toolkit/WindowRegistry.h"

#include <QString>

#include <string>

namespace toolkit {

class TApplication {
public:
    // exeName: the program's own file; tests put a program in a folder of their own.
    explicit TApplication(std::string exeName);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The program's folder, ending in "/"; the data files beside it are read from here.
    std::string ExecutableDirectory() const;
    const QString& Title() const { return windows_.Title(); }

    // Creates a window owned by this object and runs its creation handler.
    template <class Form> Form* CreateForm() { return TForm::Create<Form>(); }
    void DestroyForm(TForm* form);

    // Ends the modal wait on screen; no page is shown after it.
    void Terminate() { windows_.Terminate(); }
    bool Terminated() const { return windows_.Terminated(); }

private:
    std::string exeName_;
    WindowRegistry windows_;  // every form made while this object exists
};

// The one application object of the process, set while it exists.
extern TApplication* Application;

}  // namespace toolkit
