#pragma once

// Where a window goes to stand in the middle of the screen as a person sees
// it, its frame included, and when it goes there. Plain geometry and phases,
// no window system: toolkit/ScreenCentre.h feeds them what the screen says.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace toolkit {

// The client area's top-left that puts the framed window in the middle of
// available (the screen less its panels); a window too large for it keeps
// its frame's top-left corner inside it.
QPoint CentredPosition(const QRect& available, const QSize& clientSize, const QMargins& frame);

// A window's way to the centre, each time it is shown:
// - placing: shown, not yet framed. Placed before it is mapped, with the frame
//   it will get as far as it is known (its own from an earlier showing, else
//   the last one declared for any window, as QDialog borrows the frame of a
//   window already on screen). Once mapped it is left alone until framed:
//   while the window manager frames it, it may report passing positions.
// - framed: the manager has declared its frame. Each move or resize until
//   the window is active is answered by the centred position: the manager's
//   own placement is undone, and a box that takes its final size as it
//   shows is centred at that size.
// - settled: active and framed. Every move is now the user's, and the window
//   stays where the user puts it.
class CentringPhases {
public:
    enum class Phase { Hidden, Placing, Framed, Settled };

    // What the screen says of the window now.
    struct Now {
        QRect available;
        QSize size;  // of the client area
        QPoint position;  // of the client area
        QMargins frame;  // as far as the window system knows it
    };

    // The frame last declared for any window of the program: what a new one
    // will most likely get.
    struct LastFrame {
        std::optional<QMargins> frame;
    };

    // managerDeclaresFrames: a window manager runs that declares the frames
    // it draws; without one, a window is framed as soon as it is mapped.
    // lastFrame: shared by the program's windows.
    CentringPhases(bool managerDeclaresFrames, LastFrame& lastFrame)
        : declares_(managerDeclaresFrames), lastFrame_(lastFrame)
    {
    }

    // Each returns where to move the client area to, when it must move.
    // Mapped counts once a showing, however often the window is exposed.
    std::optional<QPoint> Shown(const Now& now);
    std::optional<QPoint> Mapped(const Now& now);
    std::optional<QPoint> FrameDeclared(const Now& now);
    std::optional<QPoint> MovedOrResized(const Now& now);
    std::optional<QPoint> Activated(const Now& now);
    void Hidden();

    Phase phase() const { return phase_; }

private:
    std::optional<QPoint> Towards(const Now& now, const QMargins& frame) const;
    std::optional<QPoint> SettleIfReady(const Now& now);
    QMargins ExpectedFrame() const;

    bool declares_;
    Phase phase_ = Phase::Hidden;
    bool mapped_ = false;
    bool active_ = false;
    std::optional<QMargins> ownFrame_;  // declared for this window
    LastFrame& lastFrame_;
};

}  // namespace toolkit
