#pragma once

// Form: TForm, the modal page contract: creation and activation handlers
// (their errors in the error box), the modal showing, and the keys.

#include <QDialog>
#include <QList>
#include <QPointer>

namespace toolkit {

// The base of every window: a form loaded from its .ui, captioned with its
// form object name at load, with a creation and an activation handler. A
// form joins the program's windows (toolkit/WindowRegistry.h) as it is made.
class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    // Makes a form of class Form and runs its creation: its layout's units,
    // its caption, then its creation handler.
    template <class Form> static Form* Create()
    {
        auto* form = new Form();
        form->RunCreation();
        return form;
    }

    // Shows the form centred on the screen, every other window disabled, and
    // waits until it is closed; the form is then hidden, not destroyed.
    // The activation handler runs once, after the form is on screen.
    void ShowModal();
    // Shows the form without waiting, as the window that carries the
    // program's one taskbar entry, named with the application title.
    void Show();
    // Ends the modal wait with the cancel result.
    void Close();

protected:
    // Run once while the form is created. An exception is shown in the
    // error box; the rest of the handler is skipped and creation goes on.
    virtual void FormCreate() {}
    // Run once per modal showing, as the form becomes active.
    virtual void FormActivate() {}

    bool event(QEvent* event) override;
    // Hidden only once its last frame is done (toolkit/wayland/WaylandFrames.h).
    void setVisible(bool visible) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Enter on a choice is the form's, whatever the desktop lets a button take.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RunCreation();
    // The steps of ShowModal.
    QList<QPointer<QWidget>> DisableOtherWindows();  // returns those it disabled
    void StayAboveFirstWindow();
    void FocusActiveControl();
    void WaitUntilClosed();
    void RunActivationIfDue();
    bool PressMnemonic(int key);

    bool activationDue_ = false;
};

}  // namespace toolkit
