/*
 * Works out where a window's client area must go for the framed window to stand centred, and when
 * to stop correcting it. CentredPosition does the geometry; the events of CentringPhases take the
 * window's present state, move the phase on and return a position, or nothing where no move is
 * needed. Settling needs both a frame and activation, in either order: the later of the two gives
 * the last correction through SettleIfReady. Shown starts a new round but keeps the frames already
 * known.
 */
#include "toolkit/CentredPlacement.h"

#include <algorithm>

namespace toolkit {

QPoint CentredPosition(const QRect& available, const QSize& clientSize, const QMargins& frame)
{
    const QSize framed = clientSize.grownBy(frame);
    // On a screen of 1000 x 800 at 0,0, a client of 400 x 300 with margins 5, 30, 5, 5 is 410 x
    // 335 framed: the frame goes to 295,232 and the client to 300,262.
    const QPoint frameTopLeft(std::max(available.x(), available.x() + (available.width() - framed.width()) / 2),
                              std::max(available.y(), available.y() + (available.height() - framed.height()) / 2));
    return frameTopLeft + QPoint(frame.left(), frame.top());
}

std::optional<QPoint> CentringPhases::Towards(const Now& now, const QMargins& frame) const
{
    const QPoint centred = CentredPosition(now.available, now.size, frame);
    // The move this class asked for is reported back as a move too; finding the window in place
    // ends the exchange.
    if (centred == now.position) return std::nullopt;
    return centred;
}

QMargins CentringPhases::ExpectedFrame() const { return ownFrame_.value_or(lastFrame_.frame.value_or(QMargins())); }

std::optional<QPoint> CentringPhases::SettleIfReady(const Now& now)
{
    const std::optional<QPoint> move = Towards(now, now.frame);
    if (active_ && phase_ == Phase::Framed) phase_ = Phase::Settled;
    return move;
}

std::optional<QPoint> CentringPhases::Shown(const Now& now)
{
    phase_ = Phase::Placing;
    mapped_ = false;
    active_ = false;
    return Towards(now, ExpectedFrame());
}

std::optional<QPoint> CentringPhases::Mapped(const Now& now)
{
    if (mapped_) return std::nullopt;  // exposed again, not mapped again
    mapped_ = true;
    if (phase_ == Phase::Placing && !declares_) phase_ = Phase::Framed;
    if (phase_ != Phase::Framed) return std::nullopt;
    return SettleIfReady(now);
}

std::optional<QPoint> CentringPhases::FrameDeclared(const Now& now)
{
    ownFrame_ = lastFrame_.frame = now.frame;
    if (phase_ == Phase::Placing) phase_ = Phase::Framed;
    if (phase_ == Phase::Framed) return SettleIfReady(now);
    return MovedOrResized(now);
}

std::optional<QPoint> CentringPhases::MovedOrResized(const Now& now)
{
    switch (phase_) {
    case Phase::Hidden:
    case Phase::Settled:
        return std::nullopt;
    case Phase::Placing:
        // Not yet mapped, the window can still go where it will be framed.
        if (mapped_) return std::nullopt;
        return Towards(now, ExpectedFrame());
    case Phase::Framed:
        return Towards(now, now.frame);
    }
    return std::nullopt;
}

std::optional<QPoint> CentringPhases::Activated(const Now& now)
{
    active_ = true;
    if (phase_ != Phase::Framed) return std::nullopt;
    return SettleIfReady(now);
}

void CentringPhases::Hidden() { phase_ = Phase::Hidden; }

}  // namespace toolkit
