#include "TraceText.h"

#include "TraceNumbers.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

std::string Int(int v)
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

// Columns are padded by characters, not bytes: "D·N" is three wide.
std::size_t Width(const std::string &s)
{
    std::size_t w = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++w;
    return w;
}

// Rows of cells, each column as wide as its widest cell, two spaces between columns.
std::string Table(const std::vector<std::vector<std::string>> &rows, const std::string &indent)
{
    std::vector<std::size_t> widths;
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
            if (c + 1 < row.size())
                line += std::string(widths[c] - Width(row[c]) + 2, ' ');
        }
        out += line + "\n";
    }
    return out;
}

std::string TText(const EdgeStep &step)
{
    if (!step.hasT)
        return "-";
    return DoubleText(step.t) + " (" + FractionText(LowestTerms(-step.WN, step.DN)) + ")";
}

std::string PixelsText(const PixelEnd &e)
{
    return Pair(Int(e.x.pixel), Int(e.y.pixel));
}

std::string PixelValuesText(const PixelEnd &e)
{
    return Pair(ExtendedText(e.x.value), ExtendedText(e.y.value));
}

} // namespace

std::string EdgeEffectText(const EdgeStep &step, bool rejectedBefore)
{
    const std::string rejected = rejectedBefore ? "rejected again" : "rejected";
    if (step.DN == 0)
        return step.action == EdgeAction::Reject ? "parallel, W·N < 0: " + rejected
                                                 : "parallel, W·N ≥ 0: nothing";
    if (step.DN > 0) {
        switch (step.action) {
        case EdgeAction::Enter:
            return "entering: t_enter := t";
        case EdgeAction::Reject:
            return "entering, t > 1: " + rejected;
        default:
            return "entering, t ≤ t_enter: nothing";
        }
    }
    switch (step.action) {
    case EdgeAction::Leave:
        return "leaving: t_leave := t";
    case EdgeAction::Reject:
        return "leaving, t < 0: " + rejected;
    default:
        return "leaving, t ≥ t_leave: nothing";
    }
}

std::string TraceText(const TraceSolution &s)
{
    const TraceWindow &w = s.window;
    std::string out;
    out += "Segment " + PointText(s.segment.p1) + " -> " + PointText(s.segment.p2) + ", in pixels "
           + Pair(ExtendedText(s.startX), ExtendedText(s.startY)) + " -> "
           + Pair(ExtendedText(s.endX), ExtendedText(s.endY)) + "\n";
    out += "  window: left " + Int(w.left) + ", bottom " + Int(w.bottom) + ", right " + Int(w.right)
           + ", top " + Int(w.top) + "\n";
    out += "  S = " + Pair(DoubleText(s.Sx), DoubleText(s.Sy))
           + "   D = " + Pair(DoubleText(s.Dx), DoubleText(s.Dy)) + "\n";

    std::vector<std::vector<std::string>> corners;
    for (int j = 0; j < 4; ++j)
        corners.push_back({"V" + Int(j + 1) + " = " + PointText(s.edges[j].V),
                           "N" + Int(j + 1) + " = " + PointText(s.edges[j].N)});
    out += Table(corners, "  ");

    std::vector<std::vector<std::string>> edges{{"edge", "W", "D·N", "W·N", "t", "effect"}};
    bool rejected = false;
    for (int j = 0; j < 4; ++j) {
        const EdgeRow &row = s.edges[j];
        edges.push_back({Int(j + 1), Pair(DoubleText(row.Wx), DoubleText(row.Wy)), DoubleText(row.step.DN),
                         DoubleText(row.step.WN), TText(row.step), EdgeEffectText(row.step, rejected)});
        rejected = rejected || row.step.action == EdgeAction::Reject;
    }
    out += Table(edges, "  ");

    out += "  t_enter = " + DoubleText(s.t_enter) + "   t_leave = " + DoubleText(s.t_leave) + "\n";
    if (!s.visible) {
        out += "  not visible (t_enter ≥ t_leave)\n";
        return out;
    }
    const GridLine &g = *s.visible;
    out += "  visible: " + Pair(DoubleText(g.x1), DoubleText(g.y1)) + " -> "
           + Pair(DoubleText(g.x2), DoubleText(g.y2)) + "\n";
    out += "  pixels:  " + PixelsText(s.visibleStart) + " -> " + PixelsText(s.visibleEnd) + ", rounded from "
           + PixelValuesText(s.visibleStart) + " -> " + PixelValuesText(s.visibleEnd) + "\n";
    return out;
}

namespace {

std::string JsonPair(const std::string &x, const std::string &y)
{
    return "[" + x + "," + y + "]";
}

const char *ActionName(EdgeAction a)
{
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
    return step.DN == 0 ? "parallel" : step.DN > 0 ? "entering" : "leaving";
}

} // namespace

std::string TraceJson(const TraceSolution &s)
{
    const TraceWindow &w = s.window;
    const TraceSegment &g = s.segment;
    std::string out = "{";
    out += "\"window\":{\"left\":" + Int(w.left) + ",\"bottom\":" + Int(w.bottom)
           + ",\"right\":" + Int(w.right) + ",\"top\":" + Int(w.top) + "}";
    out += ",\"segment\":{\"x1\":" + Int(g.p1.x) + ",\"y1\":" + Int(g.p1.y) + ",\"x2\":" + Int(g.p2.x)
           + ",\"y2\":" + Int(g.p2.y) + "}";
    out += ",\"segment_pixels\":[" + JsonPair(ExtendedText(s.startX), ExtendedText(s.startY)) + ","
           + JsonPair(ExtendedText(s.endX), ExtendedText(s.endY)) + "]";
    out += ",\"S\":" + JsonPair(DoubleText(s.Sx), DoubleText(s.Sy));
    out += ",\"D\":" + JsonPair(DoubleText(s.Dx), DoubleText(s.Dy));
    out += ",\"edges\":[";
    for (int j = 0; j < 4; ++j) {
        const EdgeRow &row = s.edges[j];
        const EdgeStep &step = row.step;
        if (j > 0)
            out += ",";
        out += "{\"edge\":" + Int(j + 1) + ",\"V\":" + JsonPair(Int(row.V.x), Int(row.V.y))
               + ",\"N\":" + JsonPair(Int(row.N.x), Int(row.N.y))
               + ",\"W\":" + JsonPair(DoubleText(row.Wx), DoubleText(row.Wy))
               + ",\"DN\":" + DoubleText(step.DN) + ",\"WN\":" + DoubleText(step.WN);
        if (step.hasT)
            out += ",\"t\":" + DoubleText(step.t) + ",\"t_fraction\":\""
                   + FractionText(LowestTerms(-step.WN, step.DN)) + "\"";
        else
            out += ",\"t\":null,\"t_fraction\":null";
        out += ",\"case\":\"" + std::string(CaseName(step)) + "\",\"action\":\"" + ActionName(step.action)
               + "\"}";
    }
    out += "]";
    out += ",\"t_enter\":" + DoubleText(s.t_enter) + ",\"t_leave\":" + DoubleText(s.t_leave);
    if (!s.visible) {
        out += ",\"visible\":null}";
        return out;
    }
    const GridLine &v = *s.visible;
    out += ",\"visible\":{\"grid\":[" + JsonPair(DoubleText(v.x1), DoubleText(v.y1)) + ","
           + JsonPair(DoubleText(v.x2), DoubleText(v.y2)) + "]";
    out += ",\"pixels\":[" + JsonPair(Int(s.visibleStart.x.pixel), Int(s.visibleStart.y.pixel)) + ","
           + JsonPair(Int(s.visibleEnd.x.pixel), Int(s.visibleEnd.y.pixel)) + "]";
    out += ",\"pixel_values\":["
           + JsonPair(ExtendedText(s.visibleStart.x.value), ExtendedText(s.visibleStart.y.value)) + ","
           + JsonPair(ExtendedText(s.visibleEnd.x.value), ExtendedText(s.visibleEnd.y.value)) + "]}}";
    return out;
}
