// What the README and the main program's manual page quote of the field (the ranges a window corner
// and a segment end may take, the worked example) must be what the field's header says.
#include "field/Field.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// The file's text with every run of spaces and line ends as one space, as a reader sees wrapped prose.
std::string Read(const std::string &path)
{
    std::ifstream in(std::string(PROJECT_SOURCE_DIR) + "/" + path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::string text, word;
    while (in >> word)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

// A number as the text writes it: prose with the minus sign U+2212, code and manual pages with
// their own hyphen-minus.
std::string Number(int value, const std::string &minus)
{
    return value < 0 ? minus + std::to_string(-value) : std::to_string(value);
}

std::string Point(int x, int y, const std::string &minus)
{
    return "(" + Number(x, minus) + ", " + Number(y, minus) + ")";
}

std::string Options(const std::string &minus, const std::string &dash)
{
    const GridWindow &w = WorkedExampleWindow;
    const GridSegment &s = WorkedExampleSegment;
    const auto n = [&](int v) { return Number(v, minus); };
    return dash + dash + "window=" + n(w.left) + "," + n(w.bottom) + "," + n(w.right) + "," + n(w.top) + " "
           + dash + dash + "segment=" + n(s.p1.x) + "," + n(s.p1.y) + "," + n(s.p2.x) + "," + n(s.p2.y);
}

std::string Range(const GridRange &r)
{
    const std::string minus = "\u2212";
    return "x from " + Number(r.left, minus) + " to " + Number(r.right, minus) + " and y from "
           + Number(r.bottom, minus) + " to " + Number(r.top, minus);
}

TEST(FieldDocuments, TheReadmeQuotesTheField)
{
    const std::string readme = Read("README.md");
    const std::string minus = "\u2212";
    const GridWindow &w = WorkedExampleWindow;
    const GridSegment &s = WorkedExampleSegment;
    for (const std::string &quote : {
             "field's nodes, " + Range(WindowCornerRange),
             "segment ends beyond " + Range(SegmentEndRange),
             "a window from grid " + Point(w.left, w.bottom, minus) + " to " + Point(w.right, w.top, minus)
                 + ", a segment from " + Point(s.p1.x, s.p1.y, minus) + " to " + Point(s.p2.x, s.p2.y, minus),
             "cyrusbeck-trace " + Options("-", "-"),
             "cyrusbeck-steps " + Options("-", "-"),
         })
        EXPECT_NE(readme.find(quote), std::string::npos) << quote;
}

TEST(FieldDocuments, TheManualPageQuotesTheWorkedExample)
{
    const std::string page = Read("packaging/cyrusbeck.1");
    const GridWindow &w = WorkedExampleWindow;
    const GridSegment &s = WorkedExampleSegment;
    for (const std::string &quote : {
             "drag from node " + Point(w.left, w.bottom, "\\-") + " to node " + Point(w.right, w.top, "\\-"),
             "click node " + Point(s.p1.x, s.p1.y, "\\-") + ", then node " + Point(s.p2.x, s.p2.y, "\\-"),
             "cyrusbeck\\-trace " + Options("\\-", "\\-"),
         })
        EXPECT_NE(page.find(quote), std::string::npos) << quote;
}

} // namespace
