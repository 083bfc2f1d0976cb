/*
 * States a clipping problem as lines of text, each place given in grid units and in pixels. The
 * window line is shared by all three statements; SegmentStatement adds the segment and its result,
 * and GivensStatement reuses its first lines and adds corners and normals. OverviewStatement only
 * counts segments. Values come from finished traces, and the axes passed in decide the pixel
 * numbers.
 */
#include "Statements.h"

#include "EndWords.h"
#include "LocaleNumbers.h"
#include "StepsTranslation.h"
#include "TableWords.h"
#include "steps/core/Problem.h"

#include <QLocale>

namespace {

QString PixelPointText(FieldAxes axes, const GridPoint &p)
{
    return PointText(QString::number(PixelX(axes, p.x)), QString::number(PixelY(axes, p.y)));
}

// Between the points of a list: a comma, or a semicolon where the points' own numbers are written
// with decimal commas.
QString ListSeparator()
{
    return QLocale().decimalPoint() == QLatin1String(",") ? QStringLiteral("; ") : QStringLiteral(", ");
}

QString WindowLine(const GivenWindow &window, FieldAxes axes)
{
    // A null sides() means the window has no four sides to quote, so it is described by its
    // vertices instead.
    const GridWindow *sides = window.sides();
    if (!sides) {
        const WindowPolygon polygon = window.pass();
        QStringList vertices, pixels;
        for (int k = 0; k < polygon.count; ++k) {
            vertices << GridPointText(polygon.V[std::size_t(k)]);
            pixels << PixelPointText(axes, polygon.V[std::size_t(k)]);
        }
        // The count fills %1 first. The two joined lists then go in together as %2 and %3.
        return StepsTranslation::tr("Window: the polygon V1 … V%1 = %2; in pixels %3.")
            .arg(polygon.count)
            .arg(vertices.join(ListSeparator()), pixels.join(ListSeparator()));
    }
    const GridWindow &w = *sides;
    return StepsTranslation::tr(
               "Window: x from %1 to %2, y from %3 to %4; in pixels x from %5 to %6, y from %7 to %8.")
        .arg(w.left)
        .arg(w.right)
        .arg(w.bottom)
        .arg(w.top)
        .arg(PixelX(axes, w.left))
        .arg(PixelX(axes, w.right))
        .arg(PixelY(axes, w.bottom))
        .arg(PixelY(axes, w.top));
}

} // namespace

QStringList SegmentStatement(const GivenWindow &window, const ClipTrace &trace, FieldAxes axes)
{
    // The far end is not stored but is S plus D: S = (2, 3) and D = (5, -1) give (7, 2). The casts
    // drop any fraction, so S and D are expected to hold whole grid numbers.
    const GridPoint p1{int(trace.S.x), int(trace.S.y)};
    const GridPoint p2{int(trace.S.x + trace.D.x), int(trace.S.y + trace.D.y)};
    // GivensStatement takes the first two lines by position, so the window and the segment must
    // stay first and in this order.
    QStringList lines{WindowLine(window, axes),
                      StepsTranslation::tr("Segment: from %1 to %2, in pixels from %3 to %4; S = %5, D = %6.")
                          .arg(GridPointText(p1), GridPointText(p2), PixelPointText(axes, p1),
                               PixelPointText(axes, p2), GridPointText(p1),
                               GridPointText(GridPoint{p2.x - p1.x, p2.y - p1.y}))};
    const int n = EdgeCount(trace);
    // Asking for the range after the last edge gives its final values, which are stated whether or
    // not anything is visible.
    const QString enter = RangeFraction(trace, n, true), leave = RangeFraction(trace, n, false);
    if (trace.visible())
        lines << StepsTranslation::tr(
                     "Result: t_enter = %1, t_leave = %2; the visible part runs from %3 to %4, in pixels "
                     "from %5 to %6.")
                     .arg(enter, leave, VisibleEndText(trace, true), VisibleEndText(trace, false),
                          EndPixelText(trace.start), EndPixelText(trace.end));
    else
        lines << StepsTranslation::tr("Result: t_enter = %1, t_leave = %2; not visible.").arg(enter, leave);
    return lines;
}

QStringList GivensStatement(const GivenWindow &window, const ClipTrace &trace, FieldAxes axes)
{
    // Cuts off the result line, which would give the student the answer.
    QStringList lines = SegmentStatement(window, trace, axes).mid(0, 2);
    QStringList corners, normals;
    // Edges are named from 1 but stored from 0: V1 and N1 come from edges[0].
    for (int j = 1; j <= EdgeCount(trace); ++j) {
        const EdgeStep &e = trace.edges[std::size_t(j - 1)];
        corners << QStringLiteral("V%1 = %2").arg(j).arg(GridPointText(e.V));
        normals << QStringLiteral("N%1 = %2").arg(j).arg(GridPointText(e.N));
    }
    lines << StepsTranslation::tr("Corners: %1; inner normals: %2.")
                 .arg(corners.join(ListSeparator()), normals.join(ListSeparator()));
    return lines;
}

QStringList OverviewStatement(const GivenWindow &window, const std::vector<ClipTrace> &traces, FieldAxes axes)
{
    int visible = 0;
    // A visible trace counts as 1 and the others as 0, so an empty list gives "Segments: 0;
    // visible: 0".
    for (const ClipTrace &trace : traces)
        visible += trace.visible();
    return {WindowLine(window, axes),
            StepsTranslation::tr("Segments: %1; visible: %2.").arg(traces.size()).arg(visible)};
}
