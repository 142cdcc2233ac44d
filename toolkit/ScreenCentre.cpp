#include "toolkit/ScreenCentre.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <optional>
#include <xcb/xcb.h>

namespace toolkit {
namespace {

xcb_connection_t* X11Connection()
{
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection)
{
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atom == XCB_ATOM_NONE) {
        constexpr char kName[] = "_NET_FRAME_EXTENTS";
        xcb_intern_atom_reply_t* reply
            = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr);
        if (reply) atom = reply->atom;
        std::free(reply);
    }
    return atom;
}

// The frame the window manager draws around the window, as it declares it
// (left, right, top, bottom); nothing before it has framed the window, or
// off X11. Qt's own frameGeometry() misses the frame of some managers' dialogs.
std::optional<QMargins> DeclaredFrame(QWidget* window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window->windowHandle()) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, FrameExtentsAtom(connection), XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    std::optional<QMargins> frame;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        frame = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }
    std::free(reply);
    return frame;
}

// Centres its window again as it comes on screen, until it is active and
// framed: the window manager may place a new window itself, a box takes its
// final size only as it shows, and the frame's size is known only once the
// manager has framed the window (it says so in a property of the window,
// which Qt reports as no event of its own). Then the window is left where
// it is, so that a user may move it.
class Centring : public QObject, public QAbstractNativeEventFilter {
public:
    static constexpr const char* kName = "screenCentring";

    explicit Centring(QWidget* window) : QObject(window), window_(window)
    {
        setObjectName(QLatin1String(kName));
        window->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Centring() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_) return false;
        switch (event->type()) {
        case QEvent::Show:
            active_ = false;
            CentreOnScreen(window_);
            break;
        case QEvent::Resize:
            if (!Settled()) CentreOnScreen(window_);
            break;
        case QEvent::WindowActivate:
            active_ = true;
            CentreOnScreen(window_);
            break;
        default:
            break;
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t" || !window_ || Settled() || !window_->isVisible()) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window == window_->winId() && change->atom == FrameExtentsAtom(X11Connection()))
            CentreOnScreen(window_);
        return false;
    }

private:
    bool Settled() const { return active_ && (!X11Connection() || DeclaredFrame(window_)); }

    QPointer<QWidget> window_;
    bool active_ = false;
};

}  // namespace

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QPoint centre = screen->availableGeometry().center();
    if (const std::optional<QMargins> frame = DeclaredFrame(window)) {
        // The client area goes where a centred frame leaves it.
        QRect framed = window->geometry().marginsAdded(*frame);
        framed.moveCenter(centre);
        const QPoint client = framed.topLeft() + QPoint(frame->left(), frame->top());
        if (client != window->geometry().topLeft()) window->windowHandle()->setPosition(client);
        return;
    }
    QRect frame = window->frameGeometry();
    frame.moveCenter(centre);
    if (frame.topLeft() != window->frameGeometry().topLeft()) window->move(frame.topLeft());
}

void KeepCentredOnScreen(QWidget* window)
{
    CentreOnScreen(window);
    if (!window->findChild<QObject*>(QLatin1String(Centring::kName), Qt::FindDirectChildrenOnly)) new Centring(window);
}

}  // namespace toolkit
