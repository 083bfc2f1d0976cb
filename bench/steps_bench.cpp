// How long cyrusbeck-steps takes to show a step and to follow a window drag, with the longest
// segment its field holds, grid (-10, 9) to (9, -8), against the worked example's window; and to
// write a class set.
//
// Run through tools/bench. After the benchmarks the program prints each one's median CPU time as a
// share of a 60 Hz frame (16.7 ms).
#include "steps/core/Problem.h"
#include "steps/pages/StepPage.h"
#include "steps/pages/Worksheet.h"
#include "steps/picture/StepPainting.h"
#include "steps/ui/FieldView.h"
#include "steps/ui/StepsWindow.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;

std::unique_ptr<StepsWindow> longestSegmentWindow()
{
    const GridWindow window{-2, -2, 4, 3};
    const GridSegment longest{{-10, 9}, {9, -8}};
    auto w = std::make_unique<StepsWindow>(window, std::vector<GridSegment>{longest});
    w->show();
    QApplication::processEvents();
    return w;
}

// One step shown: the base picture drawn by the program's routines, the marks, the parameter line,
// the table and the sentence, as StepsWindow::setStep leaves them for the next paint.
void StepsSetStep(benchmark::State &state)
{
    const auto w = longestSegmentWindow();
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 6;
        w->setStep(step);
    }
}

// The same, and the whole window painted at once, as the screen would get it.
void StepsSetStepPainted(benchmark::State &state)
{
    const auto w = longestSegmentWindow();
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 6;
        w->setStep(step);
        w->repaint();
    }
}

// The field alone painted: the base picture with the step's marks over it.
void FieldViewRendered(benchmark::State &state)
{
    const auto w = longestSegmentWindow();
    w->setStep(static_cast<int>(state.range(0)));
    const FieldView *field = w->findChild<FieldView *>(QStringLiteral("field"));
    for (auto _ : state)
        benchmark::DoNotOptimize(field->rendered());
}

// One step's picture made, its labels laid out and the marks and labels painted over a copy of the
// field: with the longest segment against the worked example's window (arg 0 = 0) and against a
// 1 × 1 window in the field's corner, where the labels crowd (arg 0 = 1); arg 1 is the step.
void StepsLabelsLaidOut(benchmark::State &state)
{
    const GridWindow window = state.range(0) == 0 ? GridWindow{-2, -2, 4, 3} : GridWindow{7, 7, 8, 8};
    const Problem problem{window, GridSegment{{-10, 9}, {9, -8}}};
    const ClipTrace trace = TraceProblem(problem);
    const int step = static_cast<int>(state.range(1));
    QImage field(FieldWidth, FieldHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        StepPicture picture = PictureOfStep(trace, FieldAxes{}, step);
        LayOutLabels(picture);
        field.fill(Qt::white);
        QPainter painter(&field);
        PaintStepPicture(painter, picture);
    }
}

// One mouse move of a window drag on the field, with the left button held: a new window, the pass
// again, and the step redrawn through setProblem. Moves alternate between two places so that each
// one changes the window. Arg 1: the whole window painted after each move.
void StepsDragMove(benchmark::State &state)
{
    const auto w = longestSegmentWindow();
    w->setStep(static_cast<int>(state.range(0)));
    FieldView *field = w->findChild<FieldView *>(QStringLiteral("field"));
    const QPointF press(189, 159);
    QMouseEvent down(QEvent::MouseButtonPress, press, field->mapToGlobal(press), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &down);
    const QPointF targets[2] = {QPointF(459, 351), QPointF(519, 441)};
    const bool painted = state.range(1) != 0;
    int i = 0;
    for (auto _ : state) {
        const QPointF at = targets[i ^= 1];
        QMouseEvent move(QEvent::MouseMove, at, field->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(field, &move);
        if (painted)
            w->repaint();
    }
    const QPointF last = targets[i];
    QMouseEvent up(QEvent::MouseButtonRelease, last, field->mapToGlobal(last), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(field, &up);
    if (w->problem().window.sides()->left != -4)
        state.SkipWithError("the drag did not place the window");
}

// A class set of 30 variants of six problems, the key after them (210 pages), painted into a PDF in
// memory: what the window's progress dialog stands in front of.
void StepsClassSet(benchmark::State &state)
{
    const WorksheetRequest request{
        11, {{std::nullopt, 6}}, ProblemLevel::Plain, 30, KeyPlace::AfterTheSheets};
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        SetUpPdfPages(pdf, QStringLiteral("bench"));
        QPainter painter(&pdf);
        ScaleToPdfPage(painter, pdf);
        if (!PaintWorksheet(pdf, painter, request) || !painter.end())
            state.SkipWithError("the class set was not painted");
        benchmark::DoNotOptimize(bytes.size());
    }
}

BENCHMARK(StepsSetStep)->Unit(benchmark::kMillisecond);
BENCHMARK(StepsSetStepPainted)->Unit(benchmark::kMillisecond);
BENCHMARK(FieldViewRendered)->Arg(0)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(StepsLabelsLaidOut)
    ->Args({0, 0})
    ->Args({0, 2})
    ->Args({0, 5})
    ->Args({1, 0})
    ->Args({1, 2})
    ->Args({1, 5})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StepsDragMove)
    ->Args({0, 0})
    ->Args({5, 0})
    ->Args({0, 1})
    ->Args({5, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(StepsClassSet)->Unit(benchmark::kMillisecond)->Iterations(1);

// Keeps each benchmark's median CPU time (or its first run's) while the console shows the table.
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const double ms =
                run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            const std::string &args = run.run_name.args;
            const std::string name = run.run_name.function_name + (args.empty() ? "" : "/" + args);
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            if (median || !m_ms.count(name))
                m_ms[name] = ms;
        }
    }

    void printSummary() const
    {
        std::printf("\ncyrusbeck-steps, the longest segment (-10, 9)-(9, -8) (median CPU time per call):\n");
        for (const auto &[name, ms] : m_ms) {
            std::printf("  %-28s %8.3f ms = %5.1f %% of a 60 Hz frame (16.7 ms)\n", name.c_str(), ms,
                        100 * ms / kFrameMs);
        }
    }

private:
    std::map<std::string, double> m_ms; // by name, so that a benchmark's arguments stand together
};

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printSummary();
    return 0;
}
