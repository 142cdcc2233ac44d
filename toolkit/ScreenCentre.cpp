#include "toolkit/ScreenCentre.h"

#include "toolkit/CentredPlacement.h"
#include "toolkit/DesktopKind.h"
#include "toolkit/X11WindowManager.h"
#include "toolkit/wayland/WaylandDialogs.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace toolkit {
namespace {

CentringPhases::LastFrame lastFrame;

// Feeds a window's placement what its window and the window manager say,
// and moves it where the placement says.
class Centring : public QObject, public QAbstractNativeEventFilter {
public:
    static constexpr const char* kName = "screenCentring";

    explicit Centring(QWidget* window)
        : QObject(window), window_(window), phases_(X11WindowManager::Get().declaresFrames, lastFrame)
    {
        setObjectName(QLatin1String(kName));
        window->winId();  // creates the native window, so that windowHandle() is not null
        window->installEventFilter(this);
        window->windowHandle()->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Centring() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        TakeFrameDeclaration();
        if (watched == window_->windowHandle()) {
            // Qt has handled the map by now: the frame it reports is fresh.
            if (event->type() == QEvent::Expose && window_->windowHandle()->isExposed()) MoveTo(phases_.Mapped(Now()));
            return false;
        }
        switch (event->type()) {
        case QEvent::Show:
            MoveTo(phases_.Shown(Now()));
            break;
        case QEvent::Hide:
            phases_.Hidden();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            MoveTo(phases_.MovedOrResized(Now()));
            break;
        case QEvent::WindowActivate:
            MoveTo(phases_.Activated(Now()));
            break;
        default:
            break;
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType == "xcb_generic_event_t" && window_ && IsFrameDeclaration(message, window_->winId())) {
            // Taken once Qt has read the event too, so that it reports the
            // new frame: with the window's next event (its map comes next,
            // so the window moves before it is active), or on its own.
            frameDeclared_ = true;
            QMetaObject::invokeMethod(this, &Centring::TakeFrameDeclaration, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void TakeFrameDeclaration()
    {
        if (!std::exchange(frameDeclared_, false)) return;
        MoveTo(phases_.FrameDeclared(Now()));
    }

    CentringPhases::Now Now() const
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return {screen ? screen->availableGeometry() : QRect(), window_->size(), window_->geometry().topLeft(),
                window_->windowHandle()->frameMargins()};
    }

    void MoveTo(const std::optional<QPoint>& position)
    {
        // Client geometry, whether the window is mapped yet or not.
        if (position) window_->setGeometry(QRect(*position, window_->size()));
    }

    QPointer<QWidget> window_;
    CentringPhases phases_;
    bool frameDeclared_ = false;  // and not yet taken
};

}  // namespace

void KeepCentredOnScreen(QWidget* window)
{
    if (OnWayland(CurrentDesktop())) {
        // The compositor places every window: GNOME's centres a dialog it
        // knows as modal on its parent.
        KeepModalOnWayland(window);
        return;
    }
    if (!window->findChild<QObject*>(QLatin1String(Centring::kName), Qt::FindDirectChildrenOnly)) new Centring(window);
}

}  // namespace toolkit
