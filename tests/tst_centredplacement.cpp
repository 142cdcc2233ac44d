// Where a window goes to stand centred with its frame, and when: the
// geometry, and the phases a window passes through as a window manager
// frames it.

#include "toolkit/CentredPlacement.h"

#include <QTest>

using toolkit::CentredPosition;
using toolkit::CentringPhases;
using Phase = CentringPhases::Phase;

namespace {

const QRect kScreen(0, 0, 1024, 768);
const QSize kPage(383, 255);
const QMargins kFrame(4, 24, 4, 4);  // left, top, right, bottom
const QPoint kFramedCentre = CentredPosition(kScreen, kPage, kFrame);
const QPoint kBareCentre = CentredPosition(kScreen, kPage, QMargins());

// What the screen says of a page at that position, with that frame.
CentringPhases::Now At(QPoint position, QMargins frame = QMargins()) { return {kScreen, kPage, position, frame}; }

}  // namespace

class TestCentredPlacement : public QObject {
    Q_OBJECT
private slots:
    void position_data();
    void position();
    void frameDeclaredLate();
    void laterWindowsBorrowTheFrame();
    void finalSizeBeforeMapping();
    void withoutAManagerThatDeclaresFrames();
    void theManagersMoveIsUndoneTheUsersIsKept();
};

void TestCentredPlacement::position_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("no frame") << kScreen << kPage << QMargins() << QPoint(320, 256);
    QTest::newRow("a title bar and borders") << kScreen << kPage << kFrame << QPoint(320, 266);
    QTest::newRow("a panel at the top") << QRect(0, 30, 1024, 738) << kPage << QMargins() << QPoint(320, 271);
    QTest::newRow("a panel at the left") << QRect(48, 0, 976, 768) << kPage << kFrame << QPoint(344, 266);
    QTest::newRow("a second screen") << QRect(1024, 0, 1280, 1024) << kPage << QMargins() << QPoint(1472, 384);
    QTest::newRow("larger than the screen: the frame's corner stays on it")
        << QRect(0, 0, 800, 600) << QSize(1000, 700) << kFrame << QPoint(4, 24);
    QTest::newRow("an odd size rounds down") << QRect(0, 0, 100, 100) << QSize(51, 51) << QMargins() << QPoint(24, 24);
}

void TestCentredPlacement::position()
{
    QFETCH(QRect, available);
    QFETCH(QSize, size);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, position);
    QCOMPARE(CentredPosition(available, size, frame), position);
}

void TestCentredPlacement::frameDeclaredLate()
{
    CentringPhases::LastFrame last;
    CentringPhases page(true, last);
    QCOMPARE(page.Shown(At(QPoint(0, 0))), std::optional(kBareCentre));
    QCOMPARE(page.phase(), Phase::Placing);
    QCOMPARE(page.Mapped(At(kBareCentre)), std::nullopt);
    // While the manager frames it, Qt may report a passing position: no move
    // is made from it.
    QCOMPARE(page.MovedOrResized(At(QPoint(0, 0))), std::nullopt);
    QCOMPARE(page.Activated(At(QPoint(0, 0))), std::nullopt);
    QCOMPARE(page.phase(), Phase::Placing);
    // The frame, at last: centred with it, and settled, since it is active.
    QCOMPARE(page.FrameDeclared(At(kBareCentre, kFrame)), std::optional(kFramedCentre));
    QCOMPARE(page.phase(), Phase::Settled);
}

void TestCentredPlacement::laterWindowsBorrowTheFrame()
{
    CentringPhases::LastFrame last;
    CentringPhases first(true, last);
    first.Shown(At(QPoint()));
    first.FrameDeclared(At(kBareCentre, kFrame));
    // The next page goes where it will stand framed, before it is mapped.
    CentringPhases next(true, last);
    QCOMPARE(next.Shown(At(QPoint(0, 0))), std::optional(kFramedCentre));
    QCOMPARE(next.Mapped(At(kFramedCentre)), std::nullopt);
    QCOMPARE(next.FrameDeclared(At(kFramedCentre, kFrame)), std::nullopt);
    QCOMPARE(next.Activated(At(kFramedCentre, kFrame)), std::nullopt);
    QCOMPARE(next.phase(), Phase::Settled);
}

void TestCentredPlacement::finalSizeBeforeMapping()
{
    CentringPhases::LastFrame last;
    CentringPhases box(true, last);
    box.Shown({kScreen, QSize(100, 50), QPoint(), QMargins()});
    const CentringPhases::Now resized{kScreen, QSize(300, 120), CentredPosition(kScreen, QSize(100, 50), QMargins()),
                                      QMargins()};
    QCOMPARE(box.MovedOrResized(resized), std::optional(CentredPosition(kScreen, QSize(300, 120), QMargins())));
}

void TestCentredPlacement::withoutAManagerThatDeclaresFrames()
{
    CentringPhases::LastFrame last;
    CentringPhases page(false, last);
    QCOMPARE(page.Shown(At(QPoint(0, 0))), std::optional(kBareCentre));
    QCOMPARE(page.Mapped(At(kBareCentre)), std::nullopt);
    QCOMPARE(page.phase(), Phase::Framed);
    QCOMPARE(page.Activated(At(kBareCentre)), std::nullopt);
    QCOMPARE(page.phase(), Phase::Settled);
}

void TestCentredPlacement::theManagersMoveIsUndoneTheUsersIsKept()
{
    CentringPhases::LastFrame last;
    CentringPhases page(true, last);
    page.Shown(At(QPoint()));
    page.Mapped(At(kBareCentre));
    page.FrameDeclared(At(kBareCentre, kFrame));
    // Before it is active, a move off centre is the manager's placement.
    QCOMPARE(page.MovedOrResized(At(QPoint(0, 0), kFrame)), std::optional(kFramedCentre));
    page.Activated(At(kFramedCentre, kFrame));
    QCOMPARE(page.phase(), Phase::Settled);
    // Then it is the user's.
    QCOMPARE(page.MovedOrResized(At(QPoint(40, 30), kFrame)), std::nullopt);
    // Shown again, it comes centred again.
    page.Hidden();
    QCOMPARE(page.Shown(At(QPoint(40, 30), kFrame)), std::optional(kFramedCentre));
}

QTEST_GUILESS_MAIN(TestCentredPlacement)
#include "tst_centredplacement.moc"
