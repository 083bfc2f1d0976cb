/*
 * Assembles the contents of one step frame from a window, its segments and a place in the walk.
 * FrameAt hands over to OverviewFrame when the place lies past the last segment and no end is
 * pending; otherwise it clips one segment into a trace, and the parameters, table and sentences
 * are read from that trace. The base picture is drawn first, because its scene supplies the AxisX
 * and AxisY that the trace, the marks and the pixel texts need. Edges count from 1 in arguments,
 * with 0 for none, so their records sit at edge - 1.
 */
#include "StepFrame.h"

#include "PracticeSheet.h"
#include "StepTexts.h"

#include <QLocale>

namespace {

QString Whole(long long v)
{
    // QString::number ignores the locale, so 1000 is written without a group separator.
    return QString::number(v);
}

QString GridPointText(const GridPoint &p)
{
    return PointText(Whole(p.x), Whole(p.y));
}

// Grid y grows upwards and pixel y downwards, hence the minus: (2, 3) lies at AxisX + 2 ·
// GridStep, AxisY - 3 · GridStep.
QString PixelPointText(int AxisX, int AxisY, const GridPoint &p)
{
    return PointText(Whole(AxisX + GridStep * p.x), Whole(AxisY - GridStep * p.y));
}

QString EndPixelText(const PixelEnd &end)
{
    return PointText(Whole(end.x.pixel), Whole(end.y.pixel));
}

QString Span(const QString &from, const QString &to)
{
    return from + QStringLiteral(" – ") + to;
}

QString WindowLine(const GridWindow &w, int AxisX, int AxisY)
{
    return Steps::tr("Window: x from %1 to %2, y from %3 to %4; in pixels x from %5 to %6, y from %7 to %8.")
        .arg(w.left)
        .arg(w.right)
        .arg(w.bottom)
        .arg(w.top)
        .arg(AxisX + GridStep * w.left)
        .arg(AxisX + GridStep * w.right)
        .arg(AxisY - GridStep * w.bottom)
        .arg(AxisY - GridStep * w.top);
}

QString Title(int segments, const StepPlace &place)
{
    // Tested first, since with a single segment the overview's place {1, 0} would otherwise be
    // titled as a step. Places count from 0 and titles from 1: {1, 2} of three segments reads as
    // segment 2, step 3.
    if (place.segment == segments)
        return Steps::tr("All segments together");
    if (segments == 1)
        return Steps::tr("Step %1 of %2").arg(place.step + 1).arg(kStepCount);
    return Steps::tr("Segment %1 of %2 · Step %3 of %4")
        .arg(place.segment + 1)
        .arg(segments)
        .arg(place.step + 1)
        .arg(kStepCount);
}

ClipTrace TraceOf(const GridWindow &window, const GridSegment &segment, int AxisX, int AxisY)
{
    return TraceProblem(StepsProblem{window, segment}, AxisX, AxisY);
}

// The range comes from the record of the last edge done, so done = 2 reads edges[1]; with none
// done it is the full segment, 0 to 1. The edge argument affects t alone, so passing 0 gives the
// range without any t.
ParameterState ParametersAt(const ClipTrace &trace, int edge, int done)
{
    ParameterState state;
    state.tEnter = done > 0 ? trace.edges[done - 1].t_enter : 0;
    state.tLeave = done > 0 ? trace.edges[done - 1].t_leave : 1;
    state.tEnterText = RangeFraction(trace, done, true);
    state.tLeaveText = RangeFraction(trace, done, false);
    if (edge != 0 && trace.edges[edge - 1].hasT) {
        const EdgeStep &e = trace.edges[edge - 1];
        state.t = e.t;
        const QString fraction = TFraction(e), value = ShortNumber(e.t);
        // A value equal to its fraction is written once. Otherwise 1/2 and 0.5 would join as "1/2
        // = 0.5", while a value that begins with ≈ brings its own sign and gets just a space.
        state.tText =
            fraction == value
                ? value
                : fraction
                      + (value.startsWith(QStringLiteral("≈")) ? QStringLiteral(" ") : QStringLiteral(" = "))
                      + value;
        state.tColour = EffectColour(e);
    }
    return state;
}

StepFrame OverviewFrame(const GridWindow &window, const std::vector<GridSegment> &segments)
{
    StepFrame frame;
    frame.overview = true;
    frame.base = DrawStepsBase(window, segments, true);
    const int AxisX = frame.base.scene.AxisX, AxisY = frame.base.scene.AxisY;
    frame.picture = PictureOfOverview(window, segments, AxisX, AxisY);
    LayOutLabels(frame.picture);
    // A segment index equal to the count is how Title recognises the overview.
    frame.title = Title(int(segments.size()), StepPlace{int(segments.size()), 0});

    std::vector<ClipTrace> traces;
    frame.table.header =
        QStringList{Steps::tr("segment"),      Steps::tr("ends"),         QStringLiteral("t_enter"),
                    QStringLiteral("t_leave"), Steps::tr("visible part"), Steps::tr("in pixels")};
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const ClipTrace trace = TraceOf(window, segments[i], AxisX, AxisY);
        traces.push_back(trace);
        const bool visible = trace.visible();
        // The 4 asks for the range after all four edges, the final one. The ends are read only
        // when a part is visible.
        frame.table.rows.push_back(QStringList{
            Whole(static_cast<long long>(i + 1)),
            Span(GridPointText(segments[i].p1), GridPointText(segments[i].p2)), RangeFraction(trace, 4, true),
            RangeFraction(trace, 4, false),
            visible ? Span(VisibleEndText(trace, true), VisibleEndText(trace, false))
                    : Steps::tr("not visible"),
            visible ? Span(EndPixelText(trace.start), EndPixelText(trace.end)) : QStringLiteral("—")});
    }
    frame.statement = OverviewStatement(window, traces, AxisX, AxisY);
    // Ends with the statement's last line, the counts, so the statement has to be filled in before
    // this.
    frame.sentence = Steps::tr("Every segment against the window, each visible part drawn green as the "
                               "program's press draws it.")
                     + QLatin1Char(' ') + frame.statement.back();
    return frame;
}

} // namespace

StepFrame FrameAt(const GridWindow &window, const std::vector<GridSegment> &segments, const StepPlace &place,
                  const std::optional<GridPoint> &pendingEnd, const PracticeView *practice)
{
    const int count = int(segments.size());
    if (place.segment == count && !pendingEnd)
        return OverviewFrame(window, segments);

    StepFrame frame;
    // With an end pending, the place may still be the overview's, one past the last segment; the
    // clamp then takes the last one, index 2 of three.
    const GridSegment &segment = segments[std::size_t(std::min(place.segment, count - 1))];
    const bool result = place.step == kStepCount - 1;
    frame.withheld = practice && !pendingEnd && !practice->sheet->stepSettled(place.step);
    // The third flag is true only at the result step with no end pending and nothing withheld, so
    // a practice picture does not give the answer away.
    frame.base = DrawStepsBase(window, {segment}, result && !pendingEnd && !frame.withheld, pendingEnd);
    const int AxisX = frame.base.scene.AxisX, AxisY = frame.base.scene.AxisY;
    frame.trace = TraceOf(window, segment, AxisX, AxisY);
    frame.title = Title(count, place);
    // This depends on the result being settled, not on the step shown: going back to a settled
    // edge still states the givens only.
    frame.statement = practice && !practice->sheet->resultSettled()
                          ? GivensStatement(window, frame.trace, AxisX, AxisY)
                          : SegmentStatement(window, frame.trace, AxisX, AxisY);
    // Returns before PictureOfStep is called, so the frame's picture stays empty. Zero edges done
    // leaves the table with bare edge numbers.
    if (pendingEnd) {
        // While the new segment waits for its second end nothing of the old one is explained.
        frame.parameters = ParametersAt(frame.trace, 0, 0);
        frame.sentence = Steps::tr("The new segment starts at %1: click its second end, or press Esc to keep "
                                   "the segment as it was.")
                             .arg(GridPointText(*pendingEnd));
        frame.table = PassTable(frame.trace, 0, 0);
        return frame;
    }
    const int edge = EdgeOfStep(place.step), done = EdgesDone(place.step);
    frame.picture = PictureOfStep(frame.trace, AxisX, AxisY, place.step, frame.withheld);
    LayOutLabels(frame.picture);
    if (frame.withheld) {
        // While edge 3 is being worked, edges 1 and 2 count as done; at the result all four do.
        // Edge 0 is read as the result here, so any earlier step without an edge must count as
        // settled.
        const int worked = edge != 0 ? edge - 1 : 4;
        // Edge 0 is passed here and to PassTable on purpose: the real edge would show its t and
        // tint its row in the effect's colour, revealing both.
        frame.parameters = ParametersAt(frame.trace, 0, worked);
        frame.sentence =
            edge != 0 ? Steps::tr("Work edge %1 out: W = S − V%1, D·N and W·N with N%1, t = −W·N / D·N "
                                  "where D·N ≠ 0, and what the edge does. Then Check, or Show.")
                            .arg(edge)
                      : Steps::tr("Now the result: t_enter, t_leave, whether a part is visible, and "
                                  "where its ends are, in grid units and in pixels. Then Check, or "
                                  "Show.");
        frame.table = PassTable(frame.trace, 0, worked);
        if (edge != 0) {
            QStringList &row = frame.table.rows[std::size_t(edge - 1)];
            const QStringList &typed = practice->typed[std::size_t(edge - 1)];
            // Cell 0 keeps the edge's number, so typed cell 0 goes to column 1. value() yields an
            // empty string where the student's list is shorter than the row.
            for (int c = 1; c < row.size(); ++c)
                row[c] = typed.value(c - 1);
        }
        return frame;
    }
    frame.parameters = ParametersAt(frame.trace, edge, done);
    frame.sentence = StepSentence(frame.trace, place.step);
    frame.table = PassTable(frame.trace, edge, done);
    frame.endsShown = result && frame.trace.visible();
    return frame;
}

TableContent PassTable(const ClipTrace &trace, int edge, int done)
{
    TableContent table;
    table.header = TableHeader();
    for (int j = 1; j <= 4; ++j) {
        // A row not yet worked through shows its edge's number only.
        QStringList cells = j <= done ? TableRow(trace, j) : QStringList{QString::number(j)};
        // Every row gets as many cells as the header; FrameAt relies on this when it copies typed
        // cells over a row that held only its number.
        while (cells.size() < table.header.size())
            cells << QString();
        table.rows.push_back(cells);
    }
    if (edge != 0) {
        table.highlighted = edge - 1;
        table.highlight = EffectColour(trace.edges[edge - 1]);
        // An alpha of 60 out of 255 keeps the tint faint behind the cells' text.
        table.highlight.setAlpha(60);
    }
    return table;
}

QStringList SegmentStatement(const GridWindow &window, const ClipTrace &trace, int AxisX, int AxisY)
{
    const GridPoint p1{int(trace.S.x), int(trace.S.y)};
    // The trace keeps S and D rather than the second end, so it is rebuilt as S + D: (-2, 1) and
    // (5, 3) give (3, 4). The casts drop fractions, which is exact only for ends on whole grid
    // points.
    const GridPoint p2{int(trace.S.x + trace.D.x), int(trace.S.y + trace.D.y)};
    // The window and the segment must stay the first two lines, as GivensStatement cuts the list
    // after them.
    QStringList lines{WindowLine(window, AxisX, AxisY),
                      Steps::tr("Segment: from %1 to %2, in pixels from %3 to %4; S = %5, D = %6.")
                          .arg(GridPointText(p1), GridPointText(p2), PixelPointText(AxisX, AxisY, p1),
                               PixelPointText(AxisX, AxisY, p2), GridPointText(p1),
                               PointText(Whole(p2.x - p1.x), Whole(p2.y - p1.y)))};
    const QString enter = RangeFraction(trace, 4, true), leave = RangeFraction(trace, 4, false);
    if (trace.visible())
        lines << Steps::tr(
                     "Result: t_enter = %1, t_leave = %2; the visible part runs from %3 to %4, in pixels "
                     "from %5 to %6.")
                     .arg(enter, leave, VisibleEndText(trace, true), VisibleEndText(trace, false),
                          EndPixelText(trace.start), EndPixelText(trace.end));
    else
        lines << Steps::tr("Result: t_enter = %1, t_leave = %2; not visible.").arg(enter, leave);
    return lines;
}

QStringList GivensStatement(const GridWindow &window, const ClipTrace &trace, int AxisX, int AxisY)
{
    // Drops the result line, which would tell the student the answer.
    QStringList lines = SegmentStatement(window, trace, AxisX, AxisY).mid(0, 2);
    QStringList corners, normals;
    for (int j = 1; j <= 4; ++j) {
        const EdgeStep &e = trace.edges[j - 1];
        corners << QStringLiteral("V%1 = %2").arg(j).arg(GridPointText(e.V));
        normals << QStringLiteral("N%1 = %2").arg(j).arg(GridPointText(e.N));
    }
    // Where the locale writes decimals with a comma, semicolons keep the list's separators
    // distinct from it.
    const QString separator =
        QLocale().decimalPoint() == QLatin1String(",") ? QStringLiteral("; ") : QStringLiteral(", ");
    lines
        << Steps::tr("Corners: %1; inner normals: %2.").arg(corners.join(separator), normals.join(separator));
    return lines;
}

QStringList OverviewStatement(const GridWindow &window, const std::vector<ClipTrace> &traces, int AxisX,
                              int AxisY)
{
    int visible = 0;
    for (const ClipTrace &trace : traces)
        visible += trace.visible();
    // The counts must stay last, because OverviewFrame repeats the final line in its sentence.
    return {WindowLine(window, AxisX, AxisY),
            Steps::tr("Segments: %1; visible: %2.").arg(traces.size()).arg(visible)};
}

QString TabSeparated(const QStringList &statement, const TableContent &table)
{
    QStringList lines = statement;
    // The empty string becomes the blank line between statement and table. Cells are joined as
    // they stand, so a tab or line break inside one would shift the columns; the tint and column
    // shares are not carried over.
    lines << QString() << table.header.join(QLatin1Char('\t'));
    for (const QStringList &row : table.rows)
        lines << row.join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
