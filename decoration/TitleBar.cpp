#include "decoration/TitleBar.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace decoration {
namespace {

struct Metrics {
    int barHeight;
    int border;  // round the sides and the bottom of the content
    qreal closeBoxSize;
    qreal cornerRadius;  // of the bar's top corners
    int captionPixels;
    bool captionBold;
};

// GNOME's: the title bar GTK gives a dialog of its own, a round close
// button. Plain: a neutral bar, a thin frame round the window.
constexpr Metrics kGnome{37, 0, 24, 8, 15, true};
constexpr Metrics kPlain{30, 1, 20, 0, 13, false};

const Metrics& MetricsOf(Look look) { return look == Look::Gnome ? kGnome : kPlain; }

struct Colours {
    QColor bar, caption, edge, closeBox, closeBoxPressed;
};

// GNOME's from its light style (Adwaita): the window without the focus has
// a lighter bar and a dimmed caption.
Colours ColoursOf(Look look, bool active)
{
    if (look == Look::Gnome) {
        const QColor ink = active ? QColor(0, 0, 0, 204) : QColor(0, 0, 0, 102);
        const auto tint = [&](qreal share) { return QColor(0, 0, 0, int(ink.alpha() * share)); };
        return {active ? QColor(0xeb, 0xeb, 0xeb) : QColor(0xfa, 0xfa, 0xfa), ink, QColor(0, 0, 0, 18), tint(0.1),
                tint(0.3)};
    }
    if (active)
        return {QColor(0xe4, 0xe4, 0xe4), QColor(0x1e, 0x1e, 0x1e), QColor(0x8c, 0x8c, 0x8c), QColor(0, 0, 0, 0),
                QColor(0xb4, 0xb4, 0xb4)};
    return {QColor(0xf2, 0xf2, 0xf2), QColor(0x7a, 0x7a, 0x7a), QColor(0xb4, 0xb4, 0xb4), QColor(0, 0, 0, 0),
            QColor(0xc8, 0xc8, 0xc8)};
}

QFont CaptionFont(const Metrics& metrics, Look look)
{
    QFont font = QGuiApplication::font();
    if (look == Look::Gnome) font.setFamilies({QStringLiteral("Cantarell"), font.family()});
    font.setPixelSize(metrics.captionPixels);
    font.setBold(metrics.captionBold);
    return font;
}

}  // namespace

Look LookOf(const QByteArray& currentDesktop)
{
    for (const QByteArray& entry : currentDesktop.split(':'))
        if (entry.trimmed().compare("GNOME", Qt::CaseInsensitive) == 0) return Look::Gnome;
    return Look::Plain;
}

Side CloseSideOf(const QString& buttonLayout)
{
    const qsizetype colon = buttonLayout.indexOf(QLatin1Char(':'));
    const QStringList left = buttonLayout.left(colon < 0 ? buttonLayout.size() : colon).split(QLatin1Char(','));
    for (const QString& button : left)
        if (button.trimmed() == QLatin1String("close")) return Side::Left;
    return Side::Right;
}

TitleBar::TitleBar(Look look, Side closeSide) : look_(look), closeSide_(closeSide) {}

QMargins TitleBar::margins() const
{
    const Metrics& metrics = MetricsOf(look_);
    return {metrics.border, metrics.barHeight, metrics.border, metrics.border};
}

QRectF TitleBar::bar(const QSize& content) const
{
    const QMargins around = margins();
    return {0, 0, qreal(content.width() + around.left() + around.right()), qreal(around.top())};
}

QRectF TitleBar::closeBox(const QSize& content) const
{
    const QRectF whole = bar(content);
    const qreal square = whole.height();
    const qreal size = MetricsOf(look_).closeBoxSize;
    const qreal centreX = closeSide_ == Side::Left ? whole.left() + square / 2 : whole.right() - square / 2;
    return {centreX - size / 2, whole.top() + (square - size) / 2, size, size};
}

TitleBar::Part TitleBar::partAt(const QPointF& point, const QSize& content) const
{
    if (closeBox(content).contains(point)) return Part::CloseBox;
    if (bar(content).contains(point)) return Part::Bar;
    const QMargins around = margins();
    if (QRectF(QPointF(around.left(), around.top()), QSizeF(content)).contains(point)) return Part::Content;
    return Part::Border;
}

void TitleBar::paint(QPainter& painter, const QSize& content, const QString& caption, bool active, bool pressed) const
{
    const Metrics& metrics = MetricsOf(look_);
    const Colours colours = ColoursOf(look_, active);
    const QMargins around = margins();
    const QRectF whole(0, 0, content.width() + around.left() + around.right(),
                       content.height() + around.top() + around.bottom());
    const QRectF barArea = bar(content);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    QPainterPath barShape;
    if (metrics.cornerRadius > 0) {
        // Round above, square where the content meets it.
        const qreal radius = metrics.cornerRadius;
        barShape.addRoundedRect(barArea.adjusted(0, 0, 0, radius), radius, radius);
        barShape = barShape.intersected([&] {
            QPainterPath clip;
            clip.addRect(barArea);
            return clip;
        }());
    } else {
        barShape.addRect(barArea);
    }
    painter.fillPath(barShape, colours.bar);
    // The bar's lower edge, where the content begins.
    painter.fillRect(QRectF(barArea.left(), barArea.bottom() - 1, barArea.width(), 1), colours.edge);
    if (metrics.border > 0) {
        painter.setPen(QPen(colours.edge, metrics.border));
        painter.setBrush(Qt::NoBrush);
        const qreal half = metrics.border / 2.0;
        painter.drawRect(whole.adjusted(half, half, -half, -half));
    }

    // Centred on the whole bar, within what leaves room for a close box on
    // either side, so that it stays centred as the close box changes side.
    const QFont font = CaptionFont(metrics, look_);
    const QRectF captionArea = barArea.adjusted(barArea.height() + 4, 0, -barArea.height() - 4, 0);
    const QString shown
        = QFontMetricsF(font).elidedText(caption, Qt::ElideRight, std::max<qreal>(captionArea.width(), 0));
    painter.setFont(font);
    painter.setPen(colours.caption);
    painter.drawText(captionArea, Qt::AlignCenter | Qt::TextSingleLine, shown);

    const QRectF box = closeBox(content);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pressed ? colours.closeBoxPressed : colours.closeBox);
    if (look_ == Look::Gnome)
        painter.drawEllipse(box);
    else
        painter.drawRoundedRect(box, 3, 3);
    // The cross, as vectors: as sharp at a scale of 2 as at 1.
    const qreal arm = look_ == Look::Gnome ? 3.75 : 4.5;
    const QPointF centre = box.center();
    QPen cross(colours.caption, 1.5);
    cross.setCapStyle(Qt::RoundCap);
    painter.setPen(cross);
    painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    painter.restore();
}

}  // namespace decoration
