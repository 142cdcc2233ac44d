// The program's own title bar on Wayland (decoration/TitleBar): GNOME's
// look on GNOME with the close box where its button layout says, a plain
// one elsewhere; what a point of it is; and what it draws: the caption,
// centred, and one close box, round a content it leaves alone.

#include "decoration/TitleBar.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <vector>

using decoration::CloseSideOf;
using decoration::Look;
using decoration::LookOf;
using decoration::Side;
using decoration::TitleBar;

Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(Side)

namespace {

const QSize kPage(383, 255);  // every page's client area

QImage Drawn(const TitleBar& bar, qreal scale, bool active, const QString& caption = QStringLiteral("Acme Setup"))
{
    const QMargins around = bar.margins();
    const QSize surface = kPage.grownBy(around);
    QImage image(surface * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    bar.paint(painter, kPage, caption, active, false);
    return image;
}

// The columns of the bar (in the image's own pixels) where something other
// than the bar's own colour is drawn: its lower edge, its round corners and
// the frame at its ends left out.
std::vector<int> InkedColumns(const QImage& image, const TitleBar& bar, qreal scale)
{
    const QRectF area = bar.bar(kPage);
    const int top = int(area.top() * scale) + 2, bottom = int(area.bottom() * scale) - 3;
    const int middleY = int(area.center().y() * scale);
    // The bar's colour: at its middle row, a little in from the side away
    // from the close box.
    const int clearX = bar.closeSide() == Side::Left ? int((area.right() - area.height() * 1.5) * scale)
                                                     : int((area.left() + area.height() * 1.5) * scale);
    const QRgb plain = image.pixel(clearX, middleY);
    std::vector<int> columns;
    const int end = int(10 * scale);
    for (int x = end; x < image.width() - end; ++x)
        for (int y = top; y <= bottom; ++y)
            if (image.pixel(x, y) != plain) {
                columns.push_back(x);
                break;
            }
    return columns;
}

}  // namespace

class TestTitleBar : public QObject {
    Q_OBJECT
private slots:
    void lookOfTheDesktop_data();
    void lookOfTheDesktop();
    void closeSideOfGnomesLayout_data();
    void closeSideOfGnomesLayout();
    void partsOfTheBar_data();
    void partsOfTheBar();
    void drawsTheCaptionCentredAndOneCloseBox_data();
    void drawsTheCaptionCentredAndOneCloseBox();
    void activeAndInactiveDiffer();
};

void TestTitleBar::lookOfTheDesktop_data()
{
    QTest::addColumn<QByteArray>("currentDesktop");
    QTest::addColumn<Look>("look");
    QTest::newRow("GNOME") << QByteArray("GNOME") << Look::Gnome;
    QTest::newRow("Ubuntu's GNOME") << QByteArray("ubuntu:GNOME") << Look::Gnome;
    QTest::newRow("GNOME Classic") << QByteArray("GNOME-Classic:GNOME") << Look::Gnome;
    QTest::newRow("another case") << QByteArray("gnome") << Look::Gnome;
    QTest::newRow("KDE") << QByteArray("KDE") << Look::Plain;
    QTest::newRow("weston, which says nothing") << QByteArray() << Look::Plain;
    QTest::newRow("a name that holds GNOME") << QByteArray("GNOME-Flashback-Like") << Look::Plain;
}

void TestTitleBar::lookOfTheDesktop()
{
    QFETCH(QByteArray, currentDesktop);
    QFETCH(Look, look);
    QCOMPARE(LookOf(currentDesktop), look);
}

void TestTitleBar::closeSideOfGnomesLayout_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<Side>("side");
    QTest::newRow("GNOME's default") << QStringLiteral("appmenu:close") << Side::Right;
    QTest::newRow("all three on the right") << QStringLiteral("appmenu:minimize,maximize,close") << Side::Right;
    QTest::newRow("on the left") << QStringLiteral("close,minimize,maximize:appmenu") << Side::Left;
    QTest::newRow("the left, after the menu") << QStringLiteral("appmenu,close:") << Side::Left;
    QTest::newRow("spaces round it") << QStringLiteral(" close :") << Side::Left;
    QTest::newRow("no colon: all on the left") << QStringLiteral("close") << Side::Left;
    QTest::newRow("no close box named") << QStringLiteral("appmenu:minimize") << Side::Right;
    QTest::newRow("empty") << QString() << Side::Right;
    QTest::newRow("a name that holds close") << QStringLiteral("closed:") << Side::Right;
}

void TestTitleBar::closeSideOfGnomesLayout()
{
    QFETCH(QString, layout);
    QFETCH(Side, side);
    QCOMPARE(CloseSideOf(layout), side);
}

void TestTitleBar::partsOfTheBar_data()
{
    QTest::addColumn<Look>("look");
    QTest::addColumn<Side>("side");
    QTest::newRow("GNOME, close on the right") << Look::Gnome << Side::Right;
    QTest::newRow("GNOME, close on the left") << Look::Gnome << Side::Left;
    QTest::newRow("plain") << Look::Plain << Side::Right;
}

void TestTitleBar::partsOfTheBar()
{
    QFETCH(Look, look);
    QFETCH(Side, side);
    const TitleBar bar(look, side);
    const QMargins around = bar.margins();
    const QRectF strip = bar.bar(kPage);
    const QRectF box = bar.closeBox(kPage);
    QCOMPARE(strip.width(), qreal(kPage.width() + around.left() + around.right()));
    QCOMPARE(strip.height(), qreal(around.top()));
    QVERIFY(strip.contains(box));
    QCOMPARE(box.center().x() < strip.center().x(), side == Side::Left);
    QCOMPARE(bar.partAt(box.center(), kPage), TitleBar::Part::CloseBox);
    QCOMPARE(bar.partAt(strip.center(), kPage), TitleBar::Part::Bar);
    // The other end of the bar holds no button.
    const QPointF otherEnd(side == Side::Left ? strip.right() - 10 : strip.left() + 10, strip.center().y());
    QCOMPARE(bar.partAt(otherEnd, kPage), TitleBar::Part::Bar);
    QCOMPARE(bar.partAt(QPointF(around.left() + 1, around.top() + 1), kPage), TitleBar::Part::Content);
    QCOMPARE(bar.partAt(QPointF(around.left() + kPage.width() - 1, around.top() + kPage.height() - 1), kPage),
             TitleBar::Part::Content);
}

void TestTitleBar::drawsTheCaptionCentredAndOneCloseBox_data()
{
    QTest::addColumn<Look>("look");
    QTest::addColumn<Side>("side");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("GNOME, right, 1") << Look::Gnome << Side::Right << 1.0;
    QTest::newRow("GNOME, right, 2") << Look::Gnome << Side::Right << 2.0;
    QTest::newRow("GNOME, left, 1") << Look::Gnome << Side::Left << 1.0;
    QTest::newRow("plain, 1") << Look::Plain << Side::Right << 1.0;
    QTest::newRow("plain, 2") << Look::Plain << Side::Right << 2.0;
}

void TestTitleBar::drawsTheCaptionCentredAndOneCloseBox()
{
    QFETCH(Look, look);
    QFETCH(Side, side);
    QFETCH(qreal, scale);
    const TitleBar bar(look, side);
    const QImage image = Drawn(bar, scale, true);

    // Two runs of ink across the bar: the caption, centred on the bar, and
    // the close box; nothing else (no minimize, no maximize).
    const std::vector<int> inked = InkedColumns(image, bar, scale);
    QVERIFY(!inked.empty());
    std::vector<std::pair<int, int>> runs;
    const int gap = int(8 * scale);  // wider than a space between words
    for (int x : inked) {
        if (runs.empty() || x - runs.back().second > gap)
            runs.emplace_back(x, x);
        else
            runs.back().second = x;
    }
    QCOMPARE(runs.size(), size_t(2));
    const QRectF box = bar.closeBox(kPage);
    const auto& boxRun = side == Side::Left ? runs.front() : runs.back();
    const auto& captionRun = side == Side::Left ? runs.back() : runs.front();
    QVERIFY2(boxRun.first >= int(box.left() * scale) - 1 && boxRun.second <= int(box.right() * scale) + 1,
             qPrintable(QStringLiteral("%1..%2").arg(boxRun.first).arg(boxRun.second)));
    const qreal middle = bar.bar(kPage).center().x() * scale;
    const qreal captionMiddle = (captionRun.first + captionRun.second) / 2.0;
    QVERIFY2(qAbs(captionMiddle - middle) <= 2 * scale, qPrintable(QString::number(captionMiddle - middle)));

    // The content is the window's: the bar leaves it as it was.
    const QMargins around = bar.margins();
    const QRect content(QPoint(around.left(), around.top()) * scale, kPage * scale);
    for (int y = content.top(); y <= content.bottom(); y += 7)
        for (int x = content.left(); x <= content.right(); x += 7) QCOMPARE(qAlpha(image.pixel(x, y)), 0);
}

void TestTitleBar::activeAndInactiveDiffer()
{
    for (Look look : {Look::Gnome, Look::Plain}) {
        const TitleBar bar(look);
        QVERIFY(Drawn(bar, 1, true) != Drawn(bar, 1, false));
    }
}

QTEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
