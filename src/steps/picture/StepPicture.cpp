#include "StepPicture.h"

#include "ViewColours.h"
#include "field/Colour.h"
#include "steps/core/Problem.h"
#include "steps/core/StepWalk.h"
#include "steps/words/LocaleNumbers.h"
#include "steps/words/TableWords.h"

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
PointMark PointMarkAt(FieldAxes axes, const GridVector &p, QPointF s, QPointF d)
{
    PointMark mark;
    mark.pixel = QPoint(GridToPixelX(axes.x, p.x).pixel, GridToPixelY(axes.y, p.y).pixel);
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
void AddAxisNumbers(StepPicture &picture, FieldAxes axes)
{
    const auto add = [&](int unit, QPointF node) {
        picture.labels.push_back(PictureLabel{node, QString::number(unit), kAxisNumberColour, kAxisNumberSize,
                                              QPointF(), node + QPointF(3, 3), QRectF(), std::nullopt});
    };
    add(0, FieldPixel(axes, 0, 0));
    for (int x = SegmentEndRange.left; x <= SegmentEndRange.right; ++x)
        if (x != 0)
            add(x, FieldPixel(axes, x, 0));
    for (int y = SegmentEndRange.bottom; y <= SegmentEndRange.top; ++y)
        if (y != 0)
            add(y, FieldPixel(axes, 0, y));
}

// The step's points in field pixels: the window's corners, S and D, and the side of the segment
// its labels stand on.
struct StepPoints
{
    std::vector<QPointF> V; // V1..Vn
    QPointF centre;         // of the corners
    QPointF S, D;
    QPointF side;

    QPointF from(int edge) const { return V[std::size_t((edge + V.size() - 2) % V.size())]; } // V(j-1)
    QPointF to(int edge) const { return V[std::size_t(edge - 1)]; }                           // Vj
};

StepPoints PointsOf(const ClipTrace &trace, FieldAxes axes)
{
    StepPoints p;
    for (const EdgeStep &e : trace.edges)
        p.V.push_back(FieldPixel(axes, e.V.x, e.V.y));
    for (const QPointF &v : p.V)
        p.centre += v / double(p.V.size());
    p.S = FieldPixel(axes, trace.S.x, trace.S.y);
    p.D = QPointF(GridStep * trace.D.x, -GridStep * trace.D.y); // grid y grows up, pixels down
    p.side = Unit(Across(p.D));
    return p;
}

void AddLabel(StepPicture &picture, QPointF at, const QString &text, const QColor &colour, QPointF prefer)
{
    picture.labels.push_back(
        PictureLabel{at, text, colour, 13, prefer, std::nullopt, QRectF(), std::nullopt});
}

// S's name, on the side away from D.
void AddSLabel(StepPicture &picture, const StepPoints &p, const QString &text)
{
    AddLabel(picture, p.S, text, kLabelColour, p.D.isNull() ? QPointF(-1, -1) : -p.D);
}

// The base picture's own marks, which no label covers: the window's outline with its corners'
// markers, the segment with its ends'; and the segment's line beyond its ends.
void AddBaseStrokes(StepPicture &picture, const StepPoints &p)
{
    for (int j = 1; j <= int(p.V.size()); ++j) {
        picture.strokes.push_back({QLineF(p.from(j), p.to(j)), kWindowReach});
        picture.strokes.push_back({QLineF(p.to(j), p.to(j)), kEndReach});
    }
    picture.strokes.push_back({QLineF(p.S, p.S + p.D), kSegmentReach});
    picture.strokes.push_back({QLineF(p.S, p.S), kEndReach});
    picture.strokes.push_back({QLineF(p.S + p.D, p.S + p.D), kEndReach});
    if (!p.D.isNull()) {
        // Far beyond the field both ways, from just past the ends' markers.
        const QPointF along = Unit(p.D);
        picture.lineBeyond = {QLineF(p.S - along * kEndReach, p.S - along * 2000),
                              QLineF(p.S + p.D + along * kEndReach, p.S + p.D + along * 2000)};
    }
}

// The short names that must stand right at their points, first: the corners, those on one node (a
// window with no area) in one label, and the edge numbers outside the window, against the inner
// normal.
void AddCornerAndEdgeLabels(StepPicture &picture, const ClipTrace &trace, const StepPoints &p)
{
    const int n = int(p.V.size());
    for (int k = 0; k < n; ++k) {
        QString name = QStringLiteral("V%1").arg(k + 1);
        bool shared = false;
        for (int i = 0; i < k; ++i)
            shared = shared || p.V[i] == p.V[k];
        if (shared)
            continue;
        for (int i = k + 1; i < n; ++i)
            if (p.V[i] == p.V[k])
                name += QStringLiteral(" = V%1").arg(i + 1);
        AddLabel(picture, p.V[k], name, kLabelColour,
                 p.V[k] == p.centre ? QPointF(-1, -1) : p.V[k] - p.centre);
    }
    // An edge of no length has no normal: its number goes where the rectangle's edge would face.
    static const QPointF kOutward[4] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}}; // below, left of, above, right of
    for (int j = 1; j <= n; ++j) {
        const EdgeStep &e = trace.edges[std::size_t(j - 1)];
        const QPointF middle = (p.from(j) + p.to(j)) / 2;
        const QPointF outward = e.N == GridPoint{0, 0} ? kOutward[(j - 1) % 4] : -QPointF(e.N.x, -e.N.y);
        AddLabel(picture, middle, QString::number(j), picture.edge == j ? picture.colour : kLabelColour,
                 outward);
    }
}

void AddPointStroke(StepPicture &picture, const PointMark &mark)
{
    if (mark.onField)
        picture.strokes.push_back({QLineF(mark.pixel, mark.pixel), kRingReach});
    else
        picture.strokes.push_back({mark.arrow, kArrowReach});
}

// The edge the step works through: the edge and its normal, named; unless withheld, W from Vj to
// S, the point S + t·D and the edge's effect.
void AddEdgeMarks(StepPicture &picture, const ClipTrace &trace, FieldAxes axes, const StepPoints &p,
                  bool withheld)
{
    const int j = picture.edge;
    const EdgeStep &e = trace.edges[std::size_t(j - 1)];
    const QPointF middle = (p.from(j) + p.to(j)) / 2;
    picture.edgeLine = QLineF(p.from(j), p.to(j));
    picture.strokes.push_back({picture.edgeLine, kEdgeReach});
    const QPointF n = Unit(QPointF(e.N.x, -e.N.y));
    if (!n.isNull()) {
        picture.normal = QLineF(middle, middle + n * GridStep);
        picture.strokes.push_back({*picture.normal, kArrowReach});
    }
    const QPointF normalEnd = picture.normal ? picture.normal->p2() : middle;
    const QString normalName = QStringLiteral("N%1 = %2").arg(j).arg(GridPointText(e.N));
    if (withheld) {
        AddLabel(picture, normalEnd, normalName, picture.colour, n);
        return;
    }
    picture.w = QLineF(p.to(j), p.S);
    picture.strokes.push_back({*picture.w, kArrowReach});
    if (e.hasT) {
        picture.point = PointMarkAt(axes, e.point, p.S, p.D);
        AddPointStroke(picture, *picture.point);
        AddLabel(picture, LabelPoint(*picture.point), QStringLiteral("t = ") + TFraction(e), picture.colour,
                 p.side);
    }
    AddLabel(picture, normalEnd, normalName + QLatin1Char('\n') + EffectText(trace, j), picture.colour, n);
    AddLabel(picture, picture.w->center(), QStringLiteral("W"), kLineColour,
             Across(picture.w->p2() - picture.w->p1()));
}

// The result's visible part: its ends, where t_enter and t_leave put them.
void AddVisibleEnds(StepPicture &picture, const ClipTrace &trace, FieldAxes axes, const StepPoints &p)
{
    const int n = EdgeCount(trace);
    picture.visibleEnds.push_back(PointMarkAt(axes, GridVector{trace.part.x1, trace.part.y1}, p.S, p.D));
    picture.visibleEnds.push_back(PointMarkAt(axes, GridVector{trace.part.x2, trace.part.y2}, p.S, p.D));
    const QColor green = ToQColor(VisiblePartColour);
    for (const PointMark &end : picture.visibleEnds)
        AddPointStroke(picture, end);
    AddLabel(picture, LabelPoint(picture.visibleEnds[0]),
             QStringLiteral("t_enter = ") + RangeFraction(trace, n, true), green, p.side);
    AddLabel(picture, LabelPoint(picture.visibleEnds[1]),
             QStringLiteral("t_leave = ") + RangeFraction(trace, n, false), green, -p.side);
}

// The set-up's S and D, named with their coordinates, D's arrow beside the segment.
void AddSetUp(StepPicture &picture, const ClipTrace &trace, const StepPoints &p)
{
    AddSLabel(picture, p, QStringLiteral("S = ") + Pair(trace.S.x, trace.S.y));
    if (p.D.isNull())
        return;
    picture.d = QLineF(p.S, p.S + p.D).translated(p.side * kDOffset);
    picture.strokes.push_back({*picture.d, kArrowReach});
    AddLabel(picture, picture.d->center(), QStringLiteral("D = ") + Pair(trace.D.x, trace.D.y), kLabelColour,
             p.side);
}

} // namespace

QPointF FieldPixel(FieldAxes axes, double x, double y)
{
    return QPointF(PixelX(axes, x), PixelY(axes, y));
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

StepPicture PictureOfStep(const ClipTrace &trace, FieldAxes axes, int step, bool withheld)
{
    StepPicture picture;
    const StepPoints p = PointsOf(trace, axes);
    const int n = EdgeCount(trace);
    AddBaseStrokes(picture, p);
    picture.edge = EdgeOfStep(step, n);
    if (picture.edge != 0)
        picture.colour =
            withheld ? kWithheldColour : EffectColour(trace.edges[std::size_t(picture.edge - 1)]);
    AddCornerAndEdgeLabels(picture, trace, p);
    // Then the step's marks and their labels, which may go farther, with a leader.
    if (picture.edge != 0)
        AddEdgeMarks(picture, trace, axes, p, withheld);
    if (withheld && picture.edge != 0) {
        AddSLabel(picture, p, QStringLiteral("S"));
    } else {
        if (step == StepCount(n) - 1 && trace.visible() && !withheld)
            AddVisibleEnds(picture, trace, axes, p);
        if (step == 0)
            AddSetUp(picture, trace, p);
        else
            AddSLabel(picture, p, QStringLiteral("S"));
    }
    AddAxisNumbers(picture, axes);
    return picture;
}

StepPicture PictureOfOverview(const GivenWindow &window, const std::vector<GridSegment> &segments,
                              FieldAxes axes)
{
    StepPicture picture;
    const WindowPolygon polygon = window.pass();
    const int n = polygon.count;
    for (int k = 0; k < n; ++k) {
        const GridPoint &v = polygon.V[std::size_t(k)], &before = polygon.V[std::size_t((k + n - 1) % n)];
        const QPointF from = FieldPixel(axes, before.x, before.y);
        const QPointF to = FieldPixel(axes, v.x, v.y);
        picture.strokes.push_back({QLineF(from, to), kWindowReach});
        picture.strokes.push_back({QLineF(to, to), kEndReach});
    }
    for (const GridSegment &s : segments) {
        const QPointF a = FieldPixel(axes, s.p1.x, s.p1.y), b = FieldPixel(axes, s.p2.x, s.p2.y);
        picture.strokes.push_back({QLineF(a, b), kSegmentReach});
        picture.strokes.push_back({QLineF(a, a), kEndReach});
        picture.strokes.push_back({QLineF(b, b), kEndReach});
    }
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const GridSegment &s = segments[i];
        const QPointF a = FieldPixel(axes, s.p1.x, s.p1.y), b = FieldPixel(axes, s.p2.x, s.p2.y);
        picture.labels.push_back(PictureLabel{a, QString::number(i + 1), kLabelColour, 13,
                                              a == b ? QPointF(-1, -1) : a - b, std::nullopt, QRectF(),
                                              std::nullopt});
    }
    AddAxisNumbers(picture, axes);
    return picture;
}

void LayOutLabels(StepPicture &picture, bool fixedFirst)
{
    LabelLayout layout(QRectF(kFieldRect).adjusted(1, 1, -1, -1));
    for (const Stroke &stroke : picture.strokes)
        layout.addStroke({stroke.line.translated(kMiddleOfPixel), stroke.reach});
    std::vector<bool> kept(picture.labels.size(), false);
    for (const bool fixedRound : {true, false}) {
        for (std::size_t i = 0; i < picture.labels.size(); ++i) {
            PictureLabel &label = picture.labels[i];
            if (!fixedFirst || bool(label.fixedAt) == fixedRound)
                kept[i] = layout.place(label);
        }
        if (!fixedFirst)
            break;
    }
    std::vector<PictureLabel> placed;
    for (std::size_t i = 0; i < picture.labels.size(); ++i)
        if (kept[i])
            placed.push_back(std::move(picture.labels[i]));
    picture.labels = std::move(placed);
}
