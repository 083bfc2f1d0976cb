/*
 * Turns a worksheet request into printable pages of segment-clipping exercises and, where asked,
 * an answer key with the worked tables. PaintSheets gives each problem a page of its own, while
 * PaintKey first has LayOutKey plan which rows and blocks go on which page and then paints that
 * plan. Both paint in page pixels on a painter the caller has set up, and share one
 * ProblemsPainted counter through which progress is told and a stop comes back as false.
 * WriteWorksheet wraps the same painters in PDF writers and hands them to WriteWholeFiles, so that
 * the sheets and a separate key succeed or fail together.
 */
#include "Worksheet.h"

#include "StepPage.h"
#include "WholeFile.h"
#include "steps/picture/PixelFont.h"
#include "steps/picture/StepFrame.h"
#include "steps/picture/ViewColours.h"
#include "steps/words/EndWords.h"
#include "steps/words/PracticeWords.h"
#include "steps/words/Statements.h"
#include "steps/words/StepsTranslation.h"
#include "steps/words/TableWords.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPen>

namespace {

constexpr double kWritingRow = 96;      // a row's room for a student's handwriting, in page pixels
constexpr double kCloseWritingRow = 80; // where a polygon's many edges must share the page
constexpr double kProblemGap = 56;      // between two problems of the answer key
constexpr double kGap = 24;
constexpr double kSheetFieldScale = 1.5;      // the field beside the rules, 900 × 810 page pixels
constexpr double kSmallSheetFieldScale = 1.0; // beside a polygon's of more than five edges: its own size
// Both the field's scale and the rows' height turn on this number, since a problem has to fit on
// one page. Five rows at 96 and six at 80 both ask for at least 480 page pixels, and the smaller
// field gives back room for the edges beyond that.
constexpr int kRoomyEdges = 5;                // the most edges a page has room for at full size
// At the scale of 1.5 an inch of paper holds 200 / 1.5, about 133, field pixels, and three times
// that is 400. At the scale of 1.0 the same 3 gives 600 dots an inch.
constexpr int kSheetFieldOversample = 3;      // each field pixel 3 × 3 image pixels: 400 dots an inch
constexpr int kRulesSize = 24;
constexpr int kFooterSize = 24;

// The variant and the problem are numbered from 1, so callers add 1 to their indices. The total is
// that of one variant, not of the whole worksheet.
QString Title(const WorksheetRequest &request, int variant, int problem)
{
    return StepsTranslation::tr("Worksheet · variant %1 · problem %2 of %3")
        .arg(variant)
        .arg(problem)
        .arg(request.count());
}

QString KeyTitle(const WorksheetRequest &request)
{
    return request.variants == 1 ? StepsTranslation::tr("Answer key · seed %1").arg(request.seed)
                                 : StepsTranslation::tr("Answer key · seed %1 · variants 1 to %2")
                                       .arg(request.seed)
                                       .arg(request.variants);
}

// The effect as practice asks it: a box to tick for each case, and for each action, on three lines.
QString EffectBoxes()
{
    // No-break spaces tie each box to its words and the words to each other. The three plain
    // spaces between choices stay as the places where a narrow cell may wrap, so a box is not
    // parted from its label.
    const auto boxes = [](const QStringList &choices) {
        QStringList ticked;
        for (const QString &choice : choices)
            ticked << QStringLiteral("\u2610\u00a0")
                          + QString(choice).replace(QLatin1Char(' '), QChar(0x00a0));
        return ticked.join(QStringLiteral("   "));
    };
    return QStringList{
        boxes({CaseWords(EdgeCase::Entering), CaseWords(EdgeCase::Leaving), CaseWords(EdgeCase::Parallel)}),
        boxes({ActionWords(EdgeAction::Enter), ActionWords(EdgeAction::Leave)}),
        boxes({ActionWords(EdgeAction::Nothing), ActionWords(EdgeAction::Reject)})}
        .join(QLatin1Char('\n'));
}

// The table to fill in: the header and a row an edge with its number and the effect's boxes only,
// with room to write in.
TableContent EmptyTable(const ClipTrace &trace)
{
    TableContent table = PassTable(trace, 0, 0);
    // The six shares go with the table's six columns and add up to 1. Nearly half the width, about
    // 712 of 1454 page pixels, goes to the last column because the tick boxes need it; widening
    // another column has to take its share from somewhere.
    table.shares = {0.06, 0.14, 0.09, 0.09, 0.13, 0.49}; // edge, W, D·N, W·N, t, effect
    for (QStringList &row : table.rows)
        row.last() = EffectBoxes();
    return table;
}

// The rules the answer key follows, as the table takes them.
QStringList Rules(FieldAxes axes, int edges)
{
    // The number of edges closes the polygon in the first rule: with 5 edges, edge 1 runs from V5
    // to V1. After a rejection the values 1 and 0 hold by these same rules, as an entering t that
    // is not rejected is at most 1 and a leaving one at least 0, so the final test 1 < 0 fails
    // whatever edges follow. In the last rule one arg fills both places marked %2.
    return {
        StepsTranslation::tr(
            "Edge j runs from V(j−1) to Vj, V0 being V%1; Nj is its inner normal and W = S − Vj.")
            .arg(edges),
        StepsTranslation::tr("D·N and W·N are the dot products with Nj; where D·N ≠ 0, t = −W·N / D·N."),
        StepsTranslation::tr("D·N > 0, entering: rejected if t > 1, else t_enter := t if t > t_enter."),
        StepsTranslation::tr("D·N < 0, leaving: rejected if t < 0, else t_leave := t if t < t_leave."),
        StepsTranslation::tr("D·N = 0, parallel: rejected if W·N < 0 (outside), else no change."),
        StepsTranslation::tr("After a rejection t_enter = 1 and t_leave = 0; the edges after it are still "
                             "worked out, and may reject the segment again."),
        StepsTranslation::tr("Visible if t_enter < t_leave: from S + t_enter·D to S + t_leave·D."),
        StepsTranslation::tr("Pixels: %1 + %2·x across, %3 − %2·y down; a half goes to the even pixel.")
            .arg(axes.x)
            .arg(GridStep)
            .arg(axes.y),
    };
}

// The rules in a box of the width from (x, y), as high as given.
void PaintRules(QPainter &painter, double x, double y, double width, double height, FieldAxes axes, int edges)
{
    // The box has the height it is given and does not grow with its text. A longer translation or
    // a new rule must still fit beside the field, in a column of 530 page pixels (1454 − 900 −
    // 24), less 18 of padding on each side.
    constexpr double padding = 18;
    painter.save();
    painter.setPen(QPen(kPageRuleColour, 2));
    painter.drawRect(QRectF(x, y, width, height));
    painter.setPen(Qt::black);
    double at = y + padding;
    at += PaintParagraph(painter, x + padding, at, width - 2 * padding, StepsTranslation::tr("Rules"),
                         PixelFont(kRulesSize, true))
          + 8;
    for (const QString &rule : Rules(axes, edges))
        at += PaintParagraph(painter, x + padding, at, width - 2 * padding, rule, PixelFont(kRulesSize)) + 10;
    painter.restore();
}

void PaintFooter(QPainter &painter, const QString &footer)
{
    painter.save();
    painter.setFont(PixelFont(kFooterSize));
    // The line starts at 2339 − 50 − 24 = 2265, below 2239 where LayOutKey ends a page's contents,
    // so the footer and the key's blocks do not meet.
    const QRectF line(kPageMargin, kPageSize.height() - kPageMargin / 2 - kFooterSize,
                      kPageSize.width() - 2 * kPageMargin, 2 * kFooterSize);
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop, footer);
    painter.restore();
}

void PaintProblemPage(QPainter &painter, const WorksheetRequest &request, int variant, int number,
                      const Problem &problem)
{
    // The order matters: the picture gives the axes, the trace is worked out with them, and the
    // marks are made from the trace. The field, the givens in words and the rules then all speak
    // of the same axes.
    const BasePicture base = DrawBasePicture(problem, false);
    const FieldAxes axes = base.axes();
    const ClipTrace trace = TraceProblem(problem, axes);
    StepPicture givens = PictureOfStep(trace, axes, 0); // S, D, the corners and the edges' numbers
    LayOutLabels(givens, true);                         // every axis number that no mark crosses

    ClearPage(painter);
    const double left = kPageMargin, width = kPageSize.width() - 2 * kPageMargin;
    const QFont text = PixelFont(kPageTextSize);
    // From here y is the running top of the next item: each painted paragraph or table returns its
    // height, which is added with a gap. An item may therefore wrap to more lines in another
    // language and still push down what follows.
    double y = kPageMargin;
    y += PaintParagraph(painter, left, y, width, Title(request, variant, number),
                        PixelFont(kPageTitleSize, true))
         + kGap;
    y += PaintParagraph(painter, left, y, width,
                        StepsTranslation::tr("Name: ______________________________    Class: __________    "
                                             "Date: ______________"),
                        text)
         + kGap;
    y += PaintParagraph(
             painter, left, y, width,
             StepsTranslation::tr("Clip the segment against the window by the Cyrus–Beck algorithm: "
                                  "fill in the table edge by edge, ticking each edge's case and "
                                  "action, then give t_enter, t_leave and the visible part."),
             text)
         + kGap / 2;
    for (const QString &line : GivensStatement(problem.window, trace, axes))
        y += PaintParagraph(painter, left, y, width, line, text);
    y += kGap;

    // The field, and the rules beside it.
    const int edges = EdgeCount(trace);
    // The field's scale and the table's row height must be chosen by the same test, as the height
    // saved on the one is what the other uses.
    const bool roomy = edges <= kRoomyEdges;
    const double scale = roomy ? kSheetFieldScale : kSmallSheetFieldScale;
    const double fieldWidth = kFieldRect.width() * scale, fieldHeight = kFieldRect.height() * scale;
    PaintPageField(painter, base.image, givens, QPointF(left, y), scale, kSheetFieldOversample);
    // This goes over the field just painted, so it comes after it and takes the same top left and
    // scale; otherwise the dashes would lie beside the segment.
    PaintSegmentOnTop(painter, QPointF(left, y), scale, trace, axes);
    PaintRules(painter, left + fieldWidth + kGap, y, width - fieldWidth - kGap, fieldHeight, axes, edges);
    y += fieldHeight + kGap;

    y += PaintTable(painter, QPointF(left, y), width, EmptyTable(trace), PixelFont(kPageTableSize),
                    roomy ? kWritingRow : kCloseWritingRow)
         + kGap * 1.5;
    y += PaintParagraph(
             painter, left, y, width,
             StepsTranslation::tr("t_enter = __________    t_leave = __________    visible: yes / no"), text)
         + kGap;
    PaintParagraph(
        painter, left, y, width,
        StepsTranslation::tr("The visible part from (______, ______) to (______, ______), in pixels from "
                             "(______, ______) to (______, ______)."),
        text);
}

// The kinds a problem is of, by the names --kind takes.
QString KindsText(const ClipTrace &trace)
{
    // A problem may be of several kinds at once, so every kind is tried and all that match are
    // listed. The names stay untranslated, to match what is typed on the command line.
    QStringList kinds;
    for (const ProblemKind kind : kProblemKinds)
        if (IsOfKind(trace, kind))
            kinds << QString::fromLatin1(ProblemKindName(kind));
    return kinds.join(QStringLiteral(", "));
}

// One problem of the answer key at y: its heading with its kinds, the window and segment, the full
// table, the result and the pixels before rounding; returns its height. paint false only measures it.
double AnswerBlock(QPainter &painter, double y, const Problem &problem, int variant, int number, bool paint)
{
    // LayOutKey calls this with paint false to plan the pages and PaintKey with paint true to fill
    // them. Any line or gap added must count the same in both ways, or blocks will run past the
    // page the plan gave them. When measuring, y has no effect on the result.
    const ClipTrace trace = TraceProblem(problem);
    const FieldAxes axes{};
    const double left = kPageMargin, width = kPageSize.width() - 2 * kPageMargin;
    const QStringList statement = SegmentStatement(problem.window, trace, axes);
    const QString heading =
        StepsTranslation::tr("Variant %1 · problem %2 · %3").arg(variant).arg(number).arg(KindsText(trace));
    const TableContent table = PassTable(trace, 0, EdgeCount(trace));
    const QFont bold = PixelFont(kPageTextSize, true), text = PixelFont(kPageTextSize),
                cells = PixelFont(kPageTableSize);
    double h = 0;
    // Each paragraph starts at y plus the height used so far, so the calls below must stay in the
    // order they are to be read in.
    const auto paragraph = [&](const QString &line, const QFont &font) {
        h += paint ? PaintParagraph(painter, left, y + h, width, line, font)
                   : ParagraphHeight(painter, width, line, font);
    };
    paragraph(heading, bold);
    // The statement has to hold at least three entries: the first two go above the table, and the
    // third, the result, goes below it so that the working comes first.
    paragraph(statement[0], text);
    paragraph(statement[1], text);
    h += 10;
    h += paint ? PaintTable(painter, QPointF(left, y + h), width, table, cells)
               : TableHeight(painter, width, table, cells);
    h += 10;
    paragraph(statement[2], text);
    // A segment that is not visible has no end points to give, so its block is one paragraph
    // shorter.
    if (trace.visible())
        paragraph(StepsTranslation::tr("Pixels before rounding: from %1 to %2.")
                      .arg(ExactPixelText(trace, true, axes), ExactPixelText(trace, false, axes)),
                  text);
    return h;
}

// The results of every variant, a row a problem, for marking at a glance.
TableContent ResultsTable(const std::vector<std::vector<Problem>> &variants)
{
    TableContent table;
    table.header = {StepsTranslation::tr("variant"),  StepsTranslation::tr("problem"),
                    StepsTranslation::tr("kind"),     QStringLiteral("t_enter"),
                    QStringLiteral("t_leave"),        StepsTranslation::tr("visible part"),
                    StepsTranslation::tr("in pixels")};
    // One share for each of the seven headings above, adding up to 1; a column added to the header
    // needs its share here and its cell in every row below.
    table.shares = {0.07, 0.08, 0.21, 0.08, 0.08, 0.24, 0.24};
    const FieldAxes axes{};
    for (std::size_t v = 0; v < variants.size(); ++v) {
        for (std::size_t k = 0; k < variants[v].size(); ++k) {
            const ClipTrace trace = TraceProblem(variants[v][k]);
            // Asking for the range after all n edges gives the final t_enter and t_leave, not
            // those of some step on the way.
            const int n = EdgeCount(trace);
            const bool visible = trace.visible();
            // A segment that is not visible gets the words once, in the column for the visible
            // part; its pixel cell is left empty by the choice made in the row below.
            const auto part = [&](QString start, QString end) {
                return visible ? start + QStringLiteral(" – ") + end : StepsTranslation::tr("not visible");
            };
            table.rows.push_back(
                {QString::number(v + 1), QString::number(k + 1), KindsText(trace),
                 RangeFraction(trace, n, true), RangeFraction(trace, n, false),
                 part(VisibleEndText(trace, true), VisibleEndText(trace, false)),
                 visible ? part(AcceptedPixelText(trace, true, axes), AcceptedPixelText(trace, false, axes))
                         : QString()});
        }
    }
    return table;
}

// The answer key laid out on its pages below their heading: the results table's rows as they fit,
// then the problems' blocks.
struct KeyPage
{
    TableContent results;                    // no rows where the page holds none
    std::vector<std::pair<int, int>> blocks; // variant and problem, from 0
};

std::vector<KeyPage> LayOutKey(QPainter &painter, const WorksheetRequest &request,
                               const std::vector<std::vector<Problem>> &variants)
{
    const double width = kPageSize.width() - 2 * kPageMargin;
    // PaintKey works out the same start, with the same heading, font and gap of 28. The two must
    // be changed together, since the plan made here holds only if painting begins at this height.
    const double top = kPageMargin
                       + ParagraphHeight(painter, width, KeyTitle(request), PixelFont(kPageTitleSize, true))
                       + 28;
    const double bottom = kPageSize.height() - kPageMargin;
    const QFont cells = PixelFont(kPageTableSize);
    const TableContent results = ResultsTable(variants);
    TableContent header = results;
    header.rows.clear();
    // Measured once and taken off each row's own measurement below: a row is measured as a table
    // of the header and that row, so a header of 50 and a total of 90 would leave 40 for the row.
    const double headerHeight = TableHeight(painter, width, header, cells);

    // The list starts with one page, so a key with no problems still gets its heading.
    std::vector<KeyPage> pages(1);
    double y = top;
    const auto newPage = [&] {
        pages.emplace_back();
        y = top;
    };
    for (const QStringList &row : results.rows) {
        TableContent one = header;
        one.rows = {row};
        const double height = TableHeight(painter, width, one, cells) - headerHeight;
        if (pages.back().results.rows.empty()) {
            if (y + headerHeight + height > bottom && y > top)
                newPage();
            pages.back().results = header;
            y += headerHeight;
        } else if (y + height > bottom) {
            // A table that goes on over a page repeats its header there, and the header's height
            // must be counted again before the row's.
            newPage();
            pages.back().results = header;
            y += headerHeight;
        }
        pages.back().results.rows.push_back(row);
        y += height;
    }
    y += kProblemGap;
    for (int v = 0; v < int(variants.size()); ++v) {
        for (int k = 0; k < int(variants[std::size_t(v)].size()); ++k) {
            // The block is measured whole and kept whole: with the bottom at 2239, a block of 600
            // stays at y = 1600, ending at 2200, but moves to a new page from y = 1700. The gap
            // after it is not counted in the test, as nothing need follow it.
            const double height =
                AnswerBlock(painter, y, variants[std::size_t(v)][std::size_t(k)], v + 1, k + 1, false);
            // The check on top lets a block higher than a page stay on a fresh one, where moving
            // it would only leave an empty page behind.
            if (y > top && y + height > bottom)
                newPage();
            pages.back().blocks.emplace_back(v, k);
            y += height + kProblemGap;
        }
    }
    return pages;
}

// The problems painted so far, on the sheets and in the key, told to progress.
class ProblemsPainted
{
public:
    ProblemsPainted(const PageProgress &progress, int total)
        : m_progress(progress)
        , m_total(total)
    {}

    // One more; false where progress asks to stop.
    bool next()
    {
        // The count goes up first, so the first call reports 1 and the last the total. Without a
        // progress function the answer is true and painting goes on; a false on the very last
        // problem still counts as a stop.
        ++m_done;
        return !m_progress || m_progress(m_done, m_total);
    }

private:
    // Held by reference, so the caller's function must outlive this object; the entry points below
    // keep both within one call.
    const PageProgress &m_progress;
    int m_total, m_done = 0;
};

bool PaintKey(QPagedPaintDevice &device, QPainter &painter, const WorksheetRequest &request,
              const std::vector<std::vector<Problem>> &variants, bool onNewPage, ProblemsPainted &painted)
{
    // All pages are planned before the first is painted, because each footer names the total
    // number of pages.
    const std::vector<KeyPage> pages = LayOutKey(painter, request, variants);
    const double width = kPageSize.width() - 2 * kPageMargin;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The device already stands on its first page, so asking for a new one at the start would
        // leave a blank sheet. After the worksheet's pages, onNewPage makes the key begin on its
        // own.
        if ((p > 0 || onNewPage) && !device.newPage())
            return false;
        ClearPage(painter);
        double y = kPageMargin;
        y +=
            PaintParagraph(painter, kPageMargin, y, width, KeyTitle(request), PixelFont(kPageTitleSize, true))
            + 28;
        if (!pages[p].results.rows.empty())
            y += PaintTable(painter, QPointF(kPageMargin, y), width, pages[p].results,
                            PixelFont(kPageTableSize))
                 + kProblemGap;
        for (const auto &[v, k] : pages[p].blocks) {
            y += AnswerBlock(painter, y, variants[std::size_t(v)][std::size_t(k)], v + 1, k + 1, true)
                 + kProblemGap;
            if (!painted.next())
                return false;
        }
        PaintFooter(painter, StepsTranslation::tr("Answer key · page %1 of %2").arg(p + 1).arg(pages.size()));
    }
    return true;
}

bool PaintSheets(QPagedPaintDevice &device, QPainter &painter, const WorksheetRequest &request,
                 ProblemsPainted &painted)
{
    // The problems are made once here and passed on to a key in the same document, so the sheets
    // and that key work from the same list.
    const std::vector<std::vector<Problem>> variants = request.sheets();
    bool first = true;
    for (int v = 0; v < int(variants.size()); ++v) {
        const std::vector<Problem> &sheet = variants[std::size_t(v)];
        for (int k = 0; k < int(sheet.size()); ++k) {
            if (!first && !device.newPage())
                return false;
            first = false;
            PaintProblemPage(painter, request, v + 1, k + 1, sheet[std::size_t(k)]);
            PaintFooter(
                painter,
                StepsTranslation::tr("Variant %1 · page %2 of %3").arg(v + 1).arg(k + 1).arg(sheet.size()));
            if (!painted.next())
                return false;
        }
    }
    // Where no sheet was painted, first is still true and the key takes the device's untouched
    // first page.
    return request.key != KeyPlace::AfterTheSheets
           || PaintKey(device, painter, request, variants, !first, painted);
}

// Every problem is painted once on its sheet and once more in the key, where there is one.
int ProblemsToPaint(const WorksheetRequest &request)
{
    // For example, 3 variants of 4 problems make 12 to paint without a key and 24 with one,
    // whether the key follows the sheets or has its own file.
    return request.variants * request.count() * (request.key == KeyPlace::LeftOut ? 1 : 2);
}

} // namespace

int WorksheetRequest::count() const
{
    // The problems of one variant, summed over the kinds; multiply by variants for the whole
    // worksheet.
    int count = 0;
    for (const KindCount &share : problems)
        count += share.count;
    return count;
}

std::vector<std::vector<Problem>> WorksheetRequest::sheets() const
{
    // Indexed by variant, then by problem, and made anew at each call. A key painted on its own
    // calls this again, so the same request must give the same problems in the same order each
    // time.
    return VariantsOfSeed(seed, problems, variants, level, shape);
}

bool PaintWorksheet(QPagedPaintDevice &device, QPainter &painter, const WorksheetRequest &request,
                    const PageProgress &progress)
{
    // A key meant for its own file is not painted by this call, so here it must not be counted;
    // ProblemsToPaint would double the total for it and progress would end at half.
    ProblemsPainted painted(progress, request.variants * request.count()
                                          * (request.key == KeyPlace::AfterTheSheets ? 2 : 1));
    return PaintSheets(device, painter, request, painted);
}

bool PaintAnswerKey(QPagedPaintDevice &device, QPainter &painter, const WorksheetRequest &request,
                    const PageProgress &progress)
{
    // The key is painted whatever place the request names for it, and it starts on the device's
    // current page, which should be a fresh one.
    ProblemsPainted painted(progress, request.variants * request.count());
    return PaintKey(device, painter, request, request.sheets(), false, painted);
}

std::optional<WriteFailure> WriteWorksheet(const QString &path, const WorksheetRequest &request,
                                           const QString &keyPath, const PageProgress &progress)
{
    // One counter serves both files, so progress runs on from the sheets into the key instead of
    // starting again.
    ProblemsPainted painted(progress, ProblemsToPaint(request));
    const auto pdf = [&request](const QString &title, auto paint) {
        // The title and the paint function are copied, as they are gone once pdf returns, while
        // the request and the counter are held by reference. That holds because WriteWholeFiles
        // runs these functions before WriteWorksheet returns.
        return [&request, title, paint](QIODevice &file) {
            QPdfWriter writer(&file);
            SetUpPdfPages(writer, title);
            QPainter painter(&writer);
            ScaleToPdfPage(painter, writer);
            const bool painted = paint(writer, painter);
            // The painter is ended first, even after a stop, so that the PDF is finished while its
            // writer still exists and a failure to end it is seen. Either false fails the file, so
            // a stop asked for by progress comes back as a WriteFailure too.
            return painter.end() && painted;
        };
    };
    std::vector<FileWrite> files{
        {path, pdf(StepsTranslation::tr("Cyrus–Beck worksheet, seed %1").arg(request.seed),
                   [&](QPagedPaintDevice &device, QPainter &painter) {
                       return PaintSheets(device, painter, request, painted);
                   })}};
    // The key's path is used in this case alone. A key after the sheets is painted by PaintSheets
    // within the first file.
    if (request.key == KeyPlace::OwnFile)
        files.push_back(
            {keyPath,
             pdf(StepsTranslation::tr("Cyrus–Beck worksheet, seed %1: the answer key").arg(request.seed),
                 [&](QPagedPaintDevice &device, QPainter &painter) {
                     return PaintKey(device, painter, request, request.sheets(), false, painted);
                 })});
    return WriteWholeFiles(files);
}
