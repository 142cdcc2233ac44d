#include "toolkit/MessageBoxes.h"

#include "setupfiles/InformationText.h"
#include "toolkit/FocusWithoutManager.h"
#include "toolkit/FolderFaces.h"
#include "toolkit/ScreenCentre.h"
#include "toolkit/wayland/WaylandFrames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>

#include <memory>
#include <utility>

namespace toolkit {
namespace {

// Handed out by reference so that SetMessageBoxScript can replace it in place. An empty function
// means that boxes go to the screen.
MessageBoxScript& Script()
{
    static MessageBoxScript script;
    return script;
}

// Yes stands before No on every desktop, as users of this program expect;
// GNOME's and macOS's layouts would put No first.
class WindowsButtonOrder : public QProxyStyle {
public:
    // On a style it is given: left to find one itself, a proxy asks for the
    // desktop's style, then Qt's Windows style, and crashes where neither
    // is built.
    explicit WindowsButtonOrder(QStyle* base) : QProxyStyle(base) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonLayout) return QDialogButtonBox::WinLayout;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The style a proxy stands on: the one of that name, else the first Qt has
// (a style made by hand has no name).
QStyle* NewBaseStyle(const QString& name)
{
    if (QStyle* style = QStyleFactory::create(name)) return style;
    for (const QString& key : QStyleFactory::keys())
        if (QStyle* style = QStyleFactory::create(key)) return style;
    return nullptr;
}

// Tells the title bar's close box from the buttons: only the close box
// closes the box before any button was clicked.
class Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;
    // Needed because Qt reports the escape button as clicked when the title bar closes a box: on a
    // confirmation that would look like No.
    bool closedByCloseBox = false;
    bool buttonClicked = false;
    QPushButton* yes = nullptr;  // on a confirmation
    QPushButton* no = nullptr;

    void setVisible(bool visible) override
    {
        // Must come before the base call, while the box is still on screen. Hiding a box that is
        // not visible skips it.
        if (!visible && isVisible()) AwaitFrameDone(this);
        QMessageBox::setVisible(visible);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (!buttonClicked) closedByCloseBox = true;
        QMessageBox::closeEvent(event);
    }
};

QMessageBox::Icon IconFor(MessageBoxKind kind)
{
    switch (kind) {
    case MessageBoxKind::Plain:
        return QMessageBox::NoIcon;
    case MessageBoxKind::Error:
        return QMessageBox::Critical;
    case MessageBoxKind::Confirmation:
        return QMessageBox::Question;
    }
    // Reached only by a value outside the enumeration.
    return QMessageBox::NoIcon;
}

Box* NewBox(const MessageBoxRequest& request, QWidget* parent)
{
    UseFacesFor(request.caption + request.text);
    auto* box = new Box(IconFor(request.kind), request.caption, request.text, QMessageBox::NoButton, parent);
    box->setObjectName(request.kind == MessageBoxKind::Confirmation ? QStringLiteral("ConfirmationBox")
                           : request.kind == MessageBoxKind::Error  ? QStringLiteral("ErrorBox")
                                                                    : QStringLiteral("MessageBox"));
    // On the box's own row of buttons (a style is not handed down to a
    // widget's children), and only where the desktop orders them otherwise:
    // Windows' own style draws the row as it draws every other box.
    const bool ordered
        = box->style()->styleHint(QStyle::SH_DialogButtonLayout, nullptr, box) == QDialogButtonBox::WinLayout;
    if (QStyle* base = ordered ? nullptr : NewBaseStyle(box->style()->name())) {
        auto* order = new WindowsButtonOrder(base);
        order->setParent(box);
        for (QDialogButtonBox* buttons : box->findChildren<QDialogButtonBox*>()) buttons->setStyle(order);
    }
    box->setTextFormat(Qt::PlainText);
    QObject::connect(box, &QMessageBox::buttonClicked, box, [box] { box->buttonClicked = true; });
    if (request.kind == MessageBoxKind::Confirmation) {
        box->yes = box->addButton(QCoreApplication::translate("MessageBoxes", "&Yes"), QMessageBox::YesRole);
        box->no = box->addButton(QCoreApplication::translate("MessageBoxes", "&No"), QMessageBox::NoRole);
        box->setDefaultButton(box->yes);
        box->setEscapeButton(box->no);
    } else {
        QPushButton* ok = box->addButton(QCoreApplication::translate("MessageBoxes", "OK"), QMessageBox::AcceptRole);
        box->setDefaultButton(ok);
        box->setEscapeButton(ok);
    }
    return box;
}

Answer ShowOnScreen(const MessageBoxRequest& request)
{
    // Read before exec, which makes the new box the active modal widget. Without a modal window
    // the box gets no parent.
    const QPointer<QWidget> below = QApplication::activeModalWidget();
    const std::unique_ptr<Box> box(NewBox(request, below));
    KeepCentredOnScreen(box.get());
    TakeFocusWhenShown(box.get());
    box->exec();
    GiveFocusBack(below);

    if (request.kind != MessageBoxKind::Confirmation) return Answer::Ok;
    // Tested before the clicked button, which is also set after a close from the title bar.
    if (box->closedByCloseBox) return Answer::Cancel;
    if (box->clickedButton() == box->yes) return Answer::Yes;
    if (box->clickedButton() == box->no) return Answer::No;
    // An end by neither button counts as Cancel, not as consent.
    return Answer::Cancel;
}

const char* NameOf(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return "Ok";
    case Answer::Yes:
        return "Yes";
    case Answer::No:
        return "No";
    case Answer::Cancel:
        return "Cancel";
    }
    return "?";
}

}  // namespace

Answer ShowMessageBox(const MessageBoxRequest& request)
{
    // Only scripted answers are checked against the offered ones; the screen path returns before
    // that.
    if (!Script()) return ShowOnScreen(request);
    const Answer answer = Script()(request);
    // For example, a script that answers Yes to ShowMessage ends the program here, since that box
    // offers only Ok.
    if (!request.offered.contains(answer))
        qFatal("Scripted answer %s is not offered by the box \"%s\": %s", NameOf(answer), qPrintable(request.caption),
               qPrintable(request.text));
    return answer;
}

Answer Confirm(const QString& text)
{
    // Cancel has no button but is offered, because the close box gives it.
    return ShowMessageBox({MessageBoxKind::Confirmation,
                           QCoreApplication::translate("MessageBoxes", "Confirm"),
                           text,
                           {Answer::Yes, Answer::No, Answer::Cancel}});
}

void ShowMessage(const QString& caption, const QString& text)
{
    ShowMessageBox({MessageBoxKind::Plain, caption, text, {Answer::Ok}});
}

QString ErrorBoxText(const QString& message)
{
    return QString::fromStdString(setupfiles::ErrorBoxText(message.toStdString()));
}

void ShowErrorBox(const QString& caption, const QString& message)
{
    // The text is finished before the request is made, so a script sees the same words as a person
    // would.
    ShowMessageBox({MessageBoxKind::Error, caption, ErrorBoxText(message), {Answer::Ok}});
}

// Goes past the script, and leaves out the centring and focus steps that ShowOnScreen adds.
QMessageBox* CreateMessageBox(const MessageBoxRequest& request, QWidget* parent) { return NewBox(request, parent); }

// Passing an empty function brings the screen back; passing the returned script restores the
// earlier state.
MessageBoxScript SetMessageBoxScript(MessageBoxScript script) { return std::exchange(Script(), std::move(script)); }

}  // namespace toolkit
