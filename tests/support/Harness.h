#pragma once

// The tests' harness: a program's folder, scripted answers to the message
// boxes, and a user acting on the real modal pages as they come up.

#include "toolkit/MessageBoxes.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <functional>
#include <string>

class QWidget;

// A folder that holds a program and its data files, as the wizard is shipped.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString& programName = QStringLiteral("Setup"));
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // Where the program's own file would be; the application object is told so.
    std::string exePath() const { return filePath(programName_).toStdString(); }
    void write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
    QString programName_;
};

// Answers the message boxes in place of the screen, in order, and keeps what
// each box asked. A box that offers only OK is answered OK when no answer is
// queued; a question without a queued answer fails the program.
class ScriptedBoxes {
public:
    ScriptedBoxes();
    ~ScriptedBoxes();
    void answer(toolkit::Answer answer) { answers_.push_back(answer); }
    // Runs as each box is asked, before it is answered.
    std::function<void(const toolkit::MessageBoxRequest&)> onAsk;
    QList<toolkit::MessageBoxRequest> asked;

private:
    std::deque<toolkit::Answer> answers_;
    toolkit::MessageBoxScript previous_;
};

// Acts as a user on the windows that come up while the code under test waits
// in its modal loops: each step waits for a modal window of its name to be
// on screen, active and ready, then acts on it once. When a check inside an
// action fails, it ends the wizard and closes whatever is left on screen, so
// the failing test returns instead of waiting forever.
class User : public QObject {
public:
    using Action = std::function<void(QWidget*)>;
    using Ready = std::function<bool(QWidget*)>;

    User();
    ~User() override;
    void on(const QString& windowName, Action act, Ready ready = {});
    bool finished() const { return next_ >= steps_.size(); }
    // Every window shown, in order (object names).
    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void poll();
    struct Step {
        QString name;
        Action act;
        Ready ready;
    };
    QList<Step> steps_;
    qsizetype next_ = 0;
    bool busy_ = false;
    QPointer<QWidget> actingOn_;
    bool failed_ = false;
    QTimer timer_;
};

// Keys and clicks as a user gives them: to the widget that has the focus.
void PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void Click(QWidget* window, const char* controlName);
// The control of that object name inside the window.
QWidget* Control(QWidget* window, const char* name);
