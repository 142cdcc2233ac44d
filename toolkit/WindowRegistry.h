#pragma once

// The program's windows as each window sees the others: which exist (in the
// order they were created), which wait modally, whether the program is
// ending, and the title the desktop knows the program by. The application
// object keeps one; the forms reach it here instead of through the
// application object itself.

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

namespace toolkit {

class WindowRegistry {
public:
    explicit WindowRegistry(QString title);
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // The registry of the application object in place; nullptr when none is.
    static WindowRegistry* Current() { return current_; }

    const QString& Title() const { return title_; }

    void Add(QDialog* window) { windows_.append(window); }
    void Remove(QDialog* window) { windows_.removeAll(window); }
    // The windows alive, oldest first.
    QList<QDialog*> Windows() const;

    void EnterModal(QDialog* window) { modal_.append(window); }
    void LeaveModal(QDialog* window) { modal_.removeAll(window); }

    // Ends every modal wait; no window waits modally after it.
    void Terminate();
    bool Terminated() const { return terminated_; }

private:
    static inline WindowRegistry* current_ = nullptr;
    QString title_;
    bool terminated_ = false;
    QList<QPointer<QDialog>> windows_;
    QList<QPointer<QDialog>> modal_;
};

}  // namespace toolkit
