// Laying labels out on their own: beside the point on the side asked for, clear of every stroke and
// of each label placed before, inside the area; a label with no room near its point goes far with a
// leader line from the point; a label with a fixed place that is taken stays out.
#include "steps/picture/LabelLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QRectF kArea(0, 0, 400, 300);

PictureLabel Label(QPointF point, const QString &text, QPointF prefer = QPointF())
{
    return PictureLabel{point, text, Qt::black, 13, prefer, std::nullopt, QRectF(), std::nullopt};
}

double Gap(QPointF p, const QRectF &box)
{
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
    return std::hypot(dx, dy);
}

// How near a stroke's line comes to the box, measured along the line half a pixel at a time.
double Gap(const Stroke &stroke, const QRectF &box)
{
    double nearest = Gap(stroke.line.p1(), box);
    const int steps = int(stroke.line.length() * 2);
    for (int k = 1; k <= steps; ++k)
        nearest = std::min(nearest, Gap(stroke.line.pointAt(double(k) / steps), box));
    return nearest;
}

TEST(labelLayout, ALabelStandsBesideItsPointOnTheSideAsked)
{
    for (const QPointF prefer : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
        LabelLayout fresh(kArea);
        PictureLabel label = Label(QPointF(200, 150), QStringLiteral("V1"), prefer);
        ASSERT_TRUE(fresh.place(label));
        const QPointF towards = label.box.center() - label.point;
        EXPECT_GT(QPointF::dotProduct(towards, prefer), 0) << prefer.x() << "," << prefer.y();
        EXPECT_LT(Gap(label.point, label.box), 10);
        EXPECT_FALSE(label.leader);
        EXPECT_EQ(label.box.size(), fresh.boxSize(label.text, label.pixelSize));
    }
}

TEST(labelLayout, NoLabelComesWithinAStrokesReachNorOverAnotherLabel)
{
    LabelLayout layout(kArea);
    // A thick line right where the label would rather stand, and a dot beside the point.
    const Stroke line{QLineF(180, 140, 260, 140), 4};
    const Stroke dot{QLineF(190, 160, 190, 160), 7};
    layout.addStroke(line);
    layout.addStroke(dot);
    std::vector<PictureLabel> placed;
    for (int k = 0; k < 6; ++k) {
        PictureLabel label = Label(QPointF(200, 150), QStringLiteral("label %1").arg(k), QPointF(1, -1));
        ASSERT_TRUE(layout.place(label));
        EXPECT_TRUE(kArea.contains(label.box));
        for (const Stroke &s : {line, dot})
            EXPECT_GT(Gap(s, label.box), s.reach) << label.text.toStdString();
        for (const PictureLabel &other : placed)
            EXPECT_FALSE(label.box.intersects(other.box)) << label.text.toStdString();
        placed.push_back(label);
    }
}

TEST(labelLayout, ALabelWithNoRoomNearItsPointGoesFarWithALeader)
{
    LabelLayout layout(kArea);
    // Squares of lines around the point close every near place; a leader may cross a line.
    const QPointF point(200, 150);
    for (double r = 6; r <= 60; r += 6) {
        const QPointF a = point + QPointF(-r, -r), b = point + QPointF(r, -r), c = point + QPointF(r, r),
                      d = point + QPointF(-r, r);
        for (const QLineF &side : {QLineF(a, b), QLineF(b, c), QLineF(c, d), QLineF(d, a)})
            layout.addStroke({side, 1});
    }
    PictureLabel label = Label(point, QStringLiteral("t = 2/9"));
    ASSERT_TRUE(layout.place(label));
    ASSERT_TRUE(label.leader);
    EXPECT_EQ(label.leader->p1(), point);
    EXPECT_LT(Gap(label.leader->p2(), label.box), 1e-9) << "the leader ends at the box";
    EXPECT_GT(Gap(point, label.box), 36);
    EXPECT_TRUE(kArea.contains(label.box));
}

TEST(labelLayout, AFixedPlaceThatIsTakenLeavesTheLabelOut)
{
    LabelLayout layout(kArea);
    PictureLabel first = Label(QPointF(100, 100), QStringLiteral("1"));
    first.fixedAt = QPointF(103, 103);
    ASSERT_TRUE(layout.place(first));
    EXPECT_EQ(first.box.topLeft(), QPointF(103, 103));
    PictureLabel second = Label(QPointF(100, 100), QStringLiteral("2"));
    second.fixedAt = QPointF(104, 104);
    EXPECT_FALSE(layout.place(second)) << "over the first";
    PictureLabel off = Label(QPointF(398, 298), QStringLiteral("9"));
    off.fixedAt = QPointF(398, 298);
    EXPECT_FALSE(layout.place(off)) << "beyond the area";
}

} // namespace
