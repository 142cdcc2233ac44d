#include "toolkit/wayland/WaylandFrames.h"

#include "toolkit/wayland/WaylandClientBuild.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QVersionNumber>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace toolkit {
namespace {

// A compositor keeps a window's answers back while it does not draw it (the
// screen blanked, the window out of sight), and draws slowly when busy: it
// is waited for this long, which a user does not notice as a window goes.
constexpr int kPatienceMs = 1000;

bool FrameThreadRaces()
{
    static const bool races = [] {
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return false;
        // Switched off by the tests that show the race where nothing narrows
        // it, and on by those that hold the wait to its word where nothing
        // races.
        const QString asked = qEnvironmentVariable("SETUP_FRAME_WAIT");
        if (asked == QLatin1String("off")) return false;
        if (asked == QLatin1String("on")) return true;
        const WaylandClientBuild client = LoadedWaylandClient();
        if (client.ownBuild) return false;
        const QVersionNumber version = QVersionNumber::fromString(
            client.version.empty() ? QLatin1String(qVersion()) : QString::fromStdString(client.version));
        return version >= QVersionNumber(6, 3, 0) && version < QVersionNumber(6, 4, 3);
    }();
    return races;
}

// Qt delivers a window's update request once the answer to the frame in
// flight is handled, at once where none is. The request is swallowed: on a
// widget's window it would paint, and so put a new frame in flight. What
// other events draw after it is counted, since each sends a frame too:
// paints, and exposures, which send the window's last picture again
// without a paint (Qt exposes a window anew as a late answer comes, after
// taking it for covered while it waited).
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* widget, QWindow* window, QEventLoop* loop) : widget_(widget), window_(window), loop_(loop)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~FrameWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool answered = false;
    int drawn = 0;
    int drawnAtAnswer = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Paint && watched->isWidgetType()
             && static_cast<QWidget*>(watched)->window() == widget_)
            || (watched == window_ && event->type() == QEvent::Expose)) {
            ++drawn;
        } else if (watched == window_ && event->type() == QEvent::UpdateRequest) {
            answered = true;
            drawnAtAnswer = drawn;
            loop_->quit();
            return true;
        }
        return false;
    }

private:
    QWidget* widget_;
    QWindow* window_;
    QEventLoop* loop_;
};

}  // namespace

void AwaitFrameDone(QWidget* window)
{
    if (!window->isWindow() || !FrameThreadRaces()) return;
    // Even a window Qt takes for covered: its frame may still be answered,
    // and GNOME Shell answers a dimmed dialog parent's only as it is undimmed.
    QWindow* handle = window->windowHandle();
    if (!handle) return;
    QEventLoop loop;
    FrameWatch watch(window, handle, &loop);
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
    const QDeadlineTimer deadline(kPatienceMs);
    do {
        watch.answered = false;
        handle->requestUpdate();
        if (!watch.answered) {
            patience.start(std::max(qint64(1), deadline.remainingTime()));
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        if (!watch.answered) return;  // kept back: nothing to meet halfway
    } while (watch.drawn != watch.drawnAtAnswer && !deadline.hasExpired());
}

}  // namespace toolkit
