#include "tests/support/Harness.h"

#include "toolkit/Application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>

ProgramFolder::ProgramFolder(const QString& programName) : programName_(programName)
{
    // A file where the program would be, as a real install has one.
    write(programName_, QByteArray());
}

void ProgramFolder::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
}

ScriptedBoxes::ScriptedBoxes()
{
    previous_ = toolkit::SetMessageBoxScript([this](const toolkit::MessageBoxRequest& request) {
        asked.append(request);
        if (onAsk) onAsk(request);
        if (!answers_.empty()) {
            const toolkit::Answer answer = answers_.front();
            answers_.pop_front();
            return answer;
        }
        if (request.offered == QList<toolkit::Answer>{toolkit::Answer::Ok}) return toolkit::Answer::Ok;
        qFatal("No answer queued for the box \"%s\": %s", qPrintable(request.caption), qPrintable(request.text));
    });
}

ScriptedBoxes::~ScriptedBoxes() { toolkit::SetMessageBoxScript(std::move(previous_)); }

User::User()
{
    qApp->installEventFilter(this);
    connect(&timer_, &QTimer::timeout, this, &User::poll);
    timer_.start(5);
}

User::~User() { qApp->removeEventFilter(this); }

bool User::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        seen << watched->objectName();
    return false;
}

void User::on(const QString& windowName, Action act, Ready ready)
{
    steps_.append({windowName, std::move(act), std::move(ready)});
}

void User::poll()
{
    if (failed_) {
        if (toolkit::Application) toolkit::Application->Terminate();
        if (QWidget* window = QApplication::activeModalWidget()) window->close();
        return;
    }
    if (busy_ || finished()) return;
    QWidget* window = QApplication::activeModalWidget();
    const Step& step = steps_[next_];
    // While an action runs (waiting a moment, say), its window is left alone;
    // a box that the action opens over it is the next step's to answer.
    if (!window || !window->isVisible() || window == actingOn_ || window->objectName() != step.name) return;
    if (!window->isActiveWindow()) {
        // What a window manager does when a box over the window closes; the
        // headless platform leaves it to us.
        window->activateWindow();
        return;
    }
    if (step.ready && !step.ready(window)) return;
    ++next_;
    // Acted on from a fresh event: an action that opens a modal box waits in
    // its loop, and the polling must go on inside it.
    busy_ = true;
    QTimer::singleShot(0, window, [this, act = step.act, target = QPointer<QWidget>(window)] {
        busy_ = false;
        if (!target) return;
        QPointer<QWidget> outer = std::exchange(actingOn_, target);
        act(target);
        actingOn_ = outer;
        failed_ = failed_ || QTest::currentTestFailed();
    });
}

QWidget* Control(QWidget* window, const char* name)
{
    auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
    if (!control) qFatal("no control %s in %s", name, qPrintable(window->objectName()));
    return control;
}

void PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window) target = window;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

void Click(QWidget* window, const char* controlName)
{
    QWidget* control = Control(window, controlName);
    // A choice answers a click on its mark or its label, not on the empty
    // room its label leaves, where the middle of a short label may fall.
    if (auto* choice = qobject_cast<QRadioButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(choice);
        const QRect mark = choice->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, choice);
        QTest::mouseClick(choice, Qt::LeftButton, {}, mark.center());
        return;
    }
    QTest::mouseClick(control, Qt::LeftButton);
}
