#include "LabelLayout.h"

#include "PixelFont.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kClearance = 1.5; // between a label and a mark, beyond the mark's reach
constexpr double kLabelGap = 2;    // between two labels
constexpr double kNearReach = 36;  // a box farther from its point than this gets a leader line
constexpr double kRingStep = 3;
constexpr double kLeaderReach = 1.5;

double Distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

QPointF NearestInRect(const QRectF &r, QPointF p)
{
    return QPointF(std::clamp(p.x(), r.left(), r.right()), std::clamp(p.y(), r.top(), r.bottom()));
}

QPointF NearestOnLine(const QLineF &l, QPointF p)
{
    const QPointF d = l.p2() - l.p1();
    const double length2 = d.x() * d.x() + d.y() * d.y();
    if (length2 == 0)
        return l.p1();
    const double u = std::clamp(QPointF::dotProduct(p - l.p1(), d) / length2, 0.0, 1.0);
    return l.p1() + d * u;
}

// How near the line comes to the rectangle: 0 when it touches or crosses it.
double Distance(const QLineF &l, const QRectF &r)
{
    if (r.contains(l.p1()) || r.contains(l.p2()))
        return 0;
    const std::array<QPointF, 4> corners = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    for (int k = 0; k < 4; ++k)
        if (l.intersects(QLineF(corners[k], corners[(k + 1) % 4]), nullptr) == QLineF::BoundedIntersection)
            return 0;
    double nearest =
        std::min(Distance(l.p1(), NearestInRect(r, l.p1())), Distance(l.p2(), NearestInRect(r, l.p2())));
    for (const QPointF &c : corners)
        nearest = std::min(nearest, Distance(c, NearestOnLine(l, c)));
    return nearest;
}

// How near two lines come: 0 when they touch or cross.
double Distance(const QLineF &a, const QLineF &b)
{
    if (a.intersects(b, nullptr) == QLineF::BoundedIntersection)
        return 0;
    return std::min({Distance(a.p1(), NearestOnLine(b, a.p1())), Distance(a.p2(), NearestOnLine(b, a.p2())),
                     Distance(b.p1(), NearestOnLine(a, b.p1())), Distance(b.p2(), NearestOnLine(a, b.p2()))});
}

// Sixteen directions around a point, the preferred one first and then by how far they turn from it.
std::array<QPointF, 16> Directions(QPointF prefer)
{
    const double start =
        prefer.isNull() ? -kPi / 4 : std::atan2(prefer.y(), prefer.x()); // up-right by default
    std::array<QPointF, 16> out;
    out[0] = QPointF(std::cos(start), std::sin(start));
    for (int k = 1; k < 16; ++k) {
        const int turn = (k + 1) / 2 * (k % 2 ? 1 : -1); // +1, -1, +2, -2, ...
        const double angle = start + turn * kPi / 8;
        out[k] = QPointF(std::cos(angle), std::sin(angle));
    }
    return out;
}

// The box of the given size beside point in direction d (a unit vector): the point where the ray
// from the box's centre back along -d leaves the box lies distance away from point along d.
QRectF BoxBeside(QPointF point, QPointF d, QSizeF size, double distance)
{
    const double m = std::max(std::fabs(d.x()), std::fabs(d.y()));
    QRectF box(QPointF(), size);
    box.moveCenter(point + d * distance
                   + QPointF(d.x() / m * size.width() / 2, d.y() / m * size.height() / 2));
    return box;
}

} // namespace

QSizeF LabelLayout::boxSize(const QString &text, int pixelSize)
{
    auto found = m_metrics.find(pixelSize);
    if (found == m_metrics.end())
        found = m_metrics.emplace(pixelSize, QFontMetricsF(PixelFont(pixelSize))).first;
    const QFontMetricsF &metrics = found->second;
    double width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return QSizeF(std::ceil(width) + 4, std::ceil(metrics.height() * lines.size()));
}

LabelLayout::LabelLayout(const QRectF &area)
    : m_area(area)
{}

bool LabelLayout::isFree(const QRectF &box) const
{
    if (!m_area.contains(box))
        return false;
    const QRectF spaced = box.adjusted(-kLabelGap, -kLabelGap, kLabelGap, kLabelGap);
    for (const QRectF &other : m_boxes)
        if (spaced.intersects(other))
            return false;
    for (const Stroke &stroke : m_strokes)
        if (Distance(stroke.line, box) <= stroke.reach + kClearance)
            return false;
    return true;
}

bool LabelLayout::leaderIsClear(const QLineF &leader, bool overLabels) const
{
    if (!overLabels)
        for (const QRectF &other : m_boxes)
            if (Distance(leader, other) == 0)
                return false;
    // It may cross a line, but keeps clear of every marked point other than its own: an end pixel
    // stays in sight.
    for (const Stroke &stroke : m_strokes)
        if (stroke.line.p1() == stroke.line.p2() && Distance(leader.p1(), stroke.line.p1()) > stroke.reach
            && Distance(leader, stroke.line) <= stroke.reach)
            return false;
    return true;
}

std::optional<QRectF> LabelLayout::nearPlace(const QPointF &point, QSizeF size, QPointF prefer) const
{
    const std::array<QPointF, 16> directions = Directions(prefer);
    for (double distance = 2; distance <= kNearReach; distance += kRingStep)
        for (const QPointF &d : directions)
            if (const QRectF box = BoxBeside(point, d, size, distance); isFree(box))
                return box;
    return std::nullopt;
}

std::optional<QRectF> LabelLayout::farPlace(const QPointF &point, QSizeF size, bool overLabels) const
{
    // Rings of more places as they widen, until one is free or the field is passed.
    const double farthest = std::hypot(m_area.width(), m_area.height());
    for (double distance = kNearReach + kRingStep; distance <= farthest; distance += 2 * kRingStep) {
        const int count = std::max(16, int(2 * kPi * distance / 12));
        for (int k = 0; k < count; ++k) {
            const double angle = 2 * kPi * k / count;
            const QRectF box = BoxBeside(point, QPointF(std::cos(angle), std::sin(angle)), size, distance);
            if (isFree(box) && leaderIsClear(QLineF(point, NearestInRect(box, point)), overLabels))
                return box;
        }
    }
    return std::nullopt;
}

bool LabelLayout::place(PictureLabel &label)
{
    const QSizeF size = boxSize(label.text, label.pixelSize);
    if (label.fixedAt) {
        const QRectF box(*label.fixedAt, size);
        if (!isFree(box))
            return false;
        label.box = box;
    } else {
        if (const std::optional<QRectF> box = nearPlace(label.point, size, label.prefer)) {
            label.box = *box;
        } else if (std::optional<QRectF> far = farPlace(label.point, size, false);
                   far || (far = farPlace(label.point, size, true))) {
            // A leader crosses another label only where every way out of a crowd passes one.
            label.box = *far;
            label.leader = QLineF(label.point, NearestInRect(*far, label.point));
            addStroke({*label.leader, kLeaderReach});
        } else { // a field full of labels: beside its point, over whatever is there
            label.box = BoxBeside(label.point, Directions(label.prefer)[0], size, 2);
            label.box.moveLeft(std::clamp(label.box.left(), m_area.left(), m_area.right() - size.width()));
            label.box.moveTop(std::clamp(label.box.top(), m_area.top(), m_area.bottom() - size.height()));
        }
    }
    m_boxes.push_back(label.box);
    return true;
}
