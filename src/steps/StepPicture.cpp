#include "StepPicture.h"

#include "StepTexts.h"
#include "field/Colour.h"

#include <cmath>

namespace {

constexpr double kArrowInset = 14; // how far inside the field's edge an arrow to a far point ends

// Where the press's rounding puts a grid point, and how it is shown.
PointMark Mark(int AxisX, int AxisY, const GridVector &p, const QString &text)
{
    PointMark mark;
    mark.pixel = QPoint(GridToPixelX(AxisX, p.x).pixel, GridToPixelY(AxisY, p.y).pixel);
    mark.text = text;
    mark.onField = kFieldRect.contains(mark.pixel);
    if (!mark.onField) {
        // From the field's centre towards the point, cut where it meets the inset edge.
        const QPointF centre = QRectF(kFieldRect).center();
        const QPointF towards = QPointF(mark.pixel) - centre;
        const double sx = towards.x() == 0 ? 1e300 : (centre.x() - kArrowInset) / std::fabs(towards.x());
        const double sy = towards.y() == 0 ? 1e300 : (centre.y() - kArrowInset) / std::fabs(towards.y());
        const QPointF tip = centre + towards * std::min(sx, sy);
        const double length = std::hypot(towards.x(), towards.y());
        mark.arrow = QLineF(tip - towards / length * 40, tip);
    }
    return mark;
}

} // namespace

QPointF FieldPixel(int AxisX, int AxisY, double x, double y)
{
    return QPointF(AxisX + GridStep * x, AxisY - GridStep * y);
}

QColor EffectColour(const EdgeStep &edge)
{
    switch (edge.action) {
    case EdgeAction::Enter:
        return ToQColor(EnteringColour);
    case EdgeAction::Leave:
        return ToQColor(LeavingColour);
    case EdgeAction::Reject:
        return ToQColor(RejectingColour);
    case EdgeAction::Nothing:
        break;
    }
    return ToQColor(edge.DN == 0 ? ParallelColour : NoChangeColour);
}

StepPicture PictureOfStep(const ClipTrace &trace, int AxisX, int AxisY, int step)
{
    StepPicture picture;
    const auto pixelOf = [&](GridPoint p) { return FieldPixel(AxisX, AxisY, p.x, p.y); };
    QPointF centre;
    for (const EdgeStep &e : trace.edges)
        centre += pixelOf(e.V) / 4;
    for (int j = 1; j <= 4; ++j) {
        const EdgeStep &e = trace.edges[j - 1];
        picture.corners[j - 1] = Label{pixelOf(e.V), QStringLiteral("V%1").arg(j)};
        for (int i = 0; i < j - 1; ++i) // corners on one node (a window with no area) share one label
            if (!picture.corners[i].text.isEmpty() && picture.corners[i].at == picture.corners[j - 1].at) {
                picture.corners[i].text += QStringLiteral(" = V%1").arg(j);
                picture.corners[j - 1].text.clear();
                break;
            }
        const QPointF from = pixelOf(trace.edges[(j + 2) % 4].V), to = pixelOf(e.V);
        const QPointF middle = (from + to) / 2;
        QPointF away = middle - centre; // the number stands outside the window
        const double length = std::hypot(away.x(), away.y());
        picture.edgeNumbers[j - 1] =
            Label{length > 0 ? middle + away / length * 16 : middle + QPointF(0, -16), QString::number(j)};
    }
    if (trace.D.x != 0 || trace.D.y != 0) {
        const QPointF s = FieldPixel(AxisX, AxisY, trace.S.x, trace.S.y);
        const QPointF d(GridStep * trace.D.x, -GridStep * trace.D.y);
        const double scale = 2000 / std::hypot(d.x(), d.y()); // far beyond the field both ways
        picture.segmentLine = QLineF(s - d * scale, s + d * scale);
    }

    picture.edge = EdgeOfStep(step);
    if (picture.edge != 0) {
        const int j = picture.edge;
        const EdgeStep &e = trace.edges[j - 1];
        const QPointF from = pixelOf(trace.edges[(j + 2) % 4].V), to = pixelOf(e.V);
        picture.edgeLine = QLineF(from, to);
        picture.colour = EffectColour(e);
        picture.effect = EffectText(trace, j);
        const QPointF middle = (from + to) / 2;
        picture.normalLabel = Label{
            middle,
            QStringLiteral("N%1 = %2").arg(j).arg(PointText(QString::number(e.N.x), QString::number(e.N.y)))};
        if (e.N != GridPoint{0, 0}) {
            const QPointF n(e.N.x, -e.N.y); // grid y grows up, pixels down
            picture.normal = QLineF(middle, middle + n / std::hypot(n.x(), n.y()) * GridStep);
            picture.normalLabel.at = picture.normal->p2();
        }
        picture.w = QLineF(to, FieldPixel(AxisX, AxisY, trace.S.x, trace.S.y));
        if (e.hasT)
            picture.point = Mark(AxisX, AxisY, e.point, QStringLiteral("t = ") + TFraction(e));
    }
    if (step == kStepCount - 1 && trace.visible()) {
        picture.visibleEnds.push_back(Mark(AxisX, AxisY, GridVector{trace.part.x1, trace.part.y1},
                                           QStringLiteral("t_enter = ") + RangeFraction(trace, 4, true)));
        picture.visibleEnds.push_back(Mark(AxisX, AxisY, GridVector{trace.part.x2, trace.part.y2},
                                           QStringLiteral("t_leave = ") + RangeFraction(trace, 4, false)));
    }
    return picture;
}
