/*
 * Writes one traced segment as an aligned text table or as one line of JSON. Both forms take their
 * numbers from the same ClipTrace and share the number formatters, so they agree and nothing is
 * clipped again here. TraceText passes its corners and edges through Table, which measures the
 * columns before it writes a row; TraceJson joins its object piece by piece in a fixed key order.
 * NoNormalText gives both the note on a window of no area.
 */
#include "TraceText.h"

#include "field/Field.h"
#include "vocabulary/NumberText.h"
#include "vocabulary/PassWords.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

std::string Int(long long v)
{
    return std::to_string(v);
}

std::string Pair(const std::string &x, const std::string &y)
{
    return "(" + x + ", " + y + ")";
}

std::string PointText(GridPoint p)
{
    return Pair(Int(p.x), Int(p.y));
}

std::string VectorText(const GridVector &v)
{
    return Pair(DoubleText(v.x), DoubleText(v.y));
}

// The segment's own end on the field: a whole grid point is a whole pixel.
std::pair<int, int> EndPixel(GridPoint p)
{
    return {GridToPixelX(FieldAxisX, p.x).pixel, GridToPixelY(FieldAxisY, p.y).pixel};
}

std::string EndPixelsText(GridPoint p)
{
    const auto [x, y] = EndPixel(p);
    return Pair(Int(x), Int(y));
}

// Columns are padded by characters, not bytes: "D·N" is three wide.
std::size_t Width(const std::string &s)
{
    std::size_t w = 0;
    // In UTF-8 a byte of the form 10xxxxxx continues a character, so only the other bytes count:
    // "D·N" has four bytes, and the second byte of its dot is passed over.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++w;
    return w;
}

// Rows of cells, each column as wide as its widest cell, two spaces between columns.
std::string Table(const std::vector<std::vector<std::string>> &rows, const std::string &indent)
{
    std::vector<std::size_t> widths;
    // All rows are measured before one is written. A row longer than those before it adds columns,
    // so rows may differ in length.
    for (const auto &row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (widths.size() <= c)
                widths.push_back(0);
            widths[c] = std::max(widths[c], Width(row[c]));
        }
    std::string out;
    for (const auto &row : rows) {
        std::string line = indent;
        for (std::size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            // The last cell is not padded, which keeps spaces off the line's end. Elsewhere a cell
            // of 3 in a column of 7 gets 7 - 3 + 2 = 6 spaces; the difference cannot be negative,
            // as the widths took in every cell.
            if (c + 1 < row.size())
                line += std::string(widths[c] - Width(row[c]) + 2, ' ');
        }
        out += line + "\n";
    }
    return out;
}

std::string TText(const EdgeStep &step)
{
    // t and its fraction are read only where the step has one. A t of 0.5 whose fraction is 1/2
    // reads "0.5 (1/2)".
    if (!step.hasT)
        return "-";
    return DoubleText(step.t) + " (" + FractionText(EdgeT(step)) + ")";
}

std::string PixelsText(const PixelEnd &e)
{
    return Pair(Int(e.x.pixel), Int(e.y.pixel));
}

std::string PixelValuesText(const PixelEnd &e)
{
    return Pair(ExtendedText(e.x.value), ExtendedText(e.y.value));
}

std::string WindowText(const GivenWindow &window)
{
    // A null here is taken to mean that the window holds an outline, which is then dereferenced
    // below.
    if (const GridWindow *w = window.sides())
        return "left " + Int(w->left) + ", bottom " + Int(w->bottom) + ", right " + Int(w->right) + ", top "
               + Int(w->top);
    const ConvexOutline &outline = *window.outline();
    const std::string polygon = "polygon of " + Int(outline.window.count) + " vertices";
    // Tested before the direction, because points on one line turn neither way.
    if (OnOneLine(outline.window))
        return polygon + " on one line, as given";
    return polygon
           + (outline.reversed ? ", given counter-clockwise, taken clockwise from the first"
                               : ", clockwise as given");
}

} // namespace

std::string NoNormalText(const ClipTrace &trace)
{
    const char *words = NoAreaWords(trace);
    // The empty string tells the callers that there is no note.
    if (!words)
        return {};
    std::string note = words;
    const std::vector<int> edges = EdgesWithoutNormal(trace);
    // The sentence may hold the marks %1 and %2, for the first two edges of the list. With edges 2
    // and 4, %1 becomes 2 and %2 becomes 4; a mark that the sentence does not hold is passed over.
    for (std::size_t i = 0; i < edges.size() && i < 2; ++i) {
        const std::string mark = "%" + Int(static_cast<long long>(i + 1));
        const std::size_t at = note.find(mark);
        if (at != std::string::npos)
            note.replace(at, mark.size(), Int(edges[i]));
    }
    return note;
}

std::string TraceText(const GivenWindow &window, const GridSegment &segment, const ClipTrace &trace)
{
    std::string out;
    out += "Segment " + PointText(segment.p1) + " -> " + PointText(segment.p2) + ", in pixels "
           + EndPixelsText(segment.p1) + " -> " + EndPixelsText(segment.p2) + "\n";
    out += "  window: " + WindowText(window) + "\n";
    out += "  S = " + VectorText(trace.S) + "   D = " + VectorText(trace.D) + "\n";

    std::vector<std::vector<std::string>> corners;
    // Edges are stored from 0 but named from 1, so edges[0] prints as V1 and N1.
    for (int j = 0; j < int(trace.edges.size()); ++j)
        corners.push_back({"V" + Int(j + 1) + " = " + PointText(trace.edges[j].V),
                           "N" + Int(j + 1) + " = " + PointText(trace.edges[j].N)});
    out += Table(corners, "  ");
    const std::string noNormal = NoNormalText(trace);
    if (!noNormal.empty())
        out += "  " + noNormal + "\n";

    // The heading is a row like the others, so its cells count in the widths. The rows below must
    // keep its six cells in this order.
    std::vector<std::vector<std::string>> edges{{"edge", "W", "D·N", "W·N", "t", "effect"}};
    for (int j = 0; j < int(trace.edges.size()); ++j) {
        const EdgeStep &step = trace.edges[j];
        // EffectOfEdge is given the edge's number, counted from 1, and not its index. It takes the
        // whole trace rather than this step alone.
        edges.push_back({Int(j + 1), VectorText(step.W), DoubleText(step.DN), DoubleText(step.WN),
                         TText(step), EffectWords(EffectOfEdge(trace, j + 1))});
    }
    out += Table(edges, "  ");

    out += "  t_enter = " + DoubleText(trace.t_enter) + "   t_leave = " + DoubleText(trace.t_leave) + "\n";
    // Both t values are already printed, so the reader can see why nothing is visible. The part
    // and its pixels are read only past this point.
    if (!trace.visible()) {
        out += "  not visible (t_enter ≥ t_leave)\n";
        return out;
    }
    const GridLine &g = trace.part;
    out += "  visible: " + Pair(DoubleText(g.x1), DoubleText(g.y1)) + " -> "
           + Pair(DoubleText(g.x2), DoubleText(g.y2)) + "\n";
    out += "  pixels:  " + PixelsText(trace.start) + " -> " + PixelsText(trace.end) + ", rounded from "
           + PixelValuesText(trace.start) + " -> " + PixelValuesText(trace.end) + "\n";
    return out;
}

namespace {

// A JSON string: quotes, backslashes and control characters escaped; the text is UTF-8 already.
std::string JsonString(const std::string &s)
{
    std::string out = "\"";
    // The control character test casts to unsigned char: where char is signed, the bytes of "·"
    // would be negative, fall below 0x20 and be escaped.
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string JsonPair(const std::string &x, const std::string &y)
{
    return "[" + x + "," + y + "]";
}

std::string JsonVector(const GridVector &v)
{
    return JsonPair(DoubleText(v.x), DoubleText(v.y));
}

std::string JsonPoint(GridPoint p)
{
    return JsonPair(Int(p.x), Int(p.y));
}

const char *ActionName(EdgeAction a)
{
    // There is no default, so a compiler can warn when an action is added without a name here.
    switch (a) {
    case EdgeAction::Enter:
        return "enter";
    case EdgeAction::Leave:
        return "leave";
    case EdgeAction::Reject:
        return "reject";
    case EdgeAction::Nothing:
        break;
    }
    return "nothing";
}

const char *CaseName(const EdgeStep &step)
{
    // N points inwards, so the sign of D·N tells which way the segment crosses the edge's line.
    // With D = (4, 0), N = (1, 0) gives 4, entering; N = (-1, 0) gives -4, leaving; N = (0, 1)
    // gives 0, parallel. A segment of no length has D = (0, 0) and is parallel to every edge.
    return step.DN == 0 ? "parallel" : step.DN > 0 ? "entering" : "leaving";
}

// The extended values are strings: a JSON reader would round a number to double.
std::string JsonPixelValues(const PixelEnd &e)
{
    return JsonPair(JsonString(ExtendedText(e.x.value)), JsonString(ExtendedText(e.y.value)));
}

// A rectangle by its sides; a polygon by its vertices in the pass's order (V1..Vn, as the edges name
// them), and whether they were given the other way round.
std::string WindowJson(const GivenWindow &window)
{
    // A reader tells the two kinds of window apart by their keys: "left" and the other sides, or
    // "vertices".
    if (const GridWindow *w = window.sides())
        return "{\"left\":" + Int(w->left) + ",\"bottom\":" + Int(w->bottom) + ",\"right\":" + Int(w->right)
               + ",\"top\":" + Int(w->top) + "}";
    const ConvexOutline &outline = *window.outline();
    std::string out = "{\"vertices\":[";
    // count, not the size of V, says how many vertices there are.
    for (int i = 0; i < outline.window.count; ++i)
        out += (i > 0 ? "," : "") + JsonPoint(outline.window.V[std::size_t(i)]);
    return out + "],\"reversed\":" + (outline.reversed ? "true" : "false") + "}";
}

} // namespace

std::string TraceJson(std::uint64_t input, const GivenWindow &window, const GridSegment &g,
                      const ClipTrace &trace)
{
    std::string out = "{\"input\":" + std::to_string(input);
    out += ",\"window\":" + WindowJson(window);
    out += ",\"segment\":{\"x1\":" + Int(g.p1.x) + ",\"y1\":" + Int(g.p1.y) + ",\"x2\":" + Int(g.p2.x)
           + ",\"y2\":" + Int(g.p2.y) + "}";
    const auto endPixels = [](GridPoint p) {
        const auto [x, y] = EndPixel(p);
        return JsonPair(Int(x), Int(y));
    };
    out += ",\"segment_pixels\":[" + endPixels(g.p1) + "," + endPixels(g.p2) + "]";
    out += ",\"S\":" + JsonVector(trace.S) + ",\"D\":" + JsonVector(trace.D);
    // The edges of no length, and the note on a window of no area (a polygon on a line may have
    // no edge of no length; one with an area and a repeated vertex has no note).
    const std::vector<int> noNormal = EdgesWithoutNormal(trace);
    const std::string note = NoNormalText(trace);
    // The key is left out when there is neither such an edge nor a note. When only one of them
    // exists, the other is an empty list or null.
    if (!noNormal.empty() || !note.empty()) {
        out += ",\"no_normal\":{\"edges\":[";
        for (std::size_t i = 0; i < noNormal.size(); ++i)
            out += (i > 0 ? "," : "") + Int(noNormal[i]);
        out += "],\"note\":" + (note.empty() ? std::string("null") : JsonString(note)) + "}";
    }
    out += ",\"edges\":[";
    for (int j = 0; j < int(trace.edges.size()); ++j) {
        const EdgeStep &step = trace.edges[j];
        if (j > 0)
            out += ",";
        out += "{\"edge\":" + Int(j + 1) + ",\"V\":" + JsonPoint(step.V) + ",\"N\":" + JsonPoint(step.N)
               + ",\"W\":" + JsonVector(step.W) + ",\"DN\":" + DoubleText(step.DN)
               + ",\"WN\":" + DoubleText(step.WN);
        // The three keys are present for every edge, null without a t, so a reader need not test
        // for them.
        if (step.hasT)
            out += ",\"t\":" + DoubleText(step.t) + ",\"t_fraction\":" + JsonString(FractionText(EdgeT(step)))
                   + ",\"point\":" + JsonVector(step.point);
        else
            out += ",\"t\":null,\"t_fraction\":null,\"point\":null";
        // The case comes from the sign of D·N alone, the action from what the pass recorded in the
        // step.
        out += ",\"case\":\"" + std::string(CaseName(step)) + "\",\"action\":\"" + ActionName(step.action)
               + "\"}";
    }
    out += "]";
    out += ",\"t_enter\":" + DoubleText(trace.t_enter) + ",\"t_leave\":" + DoubleText(trace.t_leave);
    // This brace closes the whole object. The visible part is not read when there is none.
    if (!trace.visible())
        return out + ",\"visible\":null}";
    const GridLine &v = trace.part;
    out += ",\"visible\":{\"grid\":[" + JsonPair(DoubleText(v.x1), DoubleText(v.y1)) + ","
           + JsonPair(DoubleText(v.x2), DoubleText(v.y2)) + "]";
    out += ",\"pixels\":[" + JsonPair(Int(trace.start.x.pixel), Int(trace.start.y.pixel)) + ","
           + JsonPair(Int(trace.end.x.pixel), Int(trace.end.y.pixel)) + "]";
    // Closes the list, then "visible", then the whole object.
    out += ",\"pixel_values\":[" + JsonPixelValues(trace.start) + "," + JsonPixelValues(trace.end) + "]}}";
    return out;
}

std::string RefusalJson(std::uint64_t input, const std::string &message)
{
    // Escaping keeps a quote or a line break in the message from breaking the one-line object.
    return "{\"input\":" + std::to_string(input) + ",\"error\":" + JsonString(message) + "}";
}
