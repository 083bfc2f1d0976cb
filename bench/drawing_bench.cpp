// How long the field's drawing takes: a rubber-band move of the window tool, a press of
// "Отсечь отрезки" and snapping, each beside a plain drawing of the same pixels to compare with.
//
// Run through tools/bench. After the benchmarks the program prints one line per segment count with
// the two ratios (drag move / plain drawing, clipping press / its drawing alone) from the medians
// of the CPU times of the repetitions (or the single run when there are none), and the press and
// its drawing timed in turn within one benchmark.
#include "BenchScene.h"

#include "clip/ClipPress.h"
#include "field/SnapToNode.h"
#include "scene/SceneDrawing.h"
#include "scene/WindowTool.h"
#include "toolkit/Canvas.h"
#include "toolkit/PictureControl.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using bench::BuildScene;
using bench::kFieldSize;
using toolkit::ssLeft;

const std::vector<int> kCounts{0, 100, 1000, 10000, 32767};

// The drag of every move benchmark: pressed at (245, 185), then moved to one of two places in turn.
constexpr std::int16_t kPressX = 245, kPressY = 185;
struct MoveTarget
{
    std::int16_t x, y;
};
constexpr MoveTarget kTargets[2] = {{425, 335}, {455, 365}};

// ---- the plain drawing: one QPainter, the same picture as a rubber-band move ----

QPen plainPen(const QColor &color, int width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void plainMarker(QPainter &painter, int x, int y)
{
    painter.drawEllipse(QRectF(QPointF(x - 2, y - 2), QPointF(x + 2, y + 2)).translated(0.5, 0.5));
}

// White field, grid, axes, every segment with its markers, then the band from (sx, sy) to (cx, cy).
void drawPlainPicture(QImage &image, const SceneState &scene, int sx, int sy, int cx, int cy)
{
    const int width = image.width(), height = image.height();
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    const QPen gridPen = plainPen(Qt::black, 1);
    const QPen axisPen = plainPen(Qt::red, 3);
    painter.setPen(gridPen);
    for (int x = GridStep; x < width + GridStep; x += GridStep)
        painter.drawLine(QPoint(x, 0), QPoint(x, height));
    painter.setPen(axisPen);
    painter.drawLine(QPoint(scene.AxisX, 0), QPoint(scene.AxisX, height));
    painter.setPen(gridPen);
    for (int y = GridStep; y < height + GridStep; y += GridStep)
        painter.drawLine(QPoint(0, y), QPoint(width, y));
    painter.setPen(axisPen);
    painter.drawLine(QPoint(0, scene.AxisY), QPoint(width, scene.AxisY));

    const QPen segmentPen = plainPen(kSegmentColor, 3);
    const QPen markerPen = plainPen(kMarkerColor, 3);
    painter.setBrush(Qt::white);
    for (int i = 0; i < scene.SegmentCount; ++i) {
        const auto &s = scene.Segments.column(i);
        painter.setPen(segmentPen);
        painter.drawLine(QPoint(s[SegX1], s[SegY1]), QPoint(s[SegX2], s[SegY2]));
        painter.setPen(markerPen);
        plainMarker(painter, s[SegX1], s[SegY1]);
        plainMarker(painter, s[SegX2], s[SegY2]);
    }

    painter.setPen(plainPen(kWindowColor, 3));
    painter.drawLine(QPoint(sx, sy), QPoint(cx, sy));
    painter.drawLine(QPoint(cx, sy), QPoint(cx, cy));
    plainMarker(painter, cx, sy);
    plainMarker(painter, cx, cy);
    painter.drawLine(QPoint(cx, cy), QPoint(sx, cy));
    plainMarker(painter, sx, cy);
    painter.drawLine(QPoint(sx, cy), QPoint(sx, sy));
    plainMarker(painter, sx, sy);
}

// ---- benchmarks ----

void DragMove(benchmark::State &state)
{
    SceneState scene;
    BuildScene(scene, static_cast<int>(state.range(0)));
    toolkit::Canvas canvas(kFieldSize);
    RedrawScene(scene, canvas);
    scene.Drag.emplace();
    WindowToolMouseDown(scene, canvas, kPressX, kPressY);
    unsigned k = 0;
    for (auto _ : state) {
        const MoveTarget &to = kTargets[k++ & 1u];
        WindowToolMouseMove(scene, canvas, ssLeft, to.x, to.y);
        benchmark::DoNotOptimize(canvas.image().constBits());
        benchmark::ClobberMemory();
    }
}

void PlainDrawing(benchmark::State &state)
{
    SceneState scene;
    BuildScene(scene, static_cast<int>(state.range(0)));
    QImage image(kFieldSize, QImage::Format_RGB32);
    const PixelPoint start = SnapToNode(scene, kPressX, kPressY);
    unsigned k = 0;
    for (auto _ : state) {
        const MoveTarget &to = kTargets[k++ & 1u];
        const PixelPoint current = SnapToNode(scene, to.x, to.y);
        drawPlainPicture(image, scene, start.x, start.y, current.x, current.y);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

// The press against the bench window, on a field that shows the redrawn scene.
void ClipPress(benchmark::State &state)
{
    SceneState scene;
    BuildScene(scene, static_cast<int>(state.range(0)));
    bench::SetBenchWindow(scene);
    toolkit::Canvas canvas(kFieldSize);
    RedrawScene(scene, canvas);
    for (auto _ : state) {
        ClipSegments(scene, canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
        benchmark::ClobberMemory();
    }
}

std::vector<PixelLine> visibleParts(const SceneState &scene)
{
    std::vector<PixelLine> parts;
    const GridCorners corners = CornersToGrid(scene).value();
    for (int i = 0; i < scene.SegmentCount; ++i) {
        const auto &s = scene.Segments.column(i);
        if (const auto part =
                ClipSegment(corners, scene.AxisX, scene.AxisY, s[SegX1], s[SegY1], s[SegX2], s[SegY2]))
            parts.push_back(*part);
    }
    return parts;
}

// The same green lines as the press, with the same canvas calls, from ends worked out beforehand.
// One call, as the press is one call of the program's, not folded into the benchmark's loop.
[[gnu::noinline]] void drawParts(const std::vector<PixelLine> &parts, toolkit::Canvas &canvas)
{
    for (const PixelLine &line : parts) {
        canvas.setPenColor(kClippedColor);
        canvas.moveTo(line.x1, line.y1);
        canvas.lineTo(line.x2, line.y2);
    }
}

void ClipBaseline(benchmark::State &state)
{
    SceneState scene;
    BuildScene(scene, static_cast<int>(state.range(0)));
    bench::SetBenchWindow(scene);
    toolkit::Canvas canvas(kFieldSize);
    RedrawScene(scene, canvas);
    const std::vector<PixelLine> parts = visibleParts(scene);
    for (auto _ : state) {
        drawParts(parts, canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
        benchmark::ClobberMemory();
    }
}

// The press and its baseline timed in turn within one loop, each call beside the other, so that
// their ratio does not move with the machine's speed from one benchmark to the next. Which of the
// two goes first alternates. Reports the summed times of each and their ratio as counters.
void ClipPressPaired(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    SceneState scene;
    BuildScene(scene, static_cast<int>(state.range(0)));
    bench::SetBenchWindow(scene);
    toolkit::Canvas pressed(kFieldSize), drawn(kFieldSize);
    RedrawScene(scene, pressed);
    RedrawScene(scene, drawn);
    const std::vector<PixelLine> parts = visibleParts(scene);
    Clock::duration press{}, base{};
    const auto time = [](Clock::duration &sum, auto &&call) {
        const auto start = Clock::now();
        call();
        sum += Clock::now() - start;
    };
    const auto pressOnce = [&] { ClipSegments(scene, pressed); };
    const auto drawOnce = [&] { drawParts(parts, drawn); };
    bool pressFirst = true;
    for (auto _ : state) {
        if (pressFirst) {
            time(press, pressOnce);
            time(base, drawOnce);
        } else {
            time(base, drawOnce);
            time(press, pressOnce);
        }
        pressFirst = !pressFirst;
        benchmark::DoNotOptimize(pressed.image().constBits());
        benchmark::DoNotOptimize(drawn.image().constBits());
        benchmark::ClobberMemory();
    }
    const double calls = static_cast<double>(state.iterations());
    const auto us = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / calls;
    };
    state.counters["press_us"] = us(press);
    state.counters["base_us"] = us(base);
    state.counters["ratio"] = base.count() > 0 ? static_cast<double>(press.count()) / base.count() : 0.0;
}

// The press's own arithmetic without any drawing: the corners looked up, every segment clipped.
void ClipArithmetic(benchmark::State &state)
{
    SceneState scene;
    BuildScene(scene, static_cast<int>(state.range(0)));
    bench::SetBenchWindow(scene);
    for (auto _ : state) {
        const GridCorners corners = CornersToGrid(scene).value();
        int shown = 0;
        for (int i = 0; i < scene.SegmentCount; ++i) {
            const auto &s = scene.Segments.column(i);
            const auto part =
                ClipSegment(corners, scene.AxisX, scene.AxisY, s[SegX1], s[SegY1], s[SegX2], s[SegY2]);
            shown += part.has_value();
            benchmark::DoNotOptimize(part);
        }
        benchmark::DoNotOptimize(shown);
    }
}

void SnapAllPositions(benchmark::State &state)
{
    SceneState scene;
    BuildScene(scene, 0);
    for (auto _ : state) {
        long sum = 0;
        for (int y = 0; y < kFieldSize.height(); ++y)
            for (int x = 0; x < kFieldSize.width(); ++x) {
                const PixelPoint p =
                    SnapToNode(scene, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
                sum += p.x + p.y;
            }
        benchmark::DoNotOptimize(sum);
    }
}

// A move on the real field control, shown on the headless platform, with the repaint it causes:
// what the dirty marking and the widget's own painting add to the handler.
void DragMoveShown(benchmark::State &state)
{
    SceneState scene;
    BuildScene(scene, static_cast<int>(state.range(0)));
    toolkit::PictureControl control(kFieldSize);
    control.show();
    toolkit::Canvas &canvas = control.canvas();
    RedrawScene(scene, canvas);
    QCoreApplication::processEvents();
    scene.Drag.emplace();
    WindowToolMouseDown(scene, canvas, kPressX, kPressY);
    unsigned k = 0;
    for (auto _ : state) {
        const MoveTarget &to = kTargets[k++ & 1u];
        WindowToolMouseMove(scene, canvas, ssLeft, to.x, to.y);
        QCoreApplication::processEvents();
    }
}

void countArgs(benchmark::internal::Benchmark *b)
{
    for (int n : kCounts)
        b->Arg(n);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(DragMove)->Apply(countArgs);
BENCHMARK(PlainDrawing)->Apply(countArgs);
BENCHMARK(ClipPress)->Apply(countArgs);
BENCHMARK(ClipBaseline)->Apply(countArgs);
BENCHMARK(ClipPressPaired)->Apply(countArgs);
BENCHMARK(ClipArithmetic)->Apply(countArgs);
BENCHMARK(SnapAllPositions)->Unit(benchmark::kMillisecond);
BENCHMARK(DragMoveShown)->Apply(countArgs);

// ---- the summary ----

// Keeps, for every benchmark and argument, the CPU time of each plain run and of the median
// aggregate, while the console reporter shows the usual table.
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const std::string key = run.run_name.function_name + "/" + run.run_name.args;
            const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") {
                    m_median[key] = seconds;
                    for (const auto &[name, counter] : run.counters)
                        m_medianCounter[key + ":" + name] = counter.value;
                }
            } else {
                m_single[key].push_back(seconds);
                for (const auto &[name, counter] : run.counters)
                    m_singleCounter[key + ":" + name].push_back(counter.value);
            }
        }
    }

    // Milliseconds: the median aggregate when there were repetitions, else the median of the runs.
    bool timeOf(const std::string &key, double &ms) const
    {
        double seconds = 0;
        if (!valueOf(m_median, m_single, key, seconds))
            return false;
        ms = seconds * 1e3;
        return true;
    }

    // A counter of a benchmark, as timeOf() gives its time.
    bool counterOf(const std::string &key, const std::string &name, double &value) const
    {
        return valueOf(m_medianCounter, m_singleCounter, key + ":" + name, value);
    }

private:
    static bool valueOf(const std::map<std::string, double> &median,
                        const std::map<std::string, std::vector<double>> &single, const std::string &key,
                        double &value)
    {
        if (const auto it = median.find(key); it != median.end()) {
            value = it->second;
            return true;
        }
        const auto it = single.find(key);
        if (it == single.end() || it->second.empty())
            return false;
        std::vector<double> v = it->second;
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        value = v[v.size() / 2];
        return true;
    }

    std::map<std::string, double> m_median, m_medianCounter;
    std::map<std::string, std::vector<double>> m_single, m_singleCounter;
};

// Whether the canvas draws the same pixels as the plain painter for a move, and how the press
// window splits the segments: printed with the summary so that the numbers can be trusted.
void printChecks(const CollectingReporter &reporter)
{
    for (int n : kCounts) {
        double ms = 0;
        const std::string arg = std::to_string(n);
        if (!reporter.timeOf("DragMove/" + arg, ms) && !reporter.timeOf("ClipPress/" + arg, ms)
            && !reporter.timeOf("ClipPressPaired/" + arg, ms))
            continue; // checked only for the counts that were measured
        SceneState scene;
        BuildScene(scene, n);
        toolkit::Canvas canvas(kFieldSize);
        scene.Drag.emplace();
        WindowToolMouseDown(scene, canvas, kPressX, kPressY);
        WindowToolMouseMove(scene, canvas, ssLeft, kTargets[0].x, kTargets[0].y);
        QImage plain(kFieldSize, QImage::Format_RGB32);
        drawPlainPicture(plain, scene, scene.Drag->DragStartX, scene.Drag->DragStartY, scene.Drag->DragCurX,
                         scene.Drag->DragCurY);

        bench::SetBenchWindow(scene);
        const auto parts = visibleParts(scene);
        const GridCorners corners = CornersToGrid(scene).value();
        int inside = 0, cut = 0;
        for (int i = 0; i < scene.SegmentCount; ++i) {
            const auto &s = scene.Segments.column(i);
            const auto part =
                ClipSegment(corners, scene.AxisX, scene.AxisY, s[SegX1], s[SegY1], s[SegX2], s[SegY2]);
            if (part)
                ++(*part == PixelLine{s[SegX1], s[SegY1], s[SegX2], s[SegY2]} ? inside : cut);
        }
        toolkit::Canvas pressed(kFieldSize), drawn(kFieldSize);
        RedrawScene(scene, pressed);
        RedrawScene(scene, drawn);
        ClipSegments(scene, pressed);
        drawParts(parts, drawn);
        std::printf("check N=%-5d move picture equals plain painter's: %s; press equals its baseline: %s; "
                    "segments inside the window %d, cut by it %d, hidden %d\n",
                    n, canvas.image() == plain ? "yes" : "NO",
                    pressed.image() == drawn.image() ? "yes" : "NO", inside, cut,
                    n - static_cast<int>(parts.size()));
    }
}

void printSummary(const CollectingReporter &reporter)
{
    std::printf("\nSummary (median CPU time per call):\n");
    int fits60Hz = -1;
    for (int n : kCounts) {
        const std::string arg = std::to_string(n);
        double drag = 0, plain = 0, press = 0, base = 0;
        const bool haveDrag =
            reporter.timeOf("DragMove/" + arg, drag) && reporter.timeOf("PlainDrawing/" + arg, plain);
        const bool havePress =
            reporter.timeOf("ClipPress/" + arg, press) && reporter.timeOf("ClipBaseline/" + arg, base);
        double arithmetic = 0;
        const bool haveArithmetic = reporter.timeOf("ClipArithmetic/" + arg, arithmetic);
        double paired = 0;
        const bool havePaired = reporter.counterOf("ClipPressPaired/" + arg, "ratio", paired);
        if (!haveDrag && !havePress && !havePaired && !haveArithmetic)
            continue; // this count was not measured
        if (haveDrag && drag <= 1000.0 / 60.0)
            fits60Hz = n;
        std::printf("N=%-5d", n);
        if (haveDrag)
            std::printf("  drag move %9.4f ms / plain drawing %9.4f ms = %6.3f (target <= 0.25 from N=1000)",
                        drag, plain, plain > 0 ? drag / plain : 0.0);
        if (havePress)
            std::printf(
                "  |  clip press %9.4f ms (a 60 Hz frame: 16.7) / its drawing %9.4f ms = %6.3f",
                press, base, base > 0 ? press / base : 0.0);
        if (havePaired)
            std::printf("  |  press / drawing timed in turn %6.3f", paired);
        if (haveArithmetic)
            std::printf("  |  clipping arithmetic alone %9.4f ms", arithmetic);
        std::printf("\n");
    }
    double snap = 0;
    if (reporter.timeOf("SnapAllPositions/", snap))
        std::printf("SnapToNode over all 600 x 540 positions: %.3f ms\n", snap);
    if (fits60Hz >= 0)
        std::printf("Largest measured N whose drag move fits a 60 Hz frame (16.7 ms): %d\n", fits60Hz);
}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv); // the shown-field benchmark needs one; the others do not mind it
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::printf("\n");
    printChecks(reporter);
    printSummary(reporter);
    return 0;
}
