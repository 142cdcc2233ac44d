#pragma once

#include "toolkit/Form.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <exception>
#include <string>

namespace toolkit {

// The application object: owns the windows, knows the program's own file and
// title, and carries the termination request.
class TApplication {
public:
    // exeName: the program's own file; tests put a program in a folder of their own.
    explicit TApplication(std::string exeName);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // The program's folder, ending in "/"; the data files beside it are read from here.
    std::string ExecutableDirectory() const;
    const QString& Title() const { return title_; }

    // Creates a window owned by this object and runs its creation handler.
    template <class Form> Form* CreateForm()
    {
        auto* form = new Form();
        Adopt(form);
        return form;
    }
    void DestroyForm(TForm* form);

    // Ends the modal wait on screen; no page is shown after it.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // The error box for an exception that reached the toolkit.
    void ShowException(const std::exception& error) const;

private:
    friend class TForm;
    void Adopt(TForm* form);
    void EnterModal(TForm* form) { modal_.append(form); }
    void LeaveModal(TForm* form) { modal_.removeAll(form); }
    const QList<QPointer<TForm>>& Forms() const { return forms_; }

    std::string exeName_;
    QString title_;
    bool terminated_ = false;
    QList<QPointer<TForm>> forms_;
    QList<QPointer<TForm>> modal_;
};

// The one application object of the process, set while it exists.
extern TApplication* Application;

// The error box's text: the message, with a full stop added when its last
// character sorts after ".".
QString ErrorBoxText(const QString& message);

}  // namespace toolkit
