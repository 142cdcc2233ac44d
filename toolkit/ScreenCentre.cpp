#include "toolkit/ScreenCentre.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <xcb/xcb.h>

namespace toolkit {
namespace {

xcb_connection_t* X11Connection()
{
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.data()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection)
{
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atom == XCB_ATOM_NONE) atom = InternAtom(connection, "_NET_FRAME_EXTENTS");
    return atom;
}

// Whether the window manager running now says it declares the frames it
// draws (in _NET_SUPPORTED on the root window).
bool ManagerDeclaresFrames()
{
    xcb_connection_t* connection = X11Connection();
    if (!connection) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, root, InternAtom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
        nullptr);
    bool declares = false;
    if (reply && reply->format == 32) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / 4;
        declares = std::find(atoms, atoms + count, FrameExtentsAtom(connection)) != atoms + count;
    }
    std::free(reply);
    return declares;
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
// which Qt reports as no event of its own). For a moment after that, a move
// that takes the window off centre is undone too: under load, kwin has been
// seen to move a box that had settled in the centre. Then the window is left
// where it is, so that a user may move it.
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
            // Not yet mapped: the manager takes this position as the
            // window's place when it maps it.
            active_ = false;
            settled_.invalidate();
            CentreOnScreen(window_);
            waitForFrame_ = ManagerDeclaresFrames();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (Settling()) Centre();
            break;
        case QEvent::WindowActivate:
            active_ = true;
            if (Settling()) Centre();
            break;
        default:
            break;
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t" || !window_ || !window_->isVisible()) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
        const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
        if (change->window == window_->winId() && change->atom == FrameExtentsAtom(X11Connection()) && Settling())
            Centre();
        return false;
    }

private:
    // How long after settling a move off centre is still taken for the
    // manager's: too short for a person to have moved the window.
    static constexpr qint64 kAfterSettlingMs = 1000;

    // Once the window is on screen, a manager that declares frames gets no
    // move before it has declared this one's: while it frames the window, Qt
    // may report a passing position (0,0 under kwin), and a move computed
    // from it lands off centre.
    void Centre()
    {
        if (!waitForFrame_ || DeclaredFrame(window_)) CentreOnScreen(window_);
    }

    bool Settling()
    {
        if (!settled_.isValid()) {
            if (!active_ || (X11Connection() && !DeclaredFrame(window_))) return true;
            settled_.start();
        }
        return settled_.elapsed() < kAfterSettlingMs;
    }

    QPointer<QWidget> window_;
    bool active_ = false;
    bool waitForFrame_ = false;
    QElapsedTimer settled_;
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
