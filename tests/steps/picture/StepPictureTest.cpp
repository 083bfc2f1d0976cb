// What the step view marks on its field, over a sweep of windows and segments: every label and
// marked point agrees with the window and segment it was made from, worked out here on their own
// (the corners from the window's sides, each t from the edge's line, the visible part from the
// press's clipping of the segment's pixels), every normal's arrow points into the window, and a
// point beyond the field is shown where the segment's line leaves it.
#include "steps/picture/StepPicture.h"
#include "steps/RectangleSteps.h"
#include "steps/core/Problem.h"
#include "support/StandardAxes.h"
#include "vocabulary/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace {

using standard_field::Axes;
using standard_field::AxisX;
using standard_field::AxisY;

QPointF Pixel(int x, int y)
{
    return QPointF(PixelX(Axes, x), PixelY(Axes, y));
}

// p/q in lowest terms, as the labels write a fraction.
QString Fraction(long long p, long long q)
{
    if (q < 0) {
        p = -p;
        q = -q;
    }
    const long long g = std::gcd(p, q);
    p /= g;
    q /= g;
    return q == 1 ? QString::number(p) : QStringLiteral("%1/%2").arg(p).arg(q);
}

// Where the segment's line meets edge j's line, as t: edge 1 lies on y = B, 2 on x = L, 3 on y = T
// and 4 on x = R. Nothing when it runs parallel, or when the edge has no length and so no normal.
std::optional<QString> ExpectedT(const GridWindow &w, const GridSegment &s, int j)
{
    const long long dx = s.p2.x - s.p1.x, dy = s.p2.y - s.p1.y;
    if ((j % 2 == 1 && w.left == w.right) || (j % 2 == 0 && w.bottom == w.top))
        return std::nullopt;
    switch (j) {
    case 1:
        return dy == 0 ? std::nullopt : std::optional<QString>(Fraction(w.bottom - s.p1.y, dy));
    case 2:
        return dx == 0 ? std::nullopt : std::optional<QString>(Fraction(w.left - s.p1.x, dx));
    case 3:
        return dy == 0 ? std::nullopt : std::optional<QString>(Fraction(w.top - s.p1.y, dy));
    default:
        return dx == 0 ? std::nullopt : std::optional<QString>(Fraction(w.right - s.p1.x, dx));
    }
}

// The labels that name the given point and whose text, or first line, passes the test.
template <typename Test>
int LabelsAt(const StepPicture &picture, QPointF point, Test test)
{
    int count = 0;
    for (const PictureLabel &label : picture.labels)
        count += label.point == point && test(label.text.section(QLatin1Char('\n'), 0, 0));
    return count;
}

int LabelsSaying(const StepPicture &picture, const QString &text)
{
    int count = 0;
    for (const PictureLabel &label : picture.labels)
        count += label.text.section(QLatin1Char('\n'), 0, 0) == text;
    return count;
}

struct Scene
{
    GridWindow window;
    GridSegment segment;
};

// Windows of several shapes, flat ones included, and segments between a spread of the field's grid
// points, its corner (-10, 9) among them.
std::vector<Scene> Sweep()
{
    const GridWindow windows[] = {{-2, -2, 4, 3}, {-9, -8, 9, 8}, {-9, -8, -8, -7}, {1, -2, 1, 3},
                                  {-2, 1, 4, 1},  {0, 0, 0, 0},   {3, -6, 8, 7}};
    std::vector<GridPoint> ends;
    for (int x = -10; x <= 9; x += 3)
        for (int y = -8; y <= 9; y += 3)
            ends.push_back({x, y});
    ends.push_back({-10, 9});
    ends.push_back({9, -8});
    std::vector<Scene> scenes;
    for (const GridWindow &w : windows)
        for (const GridPoint &a : ends)
            for (const GridPoint &b : ends)
                scenes.push_back({w, {a, b}});
    return scenes;
}

TEST(stepPicture, LabelsAndMarksAgreeWithTheSceneOverASweep)
{
    int marked = 0, beyond = 0, visible = 0;
    for (const Scene &scene : Sweep()) {
        const GridWindow &w = scene.window;
        const GridSegment &s = scene.segment;
        const ClipTrace trace = TraceProblem({w, s});
        const QPointF corners[4] = {Pixel(w.left, w.bottom), Pixel(w.left, w.top), Pixel(w.right, w.top),
                                    Pixel(w.right, w.bottom)};
        const GridPoint normals[4] = {
            {0, w.right - w.left}, {w.top - w.bottom, 0}, {0, w.left - w.right}, {w.bottom - w.top, 0}};
        for (int step = 0; step < kRectangleSteps; ++step) {
            const StepPicture picture = PictureOfStep(trace, Axes, step);
            const std::string where = "window " + std::to_string(w.left) + "," + std::to_string(w.bottom)
                                      + "," + std::to_string(w.right) + "," + std::to_string(w.top)
                                      + " segment " + std::to_string(s.p1.x) + "," + std::to_string(s.p1.y)
                                      + " -> " + std::to_string(s.p2.x) + "," + std::to_string(s.p2.y)
                                      + " step " + std::to_string(step + 1);
            // Each corner's name stands at its pixel, alone or in the label of the corners on that node.
            for (int k = 0; k < 4; ++k) {
                const QString name = QStringLiteral("V%1").arg(k + 1);
                const int named = LabelsAt(picture, corners[k], [&](const QString &text) {
                    return text.startsWith(QLatin1Char('V'))
                           && text.split(QStringLiteral(" = ")).contains(name);
                });
                ASSERT_EQ(named, 1) << where << " " << name.toStdString();
            }
            const int j = picture.edge;
            ASSERT_EQ(j, step >= 1 && step <= 4 ? step : 0) << where;
            if (j != 0) {
                const GridPoint n = normals[j - 1];
                ASSERT_EQ(LabelsSaying(picture, QStringLiteral("N%1 = (%2, %3)").arg(j).arg(n.x).arg(n.y)), 1)
                    << where;
                ASSERT_EQ(picture.edgeLine, QLineF(corners[(j + 2) % 4], corners[j - 1])) << where;
                const std::optional<QString> t = ExpectedT(w, s, j);
                ASSERT_EQ(picture.point.has_value(), t.has_value()) << where;
                if (picture.point) {
                    ASSERT_EQ(LabelsSaying(picture, QStringLiteral("t = ") + *t), 1) << where;
                    // At the pixel the press's rounding gives the record's point, shown on the
                    // field or, beyond it, by an arrow whose tip stays inside and points its way.
                    const EdgeStep &e = trace.edges[j - 1];
                    const QPoint pixel(GridToPixelX(AxisX, e.point.x).pixel,
                                       GridToPixelY(AxisY, e.point.y).pixel);
                    ASSERT_EQ(picture.point->pixel, pixel) << where;
                    ++marked;
                    if (!picture.point->onField) {
                        ++beyond;
                        const QLineF arrow = picture.point->arrow;
                        ASSERT_TRUE(QRectF(kFieldRect).contains(arrow.p2())) << where;
                        const QPointF towards = QPointF(pixel) - arrow.p2();
                        const QPointF along = arrow.p2() - arrow.p1();
                        ASSERT_GT(towards.x() * along.x() + towards.y() * along.y(), 0) << where;
                        // On the segment's line, where it leaves the field: the arrow runs along it.
                        const QPointF a = Pixel(s.p1.x, s.p1.y), b = Pixel(s.p2.x, s.p2.y);
                        const QLineF line(a, b);
                        for (const QPointF &end : {arrow.p1(), arrow.p2()}) {
                            const QPointF v = end - a, d = b - a;
                            ASSERT_LT(std::fabs(v.x() * d.y() - v.y() * d.x()) / line.length(), 1e-6)
                                << where;
                        }
                    }
                }
            }
            // The last step marks the press's own ends of the visible part.
            if (step == kRectangleSteps - 1) {
                const std::optional<PixelLine> press =
                    ClipSegment(WindowCorners(w), AxisX, AxisY, PixelX(Axes, s.p1.x), PixelY(Axes, s.p1.y),
                                PixelX(Axes, s.p2.x), PixelY(Axes, s.p2.y));
                ASSERT_EQ(picture.visibleEnds.size(), press ? 2u : 0u) << where;
                if (press) {
                    ++visible;
                    ASSERT_EQ(picture.visibleEnds[0].pixel, QPoint(press->x1, press->y1)) << where;
                    ASSERT_EQ(picture.visibleEnds[1].pixel, QPoint(press->x2, press->y2)) << where;
                }
            } else {
                ASSERT_TRUE(picture.visibleEnds.empty()) << where;
            }
        }
    }
    EXPECT_GT(marked, 0);
    EXPECT_GT(beyond, 0);
    EXPECT_GT(visible, 0);
}

// Each edge's normal is drawn one grid unit long from the edge's middle, pointing into the window:
// towards the window's centre, in pixels.
TEST(stepPicture, NormalsPointInwardOnEveryEdge)
{
    const GridWindow windows[] = {{-2, -2, 4, 3}, {-9, -8, 9, 8}, {-9, -8, -8, -7}, {3, -6, 8, 7}};
    for (const GridWindow &w : windows) {
        const ClipTrace trace = TraceProblem({w, {{-5, -4}, {7, 5}}});
        const QPointF centre = (Pixel(w.left, w.bottom) + Pixel(w.right, w.top)) / 2;
        for (int j = 1; j <= 4; ++j) {
            const StepPicture picture = PictureOfStep(trace, Axes, j);
            ASSERT_TRUE(picture.normal) << "edge " << j;
            const QLineF normal = *picture.normal;
            EXPECT_NEAR(normal.length(), GridStep, 1e-9) << "edge " << j;
            EXPECT_EQ(normal.p1(), picture.edgeLine.center()) << "edge " << j;
            const QPointF inward = centre - normal.p1(), along = normal.p2() - normal.p1();
            EXPECT_GT(inward.x() * along.x() + inward.y() * along.y(), 0) << "edge " << j;
            EXPECT_TRUE(QRectF(Pixel(w.left, w.top), Pixel(w.right, w.bottom)).contains(normal.p2()))
                << "edge " << j;
        }
    }
    // A window of no width: edges 1 and 3 have no normal to draw, and say so in their label.
    const ClipTrace flat = TraceProblem({GridWindow{1, -2, 1, 3}, {{1, -5}, {1, 6}}});
    for (int j : {1, 3}) {
        const StepPicture picture = PictureOfStep(flat, Axes, j);
        EXPECT_FALSE(picture.normal);
        EXPECT_EQ(LabelsSaying(picture, QStringLiteral("N%1 = (0, 0)").arg(j)), 1);
    }
}

// Effects are told apart by colour as well as in words.
TEST(stepPicture, EffectsHaveColoursOfTheirOwn)
{
    const GridWindow w{-2, -2, 4, 3};
    const ClipTrace a = TraceProblem({w, {{-5, -4}, {7, 5}}});  // enter, enter, leave, leave
    const ClipTrace b = TraceProblem({w, {{-6, 5}, {-3, 6}}});  // nothing, reject, ...
    const ClipTrace p = TraceProblem({w, {{-5, -1}, {-5, 2}}}); // edge 4: parallel, inside
    const QColor colours[] = {EffectColour(a.edges[0]), EffectColour(a.edges[2]), EffectColour(b.edges[0]),
                              EffectColour(b.edges[1]), EffectColour(p.edges[3])};
    for (int i = 0; i < 5; ++i)
        for (int k = i + 1; k < 5; ++k)
            EXPECT_NE(colours[i], colours[k]) << i << " " << k;
}

} // namespace
