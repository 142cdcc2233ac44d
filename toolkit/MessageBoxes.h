#pragma once

// MessageBoxes: every message box, behind one seam that tests script; the
// caller gives the caption.

#include <QList>
#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

namespace toolkit {

enum class Answer { Ok, Yes, No, Cancel };

enum class MessageBoxKind {
    Plain,  // no icon, one OK
    Error,  // error icon, one OK
    Confirmation,  // question icon, Yes then No; Escape answers No, the close box Cancel
};

struct MessageBoxRequest {
    MessageBoxKind kind;
    QString caption;
    QString text;
    QList<Answer> offered;  // every answer the box can give
};

// Shows a box centred over the window on screen and waits for its answer.
Answer ShowMessageBox(const MessageBoxRequest& request);

// The box ShowMessageBox would show, not yet shown, for a picture of it; the
// caller owns it.
QMessageBox* CreateMessageBox(const MessageBoxRequest& request, QWidget* parent = nullptr);

// "Are you sure ...?" boxes: captioned "Confirm" (or its translation).
Answer Confirm(const QString& text);
// A plain message; the caller gives the caption (the application's title).
void ShowMessage(const QString& caption, const QString& text);
// The error box for an error's message, shown as ErrorBoxText makes it.
void ShowErrorBox(const QString& caption, const QString& message);

// The error box's text: the message, with a full stop added when its last
// character sorts after ".".
QString ErrorBoxText(const QString& message);

// Tests answer the boxes through a script instead of the screen. An answer
// that the box does not offer stops the program, so a test cannot pass on it.
using MessageBoxScript = std::function<Answer(const MessageBoxRequest&)>;
// Returns the script that was in place.
MessageBoxScript SetMessageBoxScript(MessageBoxScript script);

}  // namespace toolkit
