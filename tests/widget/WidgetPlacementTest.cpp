#include "WidgetPlacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace folimo;

namespace {

// Desktop coordinates, y up. The primary screen has a 25-point bar on top and a
// 70-point dock at the bottom; a second screen sits left of it and lower.
const ScreenFrames primary{{0, 0, 1440, 900}, {0, 70, 1440, 805}};
const ScreenFrames leftBelow{{-1920, -500, 1920, 1080}, {-1920, -500, 1920, 1055}};
const ScreenFrames rightOf{{1440, 0, 1280, 800}, {1440, 0, 1280, 800}};
const ScreenFrames above{{0, 900, 1440, 900}, {0, 900, 1440, 900}};
const ScreenFrames mirror{{0, 0, 1440, 900}, {0, 0, 1440, 900}};
const QSizeF picker{300, 70};

} // namespace

Q_DECLARE_METATYPE(QList<ScreenFrames>)
Q_DECLARE_METATYPE(std::optional<ScreenFrames>)

class WidgetPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void origin_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QList<ScreenFrames>>("screens");
        QTest::addColumn<std::optional<ScreenFrames>>("mainScreen");
        QTest::addColumn<QPointF>("expected");

        const QList<ScreenFrames> one{primary};
        const QList<ScreenFrames> two{primary, leftBelow};
        QTest::newRow("centred, top edge 6 below the pointer")
            << picker << QPointF(720, 450) << one << std::optional(primary) << QPointF(570, 374);
        QTest::newRow("no room below: bottom edge 6 above the pointer")
            << picker << QPointF(720, 120) << one << std::optional(primary) << QPointF(570, 126);
        QTest::newRow("exactly room below stays below")
            << picker << QPointF(720, 146) << one << std::optional(primary) << QPointF(570, 70);
        QTest::newRow("room on neither side: top meets the visible top")
            << QSizeF(300, 500) << QPointF(720, 450) << one << std::optional(primary) << QPointF(570, 375);
        QTest::newRow("near the left edge slides right")
            << picker << QPointF(50, 450) << one << std::optional(primary) << QPointF(0, 374);
        QTest::newRow("near the right edge slides left")
            << picker << QPointF(1430, 450) << one << std::optional(primary) << QPointF(1140, 374);
        QTest::newRow("wider than the visible frame: right edges meet")
            << QSizeF(1600, 70) << QPointF(720, 450) << one << std::optional(primary) << QPointF(-160, 374);
        QTest::newRow("second screen at negative coordinates")
            << picker << QPointF(-960, 300) << two << std::optional(primary) << QPointF(-1110, 224);
        QTest::newRow("second screen's own bottom flips the panel")
            << picker << QPointF(-960, -480) << two << std::optional(primary) << QPointF(-1110, -474);
        QTest::newRow("shared vertical edge belongs to the screen on its right")
            << picker << QPointF(1440, 450) << QList<ScreenFrames>{primary, rightOf} << std::optional(primary)
            << QPointF(1440, 374);
        QTest::newRow("shared vertical edge, screens listed the other way")
            << picker << QPointF(1440, 450) << QList<ScreenFrames>{rightOf, primary} << std::optional(primary)
            << QPointF(1440, 374);
        QTest::newRow("shared horizontal edge belongs to the screen below")
            << picker << QPointF(720, 900) << QList<ScreenFrames>{above, primary} << std::optional(primary)
            << QPointF(570, 805);
        QTest::newRow("overlapping screens: the first listed wins")
            << picker << QPointF(720, 80) << QList<ScreenFrames>{mirror, primary} << std::optional(primary)
            << QPointF(570, 4);
        QTest::newRow("pointer on no screen: the main screen's visible frame")
            << picker << QPointF(5000, 5000) << two << std::optional(primary) << QPointF(1140, 805);
        QTest::newRow("no screen at all: the pointer itself")
            << picker << QPointF(5000, 5000) << QList<ScreenFrames>{} << std::optional<ScreenFrames>()
            << QPointF(5000, 5000);
    }

    void origin()
    {
        QFETCH(QSizeF, size);
        QFETCH(QPointF, pointer);
        QFETCH(QList<ScreenFrames>, screens);
        QFETCH(std::optional<ScreenFrames>, mainScreen);
        QFETCH(QPointF, expected);

        QCOMPARE(folimo::origin(size, pointer, screens, mainScreen), expected);
    }

    // Qt's desktop has y down: a panel below the pointer starts 6 pixels under it.
    void panelPositionConvertsToQtCoordinates_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("middle of the screen") << QPoint(400, 300) << QPoint(350, 306);
        QTest::newRow("bottom row flips above") << QPoint(400, 790) << QPoint(350, 734);
        QTest::newRow("top left corner") << QPoint(0, 0) << QPoint(0, 6);
    }

    void panelPositionConvertsToQtCoordinates()
    {
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, expected);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));

        QCursor::setPos(pointer);
        QCOMPARE(QCursor::pos(), pointer);
        QCOMPARE(panelPosition(QSize(100, 50)), expected);
    }
};

QTEST_MAIN(WidgetPlacementTest)
#include "WidgetPlacementTest.moc"
