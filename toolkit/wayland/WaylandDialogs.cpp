#include "toolkit/wayland/WaylandDialogs.h"

#include "toolkit/wayland/WaylandProbe.h"
#include "toolkit/wayland/WaylandQtConnection.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace toolkit {
namespace {

using wayland::Interface;
using wayland::Message;
using wayland::wl_proxy;

// gtk_shell1 and gtk_surface1 as GNOME's protocol file defines them, every
// request and event in order (libwayland marshals by position); only
// get_gtk_surface and set_modal are sent, at version 1.
const Interface* gNoTypes[6] = {};
const Interface* gGetGtkSurfaceTypes[2] = {};
extern const Interface kGtkSurface;
const Message kShellRequests[] = {{"get_gtk_surface", "no", gGetGtkSurfaceTypes},
                                  {"set_startup_id", "?s", gNoTypes},
                                  {"system_bell", "?o", gNoTypes},
                                  {"notify_launch", "3s", gNoTypes}};
const Message kShellEvents[] = {{"capabilities", "u", gNoTypes}};
const Interface kGtkShell = {"gtk_shell1", 1, 4, kShellRequests, 1, kShellEvents};
const Message kSurfaceRequests[] = {{"set_dbus_properties", "?s?s?s?s?s?s", gNoTypes},
                                    {"set_modal", "", gNoTypes},
                                    {"unset_modal", "", gNoTypes},
                                    {"present", "u", gNoTypes},
                                    {"request_focus", "3?s", gNoTypes},
                                    {"release", "4", gNoTypes},
                                    {"titlebar_gesture", "5uou", gNoTypes}};
const Message kSurfaceEvents[] = {{"configure", "a", gNoTypes}, {"configure_edges", "2a", gNoTypes}};
const Interface kGtkSurface = {"gtk_surface1", 1, 7, kSurfaceRequests, 2, kSurfaceEvents};
constexpr uint32_t kGetGtkSurface = 0;
constexpr uint32_t kSetModal = 1;
constexpr uint32_t kSetMaxSize = 7;  // xdg_toplevel, after destroy, set_parent, set_title, ...
constexpr uint32_t kSetMinSize = 8;

// GNOME's shell global, bound once on Qt's own connection.
class GtkShell {
public:
    static GtkShell& Get()
    {
        static GtkShell shell;
        return shell;
    }

    // Tells the compositor the size of a fixed-size window as it shows it,
    // Qt's own title bar and border counted: Qt 6.4 leaves them out of the
    // size hints, and a compositor that takes the hints at their word
    // places a smaller window than the one drawn (off centre by half the
    // title bar on GNOME).
    void SetFixedSize(void* toplevel, const QSize& framed)
    {
        if (!connection_.marshal || !toplevel) return;
        connection_.marshal(static_cast<wl_proxy*>(toplevel), kSetMaxSize, framed.width(), framed.height());
        connection_.marshal(static_cast<wl_proxy*>(toplevel), kSetMinSize, framed.width(), framed.height());
    }

    // Marks the surface as a modal dialog, where the compositor has
    // gtk_shell1.
    void SetModal(void* surface)
    {
        if (!shell_ || !surface) return;
        wl_proxy* gtkSurface = connection_.marshalConstructor(shell_, kGetGtkSurface, &kGtkSurface, nullptr, surface);
        if (!gtkSurface) return;
        connection_.marshal(gtkSurface, kSetModal);
        // Client side only: the compositor forgets it with the surface.
        connection_.destroy(gtkSurface);
    }

private:
    GtkShell()
    {
        // The probe saw the globals already: ask again only to bind one.
        if (!WaylandCompositor::Get().offersGtkShell) return;
        const Interface* surfaceInterface = connection_.CoreInterface("wl_surface_interface");
        if (!surfaceInterface) return;
        gGetGtkSurfaceTypes[0] = &kGtkSurface;
        gGetGtkSurfaceTypes[1] = surfaceInterface;
        // Its events (and its surfaces') are let pass: nothing here listens.
        shell_ = connection_.Bind(kGtkShell, 1);
    }

    wayland::QtConnection& connection_ = wayland::QtConnection::Get();
    wl_proxy* shell_ = nullptr;
};

// Tells the compositor once per showing, when the window's first frame is
// about to be drawn: the compositor knows the window by then, and has not
// yet placed it (both requests take effect with that frame).
class ModalOnWayland : public QObject {
public:
    static constexpr const char* kName = "toolkit-modal-on-wayland";

    explicit ModalOnWayland(QWidget* window) : QObject(window), widget_(window)
    {
        setObjectName(QLatin1String(kName));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget_ && event->type() == QEvent::Show && widget_->windowHandle()
            && window_ != widget_->windowHandle()) {
            window_ = widget_->windowHandle();
            window_->installEventFilter(this);
        } else if (watched == window_) {
            if (event->type() == QEvent::Hide) unmarked_ = true;
            if (event->type() == QEvent::Expose && unmarked_ && window_->isExposed()) {
                unmarked_ = false;
                Mark();
            }
        }
        return false;
    }

private:
    void Mark()
    {
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        if (!native) return;
        GtkShell& shell = GtkShell::Get();
        // Where the compositor draws the frame, Qt's hints are right already.
        if (window_->minimumSize() == window_->maximumSize() && !window_->frameMargins().isNull())
            shell.SetFixedSize(native->nativeResourceForWindow("xdg_toplevel", window_),
                               window_->frameGeometry().size());
        shell.SetModal(native->nativeResourceForWindow("surface", window_));
    }

    QPointer<QWidget> widget_;
    QPointer<QWindow> window_;
    bool unmarked_ = true;
};

}  // namespace

void KeepModalOnWayland(QWidget* window)
{
    if (!window->findChild<QObject*>(QLatin1String(ModalOnWayland::kName), Qt::FindDirectChildrenOnly))
        new ModalOnWayland(window);
}

}  // namespace toolkit
