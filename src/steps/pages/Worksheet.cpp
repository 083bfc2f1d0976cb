#include "Worksheet.h"

#include "StepPage.h"
#include "WholeFile.h"
#include "steps/picture/PixelFont.h"
#include "steps/picture/StepFrame.h"
#include "steps/words/Statements.h"
#include "steps/words/StepsTranslation.h"

#include <QPainter>
#include <QPdfWriter>

namespace {

constexpr double kWritingRow = 90; // a row's room for a student's handwriting, in page pixels
constexpr double kProblemGap = 56; // between two problems of the answer key

QString Title(const WorksheetRequest &request, int problem)
{
    return StepsTranslation::tr("Worksheet · seed %1 · problem %2 of %3")
        .arg(request.seed)
        .arg(problem)
        .arg(request.count());
}

// The table to fill in: the header and a row an edge with its number only, with room to write in.
TableContent EmptyTable(const ClipTrace &trace)
{
    TableContent table = PassTable(trace, 0, 0);
    table.shares = {0.08, 0.18, 0.12, 0.12, 0.2, 0.3}; // edge, W, D·N, W·N, t, effect
    return table;
}

void PaintProblemPage(QPainter &painter, const WorksheetRequest &request, int number, const Problem &problem)
{
    const BasePicture base = DrawBasePicture(problem, false);
    const FieldAxes axes = base.axes();
    const ClipTrace trace = TraceProblem(problem, axes);
    StepPicture givens = PictureOfStep(trace, axes, 0); // S, D, the corners and the edges' numbers
    LayOutLabels(givens);

    ClearPage(painter);
    const double left = kPageMargin, width = kPageSize.width() - 2 * kPageMargin;
    double y = kPageMargin;
    y +=
        PaintParagraph(painter, left, y, width, Title(request, number), PixelFont(kPageTitleSize, true)) + 14;
    for (const QString &line : GivensStatement(problem.window, trace, axes))
        y += PaintParagraph(painter, left, y, width, line, PixelFont(kPageTextSize));

    PaintPageField(painter, base.image, givens);

    y = PageFieldRect().bottom() + 1 + 28;
    y += PaintTable(painter, QPointF(left, y), width, EmptyTable(trace), PixelFont(kPageTableSize),
                    kWritingRow)
         + 40;
    const QFont text = PixelFont(kPageTextSize);
    y += PaintParagraph(
             painter, left, y, width,
             StepsTranslation::tr("t_enter = __________    t_leave = __________    visible: yes / no"), text)
         + 28;
    PaintParagraph(
        painter, left, y, width,
        StepsTranslation::tr("The visible part from (______, ______) to (______, ______), in pixels from "
                             "(______, ______) to (______, ______)."),
        text);
}

// One problem of the answer key at y: its heading, the window and segment, the full table and the
// result; returns its height. paint false only measures it.
double AnswerBlock(QPainter &painter, double y, const Problem &problem, int number, bool paint)
{
    const ClipTrace trace = TraceProblem(problem);
    const double left = kPageMargin, width = kPageSize.width() - 2 * kPageMargin;
    const QStringList statement = SegmentStatement(problem.window, trace, FieldAxes{});
    const QString heading = StepsTranslation::tr("Problem %1").arg(number);
    const TableContent table = PassTable(trace, 0, EdgeCount(trace));
    const QFont bold = PixelFont(kPageTextSize, true), text = PixelFont(kPageTextSize),
                cells = PixelFont(kPageTableSize);
    double h = 0;
    const auto paragraph = [&](const QString &line, const QFont &font) {
        h += paint ? PaintParagraph(painter, left, y + h, width, line, font)
                   : ParagraphHeight(painter, width, line, font);
    };
    paragraph(heading, bold);
    paragraph(statement[0], text);
    paragraph(statement[1], text);
    h += 10;
    h += paint ? PaintTable(painter, QPointF(left, y + h), width, table, cells)
               : TableHeight(painter, width, table, cells);
    h += 10;
    paragraph(statement[2], text);
    return h;
}

} // namespace

int WorksheetRequest::count() const
{
    int count = 0;
    for (const KindCount &share : problems)
        count += share.count;
    return count;
}

bool PaintWorksheet(QPagedPaintDevice &device, QPainter &painter, const WorksheetRequest &request)
{
    const std::vector<Problem> problems = ProblemsOfSeed(request.seed, request.problems, request.level);
    for (int i = 0; i < int(problems.size()); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        PaintProblemPage(painter, request, i + 1, problems[std::size_t(i)]);
    }
    // The answer key, as many problems a page as fit.
    if (!device.newPage())
        return false;
    ClearPage(painter);
    const double width = kPageSize.width() - 2 * kPageMargin, bottom = kPageSize.height() - kPageMargin;
    double y = kPageMargin;
    const QString keyTitle = StepsTranslation::tr("Answer key · seed %1").arg(request.seed);
    y += PaintParagraph(painter, kPageMargin, y, width, keyTitle, PixelFont(kPageTitleSize, true)) + 28;
    for (int i = 0; i < int(problems.size()); ++i) {
        const Problem &p = problems[std::size_t(i)];
        if (y + AnswerBlock(painter, y, p, i + 1, false) > bottom) {
            if (!device.newPage())
                return false;
            ClearPage(painter);
            y = kPageMargin;
        }
        y += AnswerBlock(painter, y, p, i + 1, true) + kProblemGap;
    }
    return true;
}

QString WriteWorksheet(const QString &path, const WorksheetRequest &request)
{
    return WriteWholeFile(path, [&request](QIODevice &file) {
        QPdfWriter pdf(&file);
        SetUpPdfPages(pdf, StepsTranslation::tr("Cyrus–Beck worksheet, seed %1").arg(request.seed));
        QPainter painter(&pdf);
        ScaleToPdfPage(painter, pdf);
        const bool painted = PaintWorksheet(pdf, painter, request);
        return painter.end() && painted;
    });
}
