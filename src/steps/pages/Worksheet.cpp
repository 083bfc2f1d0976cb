#include "Worksheet.h"

#include "StepPage.h"
#include "WholeFile.h"
#include "steps/picture/PixelFont.h"
#include "steps/picture/StepFrame.h"
#include "steps/picture/ViewColours.h"
#include "steps/words/PracticeWords.h"
#include "steps/words/Statements.h"
#include "steps/words/StepsTranslation.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPen>

namespace {

constexpr double kWritingRow = 96; // a row's room for a student's handwriting, in page pixels
constexpr double kProblemGap = 56; // between two problems of the answer key
constexpr double kGap = 24;
constexpr double kSheetFieldScale = 1.5; // the field beside the rules, 900 × 810 page pixels
constexpr int kSheetFieldOversample = 3; // each field pixel 3 × 3 image pixels: 400 dots an inch
constexpr int kRulesSize = 24;
constexpr int kFooterSize = 24;

QString Title(const WorksheetRequest &request, int problem)
{
    return StepsTranslation::tr("Worksheet · variant %1 · problem %2 of %3")
        .arg(1)
        .arg(problem)
        .arg(request.count());
}

QString KeyTitle(const WorksheetRequest &request)
{
    return StepsTranslation::tr("Answer key · seed %1").arg(request.seed);
}

// The effect as practice asks it: a box to tick for each case, and for each action, on three lines.
QString EffectBoxes()
{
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
    table.shares = {0.06, 0.14, 0.09, 0.09, 0.13, 0.49}; // edge, W, D·N, W·N, t, effect
    for (QStringList &row : table.rows)
        row.last() = EffectBoxes();
    return table;
}

// The rules the answer key follows, as the table takes them.
QStringList Rules(FieldAxes axes)
{
    return {
        StepsTranslation::tr(
            "Edge j runs from V(j−1) to Vj, V0 being V4; Nj is its inner normal and W = S − Vj."),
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
void PaintRules(QPainter &painter, double x, double y, double width, double height, FieldAxes axes)
{
    constexpr double padding = 18;
    painter.save();
    painter.setPen(QPen(kPageRuleColour, 2));
    painter.drawRect(QRectF(x, y, width, height));
    painter.setPen(Qt::black);
    double at = y + padding;
    at += PaintParagraph(painter, x + padding, at, width - 2 * padding, StepsTranslation::tr("Rules"),
                         PixelFont(kRulesSize, true))
          + 8;
    for (const QString &rule : Rules(axes))
        at += PaintParagraph(painter, x + padding, at, width - 2 * padding, rule, PixelFont(kRulesSize)) + 10;
    painter.restore();
}

void PaintFooter(QPainter &painter, int page, int pages)
{
    painter.save();
    painter.setFont(PixelFont(kFooterSize));
    const QRectF line(kPageMargin, kPageSize.height() - kPageMargin / 2 - kFooterSize,
                      kPageSize.width() - 2 * kPageMargin, 2 * kFooterSize);
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop,
                     StepsTranslation::tr("Page %1 of %2").arg(page).arg(pages));
    painter.restore();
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
    const QFont text = PixelFont(kPageTextSize);
    double y = kPageMargin;
    y += PaintParagraph(painter, left, y, width, Title(request, number), PixelFont(kPageTitleSize, true))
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
    const double fieldWidth = kFieldRect.width() * kSheetFieldScale,
                 fieldHeight = kFieldRect.height() * kSheetFieldScale;
    PaintPageField(painter, base.image, givens, QPointF(left, y), kSheetFieldScale, kSheetFieldOversample);
    PaintRules(painter, left + fieldWidth + kGap, y, width - fieldWidth - kGap, fieldHeight, axes);
    y += fieldHeight + kGap;

    y += PaintTable(painter, QPointF(left, y), width, EmptyTable(trace), PixelFont(kPageTableSize),
                    kWritingRow)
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

// The answer key's pages: the problems each page holds, as many as fit below its heading.
std::vector<std::vector<int>> KeyPages(QPainter &painter, const WorksheetRequest &request,
                                       const std::vector<Problem> &problems)
{
    const double width = kPageSize.width() - 2 * kPageMargin;
    const double top = kPageMargin
                       + ParagraphHeight(painter, width, KeyTitle(request), PixelFont(kPageTitleSize, true))
                       + 28;
    const double bottom = kPageSize.height() - kPageMargin;
    std::vector<std::vector<int>> pages{{}};
    double y = top;
    for (int i = 0; i < int(problems.size()); ++i) {
        const double height = AnswerBlock(painter, y, problems[std::size_t(i)], i + 1, false);
        if (!pages.back().empty() && y + height > bottom) {
            pages.emplace_back();
            y = top;
        }
        pages.back().push_back(i);
        y += height + kProblemGap;
    }
    return pages;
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
    const std::vector<std::vector<int>> keyPages = KeyPages(painter, request, problems);
    const int pages = int(problems.size() + keyPages.size());
    int page = 0;
    for (int i = 0; i < int(problems.size()); ++i) {
        if (page > 0 && !device.newPage())
            return false;
        PaintProblemPage(painter, request, i + 1, problems[std::size_t(i)]);
        PaintFooter(painter, ++page, pages);
    }
    // The answer key, as many problems a page as fit, its heading on every page.
    const double width = kPageSize.width() - 2 * kPageMargin;
    for (const std::vector<int> &onPage : keyPages) {
        if (page > 0 && !device.newPage())
            return false;
        ClearPage(painter);
        double y = kPageMargin;
        y +=
            PaintParagraph(painter, kPageMargin, y, width, KeyTitle(request), PixelFont(kPageTitleSize, true))
            + 28;
        for (const int i : onPage)
            y += AnswerBlock(painter, y, problems[std::size_t(i)], i + 1, true) + kProblemGap;
        PaintFooter(painter, ++page, pages);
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
