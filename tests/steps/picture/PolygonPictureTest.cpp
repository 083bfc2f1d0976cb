// A polygon window on the step view's base picture, drawn as the program draws its rectangle: the
// same outline, markers and green parts, pixel for pixel where the polygon is a rectangle.
#include "clip/ClipPress.h"
#include "scene/SceneDrawing.h"
#include "steps/picture/BasePicture.h"
#include "support/StandardAxes.h"

#include <gtest/gtest.h>

namespace {

using namespace standard_field;

ConvexOutline Outline(std::initializer_list<GridPoint> vertices)
{
    ConvexOutline outline;
    for (const GridPoint &v : vertices)
        outline.window.V[std::size_t(outline.window.count++)] = v;
    return outline;
}

TEST(polygonPicture, ARectanglesFourVerticesDrawTheRectanglesPixels)
{
    const GridWindow sides{-2, -2, 4, 3};
    const ConvexOutline corners = Outline({{-2, -2}, {-2, 3}, {4, 3}, {4, -2}});
    for (const GridSegment &s : {GridSegment{{-5, -4}, {7, 5}}, GridSegment{{-6, 5}, {-3, 6}},
                                 GridSegment{{0, 0}, {1, 1}}, GridSegment{{-9, 3}, {9, 3}}}) {
        for (const bool clipped : {false, true})
            EXPECT_EQ(DrawBasePicture(Problem{corners, s}, clipped).image,
                      DrawBasePicture(Problem{sides, s}, clipped).image);
    }
}

TEST(polygonPicture, APentagonHasItsOutlineMarkersAndGreenPart)
{
    const Problem problem{Outline({{-3, -2}, {-4, 2}, {0, 4}, {4, 2}, {3, -2}}), {{-5, -1}, {5, 3}}};
    const QImage image = DrawBasePicture(problem, true).image;
    const auto at = [&](double x, double y) {
        return image.pixelColor(int(PixelX(Axes, x)), int(PixelY(Axes, y)));
    };
    for (const GridPoint v : problem.window.pass().V)
        if (v != GridPoint{}) {
            EXPECT_EQ(at(v.x, v.y), kMarkerColor) << v.x << ", " << v.y;
        }
    EXPECT_EQ(at(0, -2), kWindowColor);                   // the middle of edge 1
    EXPECT_EQ(at(-2, 3), kWindowColor);                   // the middle of edge 3, slanted
    EXPECT_EQ(image.pixelColor(299, 240), kClippedColor); // the visible part, halfway: (299, 240.5)
    EXPECT_EQ(image.pixelColor(198, 281), kClippedColor); // its ends, as the pass rounds them
    EXPECT_EQ(image.pixelColor(400, 200), kClippedColor);
    EXPECT_EQ(image.pixelColor(165, 294), kSegmentColor); // the segment outside the window
}

} // namespace
