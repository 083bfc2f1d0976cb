#include "StepPicture.h"

#include "StepTexts.h"
#include "field/Colour.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr double kArrowInset = 14;  // how far inside the field's edge an arrow to a far point ends
constexpr double kArrowLength = 40; // and how long it is
constexpr double kDOffset = 14;     // D's arrow stands this far beside the segment

// How far each stroke reaches from its line, as the base picture and the field widget paint it.
constexpr double kWindowReach = 2;  // the window's outline, 3 pixels wide
constexpr double kSegmentReach = 2; // the segment, and its green part
constexpr double kEndReach = 4;     // the markers at the segment's ends and the window's corners
constexpr double kEdgeReach = 4;    // the current edge
constexpr double kArrowReach = 5;   // an arrow, with its head
constexpr double kRingReach = 7;    // a marked point's ring

const QColor kLabelColour(20, 20, 20);
const QColor kWColour(90, 90, 90);
const QColor kWithheldColour(110, 110, 110); // the edge being worked, its effect not yet known
const QColor kAxisNumberColour(60, 60, 60);
constexpr int kAxisNumberSize = 11;

QPointF Unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length == 0 ? QPointF() : v / length;
}

QPointF Across(QPointF v)
{
    return QPointF(v.y(), -v.x());
}

// The range of u for which p + u·d lies in the rectangle, if any.
std::optional<std::pair<double, double>> Crossing(QPointF p, QPointF d, const QRectF &r)
{
    double lo = -std::numeric_limits<double>::infinity(), hi = std::numeric_limits<double>::infinity();
    const double from[2] = {p.x(), p.y()}, along[2] = {d.x(), d.y()};
    const double low[2] = {r.left(), r.top()}, high[2] = {r.right(), r.bottom()};
    for (int k = 0; k < 2; ++k) {
        if (along[k] == 0) {
            if (from[k] < low[k] || from[k] > high[k])
                return std::nullopt;
            continue;
        }
        const double a = (low[k] - from[k]) / along[k], b = (high[k] - from[k]) / along[k];
        lo = std::max(lo, std::min(a, b));
        hi = std::min(hi, std::max(a, b));
    }
    if (lo > hi)
        return std::nullopt;
    return std::make_pair(lo, hi);
}

// Where the press's rounding puts a point of the segment's line (through s along d, in pixels), and
// how it is shown: beyond the field, by an arrow where the line leaves the field towards it.
PointMark Mark(int AxisX, int AxisY, const GridVector &p, QPointF s, QPointF d)
{
    PointMark mark;
    mark.pixel = QPoint(GridToPixelX(AxisX, p.x).pixel, GridToPixelY(AxisY, p.y).pixel);
    mark.onField = kFieldRect.contains(mark.pixel);
    if (mark.onField)
        return mark;
    const QPointF target(mark.pixel);
    const QRectF inset = QRectF(kFieldRect).adjusted(kArrowInset, kArrowInset, -kArrowInset, -kArrowInset);
    QPointF tip, along;
    if (const auto range = Crossing(s, d, inset)) {
        const QPointF a = s + d * range->first, b = s + d * range->second;
        const bool toB = QLineF(b, target).length() < QLineF(a, target).length();
        tip = toB ? b : a;
        along = Unit(toB ? d : -d);
    } else { // a line along the field's very edge: from the field's centre instead
        const QPointF centre = inset.center();
        const QPointF towards = target - centre;
        const double sx = towards.x() == 0 ? 1e300 : inset.width() / 2 / std::fabs(towards.x());
        const double sy = towards.y() == 0 ? 1e300 : inset.height() / 2 / std::fabs(towards.y());
        tip = centre + towards * std::min(sx, sy);
        along = Unit(towards);
    }
    mark.arrow = QLineF(tip - along * kArrowLength, tip);
    return mark;
}

// Where a mark's label is tied to: the point, or the tail of the arrow towards it.
QPointF LabelPoint(const PointMark &mark)
{
    return mark.onField ? QPointF(mark.pixel) : mark.arrow.p1();
}

QString Pair(double x, double y)
{
    return PointText(ShortNumber(x), ShortNumber(y));
}

// The grid units numbered along the axes, each below and to the right of its node, as the program
// writes a node's coordinates; each only where it stays clear of everything else.
void AddAxisNumbers(StepPicture &picture, int AxisX, int AxisY)
{
    const auto add = [&](int unit, QPointF node) {
        picture.labels.push_back(PictureLabel{node, QString::number(unit), kAxisNumberColour, kAxisNumberSize,
                                              QPointF(), node + QPointF(3, 3), QRectF(), std::nullopt});
    };
    add(0, FieldPixel(AxisX, AxisY, 0, 0));
    for (int x = SegmentEndRange.left; x <= SegmentEndRange.right; ++x)
        if (x != 0)
            add(x, FieldPixel(AxisX, AxisY, x, 0));
    for (int y = SegmentEndRange.bottom; y <= SegmentEndRange.top; ++y)
        if (y != 0)
            add(y, FieldPixel(AxisX, AxisY, 0, y));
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

StepPicture PictureOfStep(const ClipTrace &trace, int AxisX, int AxisY, int step, bool withheld)
{
    StepPicture picture;
    auto &strokes = picture.strokes;
    std::array<QPointF, 4> V;
    QPointF centre;
    for (int k = 0; k < 4; ++k) {
        V[k] = FieldPixel(AxisX, AxisY, trace.edges[k].V.x, trace.edges[k].V.y);
        centre += V[k] / 4;
    }
    const QPointF S = FieldPixel(AxisX, AxisY, trace.S.x, trace.S.y);
    const QPointF D(GridStep * trace.D.x, -GridStep * trace.D.y); // grid y grows up, pixels down
    const QPointF side = Unit(Across(D));                         // one side of the segment

    // The base picture's own marks: the window's outline with its corners' markers, the segment with
    // its ends'.
    const auto baseLine = [&](QPointF a, QPointF b, double reach) {
        strokes.push_back({QLineF(a, b), reach});
    };
    for (int k = 0; k < 4; ++k) {
        baseLine(V[(k + 3) % 4], V[k], kWindowReach);
        baseLine(V[k], V[k], kEndReach);
    }
    baseLine(S, S + D, kSegmentReach);
    baseLine(S, S, kEndReach);
    baseLine(S + D, S + D, kEndReach);
    if (!D.isNull()) {
        // Far beyond the field both ways, from just past the ends' markers.
        const QPointF along = Unit(D);
        picture.lineBeyond = {QLineF(S - along * kEndReach, S - along * 2000),
                              QLineF(S + D + along * kEndReach, S + D + along * 2000)};
    }

    std::vector<PictureLabel> &labels = picture.labels;
    const auto label = [&](QPointF at, const QString &text, const QColor &colour, QPointF prefer) {
        labels.push_back(PictureLabel{at, text, colour, 13, prefer, std::nullopt, QRectF(), std::nullopt});
    };
    picture.edge = EdgeOfStep(step);
    if (picture.edge != 0)
        picture.colour = withheld ? kWithheldColour : EffectColour(trace.edges[picture.edge - 1]);

    // First the short names that must stand right at their points: the corners, those on one node
    // (a window with no area) in one label, and the edge numbers outside the window, against the
    // inner normal. Then the step's marks and their labels, which may go farther, with a leader.
    for (int k = 0; k < 4; ++k) {
        QString name = QStringLiteral("V%1").arg(k + 1);
        bool shared = false;
        for (int i = 0; i < k; ++i)
            shared = shared || V[i] == V[k];
        if (shared)
            continue;
        for (int i = k + 1; i < 4; ++i)
            if (V[i] == V[k])
                name += QStringLiteral(" = V%1").arg(i + 1);
        label(V[k], name, kLabelColour, V[k] == centre ? QPointF(-1, -1) : V[k] - centre);
    }
    static const QPointF kOutward[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}}; // below, left of, above, right of
    for (int j = 1; j <= 4; ++j) {
        const EdgeStep &e = trace.edges[j - 1];
        const QPointF middle = (V[(j + 2) % 4] + V[j - 1]) / 2;
        const QPointF outward = e.N == GridPoint{0, 0} ? kOutward[j - 1] : -QPointF(e.N.x, -e.N.y);
        label(middle, QString::number(j), picture.edge == j ? picture.colour : kLabelColour, outward);
    }

    const auto markPoint = [&](const PointMark &mark) {
        if (mark.onField)
            strokes.push_back({QLineF(mark.pixel, mark.pixel), kRingReach});
        else
            strokes.push_back({mark.arrow, kArrowReach});
    };

    if (picture.edge != 0) {
        const int j = picture.edge;
        const EdgeStep &e = trace.edges[j - 1];
        const QPointF from = V[(j + 2) % 4], to = V[j - 1];
        const QPointF middle = (from + to) / 2;
        picture.edgeLine = QLineF(from, to);
        strokes.push_back({picture.edgeLine, kEdgeReach});
        const QPointF n = Unit(QPointF(e.N.x, -e.N.y));
        if (!n.isNull()) {
            picture.normal = QLineF(middle, middle + n * GridStep);
            strokes.push_back({*picture.normal, kArrowReach});
        }
        const QString normalName =
            QStringLiteral("N%1 = %2").arg(j).arg(PointText(QString::number(e.N.x), QString::number(e.N.y)));
        if (withheld) {
            label(picture.normal ? picture.normal->p2() : middle, normalName, picture.colour, n);
            label(S, QStringLiteral("S"), kLabelColour, D.isNull() ? QPointF(-1, -1) : -D);
            AddAxisNumbers(picture, AxisX, AxisY);
            return picture;
        }
        picture.w = QLineF(to, S);
        strokes.push_back({*picture.w, kArrowReach});
        if (e.hasT) {
            picture.point = Mark(AxisX, AxisY, e.point, S, D);
            markPoint(*picture.point);
            label(LabelPoint(*picture.point), QStringLiteral("t = ") + TFraction(e), picture.colour, side);
        }
        label(picture.normal ? picture.normal->p2() : middle,
              normalName + QLatin1Char('\n') + EffectText(trace, j), picture.colour, n);
        label(picture.w->center(), QStringLiteral("W"), kWColour, Across(picture.w->p2() - picture.w->p1()));
    }
    if (step == kStepCount - 1 && trace.visible() && !withheld) {
        picture.visibleEnds.push_back(Mark(AxisX, AxisY, GridVector{trace.part.x1, trace.part.y1}, S, D));
        picture.visibleEnds.push_back(Mark(AxisX, AxisY, GridVector{trace.part.x2, trace.part.y2}, S, D));
        const QColor green = ToQColor(VisiblePartColour);
        for (const PointMark &end : picture.visibleEnds)
            markPoint(end);
        label(LabelPoint(picture.visibleEnds[0]),
              QStringLiteral("t_enter = ") + RangeFraction(trace, 4, true), green, side);
        label(LabelPoint(picture.visibleEnds[1]),
              QStringLiteral("t_leave = ") + RangeFraction(trace, 4, false), green, -side);
    }
    if (step == 0) {
        label(S, QStringLiteral("S = ") + Pair(trace.S.x, trace.S.y), kLabelColour,
              D.isNull() ? QPointF(-1, -1) : -D);
        if (!D.isNull()) {
            picture.d = QLineF(S, S + D).translated(side * kDOffset);
            strokes.push_back({*picture.d, kArrowReach});
            label(picture.d->center(), QStringLiteral("D = ") + Pair(trace.D.x, trace.D.y), kLabelColour,
                  side);
        }
    } else {
        label(S, QStringLiteral("S"), kLabelColour, D.isNull() ? QPointF(-1, -1) : -D);
    }

    AddAxisNumbers(picture, AxisX, AxisY);
    return picture;
}

StepPicture PictureOfOverview(const GridWindow &window, const std::vector<GridSegment> &segments, int AxisX,
                              int AxisY)
{
    StepPicture picture;
    const GridCorners corners = WindowCorners(window);
    for (int k = 0; k < 4; ++k) {
        const QPointF from = FieldPixel(AxisX, AxisY, corners[(k + 3) % 4].x, corners[(k + 3) % 4].y);
        const QPointF to = FieldPixel(AxisX, AxisY, corners[k].x, corners[k].y);
        picture.strokes.push_back({QLineF(from, to), kWindowReach});
        picture.strokes.push_back({QLineF(to, to), kEndReach});
    }
    for (const GridSegment &s : segments) {
        const QPointF a = FieldPixel(AxisX, AxisY, s.p1.x, s.p1.y),
                      b = FieldPixel(AxisX, AxisY, s.p2.x, s.p2.y);
        picture.strokes.push_back({QLineF(a, b), kSegmentReach});
        picture.strokes.push_back({QLineF(a, a), kEndReach});
        picture.strokes.push_back({QLineF(b, b), kEndReach});
    }
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const GridSegment &s = segments[i];
        const QPointF a = FieldPixel(AxisX, AxisY, s.p1.x, s.p1.y),
                      b = FieldPixel(AxisX, AxisY, s.p2.x, s.p2.y);
        picture.labels.push_back(PictureLabel{a, QString::number(i + 1), kLabelColour, 13,
                                              a == b ? QPointF(-1, -1) : a - b, std::nullopt, QRectF(),
                                              std::nullopt});
    }
    AddAxisNumbers(picture, AxisX, AxisY);
    return picture;
}

void LayOutLabels(StepPicture &picture)
{
    LabelLayout layout(QRectF(kFieldRect).adjusted(1, 1, -1, -1));
    for (const StepPicture::Stroke &stroke : picture.strokes)
        layout.addMark(stroke.line.translated(kMiddleOfPixel), stroke.reach);
    std::vector<PictureLabel> placed;
    for (PictureLabel &label : picture.labels)
        if (layout.place(label))
            placed.push_back(std::move(label));
    picture.labels = std::move(placed);
}
