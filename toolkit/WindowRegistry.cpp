/*
 * Keeps weak pointers to the dialogs, so a destroyed window drops out by itself.
 */
#include "toolkit/WindowRegistry.h"

namespace toolkit {

WindowRegistry::WindowRegistry(QString title) : title_(std::move(title))
{
    // One registry at a time: the destructor clears current_ without checking whose it is.
    Q_ASSERT(!current_);
    current_ = this;
}

WindowRegistry::~WindowRegistry() { current_ = nullptr; }

QList<QDialog*> WindowRegistry::Windows() const
{
    QList<QDialog*> alive;
    for (const QPointer<QDialog>& window : windows_)
        if (window) alive.append(window.data());
    return alive;
}

void WindowRegistry::Terminate()
{
    terminated_ = true;
    for (const QPointer<QDialog>& window : std::as_const(modal_))
        if (window) window->done(QDialog::Rejected);
}

}  // namespace toolkit
