// The program's own title bar on Wayland, as a plugin of QtWaylandClient's
// decoration kind ("setup"): decoration/TitleBar lays it out and draws it;
// here it meets QtWaylandClient, which hands it the pointer and touch input
// over the bar and asks it to paint. Built against the private headers of
// the QtWaylandClient the shipped folder carries: the program takes it only
// where the QtWaylandClient in use is that build or of that very version
// (toolkit/wayland/WaylandTitleBars).

#include "decoration/TitleBar.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPainter>
#include <QtWaylandClient/private/qwaylandabstractdecoration_p.h>
#include <QtWaylandClient/private/qwaylanddecorationplugin_p.h>
#include <QtWaylandClient/private/qwaylandshellsurface_p.h>
#include <QtWaylandClient/private/qwaylandwindow_p.h>
#include <qpa/qwindowsysteminterface.h>

namespace decoration {
namespace {

using QtWaylandClient::QWaylandAbstractDecoration;
using QtWaylandClient::QWaylandInputDevice;

// A desktop's settings portal answers at once, or not at all where none
// runs; the first page waits no longer than this for it.
constexpr int kPortalPatienceMs = 250;

// GNOME's button layout, as the desktop's settings portal gives it, asked
// once, before the first bar is drawn; GNOME's default, the close box on the
// right, where nothing answers.
Side CloseSideOnGnome()
{
    static const Side side = [] {
        QDBusMessage read = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
        read << QStringLiteral("org.gnome.desktop.wm.preferences") << QStringLiteral("button-layout");
        // A desktop that runs no portal is not made to start one.
        read.setAutoStartService(false);
        const QDBusMessage reply = QDBusConnection::sessionBus().call(read, QDBus::Block, kPortalPatienceMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return Side::Right;
        // The portal wraps the setting's value in a variant once more.
        QVariant value = reply.arguments().constFirst();
        while (value.canConvert<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
        return CloseSideOf(value.toString());
    }();
    return side;
}

TitleBar BarForThisDesktop()
{
    const Look look = LookOf(qgetenv("XDG_CURRENT_DESKTOP"));
    return TitleBar(look, look == Look::Gnome ? CloseSideOnGnome() : Side::Right);
}

class SetupDecoration : public QWaylandAbstractDecoration {
public:
    SetupDecoration() : bar_(BarForThisDesktop()) {}

    QMargins margins(MarginsType type) const override { return type == ShadowsOnly ? QMargins() : bar_.margins(); }

protected:
    void paint(QPaintDevice* device) override
    {
        QPainter painter(device);
        const bool active = window()->handle() && window()->handle()->isActive();
        bar_.paint(painter, content(), window()->title(), active, pressed_ && overCloseBox_);
    }

    bool handleMouse(QWaylandInputDevice* input, const QPointF& local, const QPointF&, Qt::MouseButtons buttons,
                     Qt::KeyboardModifiers) override
    {
        const TitleBar::Part part = bar_.partAt(local, content());
        if (pressed_) {
            // A press on the close box is the bar's until it is let go,
            // wherever the pointer went meanwhile: a click where it ends on
            // the box, nothing elsewhere.
            setOverCloseBox(part == TitleBar::Part::CloseBox);
            const bool released = isLeftReleased(buttons);
            setMouseButtons(buttons);
            if (released) Release(part == TitleBar::Part::CloseBox);
            return true;
        }
        if (part == TitleBar::Part::Content) {
            setMouseButtons(buttons);
            return false;
        }
#if QT_CONFIG(cursor)
        waylandWindow()->restoreMouseCursor(input);
#endif
        if (isRightClicked(buttons)) {
            showWindowMenu(input);
        } else if (isLeftClicked(buttons) && part == TitleBar::Part::CloseBox) {
            pressed_ = true;
            setOverCloseBox(true);
        } else if (isLeftClicked(buttons) && part == TitleBar::Part::Bar) {
            startMove(input, buttons);
        }
        setMouseButtons(buttons);
        return true;
    }

    bool handleTouch(QWaylandInputDevice* input, const QPointF& local, const QPointF&, QEventPoint::State state,
                     Qt::KeyboardModifiers) override
    {
        const TitleBar::Part part = bar_.partAt(local, content());
        if (!pressed_ && part == TitleBar::Part::Content) return false;
        if (state == QEventPoint::Pressed && part == TitleBar::Part::CloseBox) {
            pressed_ = true;
            setOverCloseBox(true);
        } else if (state == QEventPoint::Pressed && part == TitleBar::Part::Bar) {
            if (auto* shell = waylandWindow()->shellSurface()) shell->move(input);
        } else if (pressed_) {
            setOverCloseBox(part == TitleBar::Part::CloseBox);
            if (state == QEventPoint::Released) Release(part == TitleBar::Part::CloseBox);
        }
        return true;
    }

private:
    QSize content() const { return waylandWindow()->geometry().size(); }

    void setOverCloseBox(bool over)
    {
        if (overCloseBox_ == over) return;
        overCloseBox_ = over;
        // Qt draws the bar anew only with a frame of the window's, which a
        // press on the bar alone does not bring: the window is shown anew.
        update();
        QWindowSystemInterface::handleExposeEvent(window(), QRect(QPoint(), waylandWindow()->geometry().size()));
    }

    // The close box let go: on it, the window's close box was clicked, as
    // the desktop's own would close it.
    void Release(bool onCloseBox)
    {
        pressed_ = false;
        setOverCloseBox(false);
        if (onCloseBox) QWindowSystemInterface::handleCloseEvent(window());
    }

    const TitleBar bar_;
    bool pressed_ = false;  // the press began on the close box
    bool overCloseBox_ = false;
};

class SetupDecorationPlugin : public QtWaylandClient::QWaylandDecorationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QWaylandDecorationFactoryInterface_iid FILE "setup.json")
public:
    QWaylandAbstractDecoration* create(const QString&, const QStringList&) override { return new SetupDecoration; }
};

}  // namespace
}  // namespace decoration

#include "SetupDecoration.moc"
