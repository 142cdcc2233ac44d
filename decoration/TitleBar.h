#pragma once

// TitleBar: the title bar the program draws round its windows on Wayland
// where the compositor draws none (GNOME Shell, weston): the caption,
// centred, and one close box, since every window of the program has a fixed
// size and nothing to minimize or maximize. On GNOME it has the look of
// GNOME's own dialogs; elsewhere a plain, neutral one. Its layout, the part
// of it under a point, and its drawing, in plain Qt GUI: the decoration
// plugin (SetupDecoration.cpp) drives it for QtWaylandClient.

#include <QByteArray>
#include <QMargins>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace decoration {

enum class Look { Gnome, Plain };
enum class Side { Left, Right };

// GNOME's look where the desktop is GNOME's (XDG_CURRENT_DESKTOP names it
// among its colon-separated entries, as "ubuntu:GNOME" does).
Look LookOf(const QByteArray& currentDesktop);

// The side on which GNOME's button layout (org.gnome.desktop.wm.preferences
// button-layout: the buttons left of the colon, then those right of it, as
// in its default "appmenu:close") puts the close box; the right where it
// names no close box.
Side CloseSideOf(const QString& buttonLayout);

// All in the window's logical pixels: the surface is the window's content
// with the margins round it.
class TitleBar {
public:
    explicit TitleBar(Look look = Look::Plain, Side closeSide = Side::Right);

    Look look() const { return look_; }
    Side closeSide() const { return closeSide_; }

    QMargins margins() const;
    QRectF bar(const QSize& content) const;
    // A square box centred in the bar's first or last square.
    QRectF closeBox(const QSize& content) const;

    enum class Part { Content, Bar, CloseBox, Border };
    Part partAt(const QPointF& point, const QSize& content) const;

    // The whole surface but the content, which it leaves as it is; pressed:
    // the close box held down by the pointer.
    void paint(QPainter& painter, const QSize& content, const QString& caption, bool active, bool pressed) const;

private:
    Look look_;
    Side closeSide_;
};

}  // namespace decoration
