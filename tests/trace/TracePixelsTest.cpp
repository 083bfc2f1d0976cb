// The pixels the trace prints, in its text and its JSON, against the clipping worked out with exact
// integers under the program's rounding (the model the press is checked against), over a sweep of
// windows (degenerate ones included) and segments.
#include "clip/ExactPass.h"
#include "field/Field.h"
#include "trace/TraceText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

const exact::Rules kExtended{exact::Arithmetic::Extended};

std::string PairText(int x, int y)
{
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Two points as the JSON writes them: "[[240,322],[420,188]]".
std::string JsonPoints(int x1, int y1, int x2, int y2)
{
    return "[[" + std::to_string(x1) + "," + std::to_string(y1) + "],[" + std::to_string(x2) + ","
           + std::to_string(y2) + "]]";
}

std::string Compact(const QJsonValue &value)
{
    return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
}

TEST(tracePixels, TheTextAndTheJsonGiveTheExactModelsPixels)
{
    int visible = 0, hidden = 0;
    // The first disagreement tells: each check ends the sweep.
    exact::ForEachSweepProblem([&](const GridWindow &window, const GridSegment &segment) {
        const GridCorners corners = WindowCorners(window);
        const int px1 = FieldAxisX + GridStep * segment.p1.x, py1 = FieldAxisY - GridStep * segment.p1.y;
        const int px2 = FieldAxisX + GridStep * segment.p2.x, py2 = FieldAxisY - GridStep * segment.p2.y;
        const std::optional<PixelLine> model =
            exact::Clip(kExtended, corners, FieldAxisX, FieldAxisY, px1, py1, px2, py2);

        const ClipTrace trace = TraceClip(corners, FieldAxisX, FieldAxisY, segment.p1, segment.p2);
        const std::string text = TraceText(window, segment, trace);
        const QJsonObject json =
            QJsonDocument::fromJson(QByteArray::fromStdString(TraceJson(1, window, segment, trace))).object();

        ASSERT_NE(text.find(PairText(px1, py1) + " -> " + PairText(px2, py2)), std::string::npos) << text;
        ASSERT_EQ(Compact(json[QStringLiteral("segment_pixels")]), JsonPoints(px1, py1, px2, py2)) << text;

        const QJsonValue part = json[QStringLiteral("visible")];
        ASSERT_EQ(part.isObject(), model.has_value()) << text;
        if (!model) {
            ASSERT_NE(text.find("not visible"), std::string::npos) << text;
            ++hidden;
            return;
        }
        ASSERT_NE(text.find("  pixels:  " + PairText(model->x1, model->y1) + " -> "
                            + PairText(model->x2, model->y2) + ", rounded from "),
                  std::string::npos)
            << text;
        ASSERT_EQ(Compact(part.toObject()[QStringLiteral("pixels")]),
                  JsonPoints(model->x1, model->y1, model->x2, model->y2))
            << text;
        ++visible;
    });
    EXPECT_GT(visible, 0);
    EXPECT_GT(hidden, 0);
}

} // namespace
