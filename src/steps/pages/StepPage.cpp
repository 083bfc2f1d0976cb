/*
 * Paints a step's page, and the paragraphs, field and tables it is made of, in the coordinates of
 * a page of kPageSize, the same for an image and for a PDF. PaintStepPage works down the page: the
 * paragraph functions return the height they used and the caller adds it to y, while the field has
 * a fixed place. Measuring and painting go through the same KeepTogether and LayOutTable, so a
 * height asked for beforehand matches what is painted. For a PDF, SetUpPdfPages comes before the
 * painter is opened and ScaleToPdfPage before the first page is painted.
 */
#include "StepPage.h"

#include "steps/picture/PixelFont.h"
#include "steps/picture/StepPainting.h"
#include "steps/picture/ViewColours.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>

namespace {

// The field stands here whatever the height of the text above it, so it keeps its place from page
// to page.
constexpr int kFieldTop = 420; // below the title and up to six lines of the problem stated
constexpr int kGap = 28;
constexpr double kCellPadding = 10;
// Used both to measure a cell and to draw it; with different flags the text could wrap differently
// from the height reserved for it.
constexpr int kCellFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter;

// The width of a text on one line, and of its widest word: what a column would like, and the least
// it can take without cutting a word.
struct TextWidths
{
    double line = 0, word = 0;
};

TextWidths Widths(const QFontMetricsF &metrics, const QString &text)
{
    TextWidths w;
    w.line = metrics.horizontalAdvance(text);
    // Splits at ordinary spaces only, so words tied by KeepTogether's no-break spaces count as a
    // single word and widen the least width.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        w.word = std::max(w.word, metrics.horizontalAdvance(word));
    return w;
}

} // namespace

// Ties together what should not be parted at a line's end, by putting no-break spaces for ordinary
// ones. "t = (3, 4)" first gets its two spaces around = replaced, then the one inside the
// parentheses, and can no longer be broken anywhere.
QString KeepTogether(const QString &text)
{
    static const QRegularExpression numbers(QStringLiteral("\\([-−0-9.,;/ ]+\\)"));
    static const QRegularExpression operators(QStringLiteral(" (=|:=|[−+/<>≤≥≠·]) "));
    constexpr QChar glue(0x00a0);
    QString kept = text;
    kept.replace(operators, QStringLiteral("\u00a0\\1\u00a0"));
    // Each replacement puts one character for one, so the positions found in the text as it was
    // stay right while kept is being changed.
    QRegularExpressionMatchIterator found = numbers.globalMatch(kept);
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        for (int i = int(match.capturedStart()); i < int(match.capturedEnd()); ++i)
            if (kept[i] == QLatin1Char(' '))
                kept[i] = glue;
    }
    return kept;
}

// Measures without painting and leaves the painter's font as it was. The height of 1e6 is simply
// more than a text needs, so only the width decides where lines break.
double ParagraphHeight(QPainter &painter, double width, const QString &text, const QFont &font)
{
    painter.save();
    painter.setFont(font);
    const QRectF used = painter.boundingRect(
        QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, KeepTogether(text));
    painter.restore();
    return used.height();
}

// Returns the height used, for the caller to move down by. Unlike ParagraphHeight it leaves its
// font set on the painter.
double PaintParagraph(QPainter &painter, double x, double y, double width, const QString &text,
                      const QFont &font)
{
    painter.setFont(font);
    painter.drawText(QRectF(x, y, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                     KeepTogether(text));
    return ParagraphHeight(painter, width, text, font);
}

// Fills in page coordinates, so on a PDF the painter must already be scaled by ScaleToPdfPage to
// cover the sheet.
void ClearPage(QPainter &painter)
{
    painter.fillRect(QRect(QPoint(), kPageSize), Qt::white);
    painter.setPen(Qt::black);
}

void PaintPageField(QPainter &painter, const QImage &base, const StepPicture &picture)
{
    PaintPageField(painter, base, picture, PageFieldRect().topLeft(), kPageFieldScale, 1);
}

// After the translation and the scaling everything here, the clip and the marks included, is in
// the field's own pixels.
void PaintPageField(QPainter &painter, const QImage &base, const StepPicture &picture, QPointF topLeft,
                    double scale, int oversample)
{
    painter.save();
    painter.translate(topLeft);
    painter.scale(scale, scale);
    // Without smoothing each field pixel stays a sharp square when enlarged, and the lossless hint
    // keeps a PDF from storing the image as JPEG, which would smear the edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setClipRect(kFieldRect);
    // Repeats each pixel oversample times in both directions and draws the result into the same
    // rectangle: with 2 a pixel becomes four equal ones, and its size on the page does not change.
    if (oversample > 1)
        painter.drawImage(QRectF(kFieldRect), base.scaled(base.size() * oversample, Qt::IgnoreAspectRatio,
                                                          Qt::FastTransformation));
    else
        painter.drawImage(0, 0, base);
    PaintStepPicture(painter, picture);
    painter.restore();
}

void PaintSegmentOnTop(QPainter &painter, QPointF topLeft, double scale, const ClipTrace &trace,
                       FieldAxes axes)
{
    const QColor colour(0, 0, 170); // the field's blue, darker: near black in grey
    // The ends are S and S + D, the points at t = 0 and t = 1, moved from the pixels' corners to
    // their middles.
    const QPointF s = FieldPixel(axes, trace.S.x, trace.S.y) + kMiddleOfPixel;
    const QPointF e = FieldPixel(axes, trace.S.x + trace.D.x, trace.S.y + trace.D.y) + kMiddleOfPixel;
    painter.save();
    painter.translate(topLeft);
    painter.scale(scale, scale);
    painter.setClipRect(kFieldRect);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::FlatCap)); // the dashes' gaps clear
    painter.drawLine(s, e);
    QPen dashes(colour, 3, Qt::CustomDashLine, Qt::FlatCap);
    // Dash lengths are counted in pen widths: at width 3 the dashes are 9 field pixels long and
    // the gaps 4.5.
    dashes.setDashPattern({3, 1.5});
    painter.setPen(dashes);
    painter.drawLine(s, e);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const QPointF &end : {s, e})
        painter.drawEllipse(end, 3.5, 3.5);
    painter.restore();
}

// Called before a painter is opened on the writer, so that the first page has this size already.
// With margins of 0 the writer's width and height are the whole sheet's, which ScaleToPdfPage
// relies on; the visible margin comes from kPageMargin.
void SetUpPdfPages(QPdfWriter &pdf, const QString &title)
{
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Portrait);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(kPageDotsPerInch);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("cyrusbeck-steps"));
}

void ScaleToPdfPage(QPainter &painter, const QPdfWriter &pdf)
{
    // PaintStepPage restores the painter to this scale when it is done, so WriteStepPdf needs only
    // one call for all its pages.
    painter.scale(double(pdf.width()) / kPageSize.width(), double(pdf.height()) / kPageSize.height());
}

QRect PageFieldRect()
{
    const QSize size = kFieldRect.size() * kPageFieldScale;
    return QRect(QPoint((kPageSize.width() - size.width()) / 2, kFieldTop), size);
}

namespace {

// A table's columns and rows laid out for a width, in the painter's device's metrics.
struct TableLayout
{
    std::vector<double> widths, heights; // the header's row first
};

// Widths come first, since the heights depend on where the text wraps in them. The painter's
// device is used for the metrics because the same font can measure differently on an image and on
// a PDF.
TableLayout LayOutTable(QPainter &painter, double width, const TableContent &table, const QFont &font,
                        double rowHeight)
{
    TableLayout layout;
    const int columns = int(table.header.size());
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF plainMetrics(font, painter.device()), boldMetrics(bold, painter.device());

    // Each column as wide as its widest line, while they fit; otherwise each gets at least its
    // widest word, and what is left goes to the columns in proportion to what they lack.
    std::vector<double> want(std::size_t(columns), 0), least(std::size_t(columns), 0);
    for (int c = 0; c < columns; ++c) {
        const auto take = [&](const QFontMetricsF &metrics, const QString &text) {
            const TextWidths w = Widths(metrics, KeepTogether(text));
            want[std::size_t(c)] = std::max(want[std::size_t(c)], w.line + 2 * kCellPadding);
            least[std::size_t(c)] = std::max(least[std::size_t(c)], w.word + 2 * kCellPadding);
        };
        // value(c) gives an empty text past a list's end, so a row with fewer cells than the
        // header is laid out with blank ones.
        take(boldMetrics, table.header.value(c));
        for (const QStringList &row : table.rows)
            take(plainMetrics, row.value(c));
    }
    layout.widths = want;
    const double wanted = std::accumulate(want.begin(), want.end(), 0.0);
    // Shares are fractions of the width, but a column is never made narrower than its widest word
    // with the padding.
    if (table.shares.size() == std::size_t(columns)) { // room to write in, as the table asks
        for (std::size_t c = 0; c < layout.widths.size(); ++c)
            layout.widths[c] = std::max(least[c], table.shares[c] * width);
    } else if (wanted > width) {
        // With a width of 500, wants of 400 and 300 and leasts of 100 and 200, the spare 200 is
        // split by the lacks of 300 and 100, and both columns come to 250. Where no column lacks
        // anything the test avoids dividing by zero.
        const double leastTotal = std::accumulate(least.begin(), least.end(), 0.0);
        const double spare = std::max(0.0, width - leastTotal);
        for (std::size_t c = 0; c < layout.widths.size(); ++c)
            layout.widths[c] =
                least[c] + (wanted > leastTotal ? spare * (want[c] - least[c]) / (wanted - leastTotal) : 0);
    } else if (!layout.widths.empty()) {
        layout.widths.back() += width - wanted; // the last column takes the rest, as on the screen
    }
    // Row -1 is the header, measured in bold; its height is stored first, so row r is found at r +
    // 1. The least height rowHeight holds for the rows only, not for the header.
    for (int r = -1; r < int(table.rows.size()); ++r) {
        const QStringList &cells = r < 0 ? table.header : table.rows[std::size_t(r)];
        const QFontMetricsF &metrics = r < 0 ? boldMetrics : plainMetrics;
        double height = metrics.height();
        for (int c = 0; c < columns; ++c) {
            const QRectF room(0, 0, layout.widths[std::size_t(c)] - 2 * kCellPadding, 1e6);
            height = std::max(height,
                              metrics.boundingRect(room, kCellFlags, KeepTogether(cells.value(c))).height());
        }
        layout.heights.push_back(std::max(height + kCellPadding, r < 0 ? 0 : rowHeight));
    }
    return layout;
}

} // namespace

// Gives the height PaintTable would use with the same arguments, so that a caller can fit the
// table in before painting it.
double TableHeight(QPainter &painter, double width, const TableContent &table, const QFont &font,
                   double rowHeight)
{
    const TableLayout layout = LayOutTable(painter, width, table, font, rowHeight);
    return std::accumulate(layout.heights.begin(), layout.heights.end(), 0.0);
}

double PaintTable(QPainter &painter, QPointF topLeft, double width, const TableContent &table,
                  const QFont &font, double rowHeight)
{
    const TableLayout layout = LayOutTable(painter, width, table, font, rowHeight);
    QFont bold = font;
    bold.setBold(true);
    double y = topLeft.y();
    painter.save();
    for (int r = -1; r < int(table.rows.size()); ++r) {
        const QStringList &cells = r < 0 ? table.header : table.rows[std::size_t(r)];
        const double height = layout.heights[std::size_t(r + 1)];
        const QColor background = r < 0                    ? kTableHeaderColour
                                  : r == table.highlighted ? table.highlight
                                                           : QColor(Qt::white);
        double x = topLeft.x();
        painter.setFont(r < 0 ? bold : font);
        for (int c = 0; c < int(table.header.size()); ++c) {
            const QRectF box(x, y, layout.widths[std::size_t(c)], height);
            // White goes underneath first, so that a partly transparent highlight mixes with white
            // and not with what was painted there before.
            painter.fillRect(box, Qt::white);
            painter.fillRect(box, background);
            painter.setPen(QPen(kPageRuleColour, 2));
            painter.drawRect(box);
            painter.setPen(Qt::black);
            painter.drawText(box.adjusted(kCellPadding, 0, -kCellPadding, 0), kCellFlags,
                             KeepTogether(cells.value(c)));
            x += layout.widths[std::size_t(c)];
        }
        y += height;
    }
    painter.restore();
    return y - topLeft.y();
}

void PaintStepPage(QPainter &painter, const QString &title, const StepFrame &frame)
{
    painter.save();
    ClearPage(painter);
    const double left = kPageMargin, width = kPageSize.width() - 2 * kPageMargin;
    double y = kPageMargin;
    y += PaintParagraph(painter, left, y, width, title + QStringLiteral(" · ") + frame.title,
                        PixelFont(kPageTitleSize, true));
    y += kGap / 2;
    for (const QString &line : frame.statement)
        y += PaintParagraph(painter, left, y, width, line, PixelFont(kPageTextSize));

    // The field, its pixels as squares, with the step's marks over it.
    PaintPageField(painter, frame.base.image, frame.picture);
    // Sets y anew instead of adding to it, because the field's place is fixed. QRect::bottom() is
    // the last row inside: from 420 with a height of 100 it is 519, hence the 1.
    y = PageFieldRect().bottom() + 1 + kGap;

    // An overview has no parameter line, and what follows moves up. Elsewhere the line is painted
    // enlarged, so its width is divided by the scale to come out as the page's text width.
    if (!frame.overview) {
        painter.save();
        painter.translate(left, y);
        painter.scale(kPageFieldScale, kPageFieldScale);
        PaintParameterLine(painter, width / kPageFieldScale, frame.parameters);
        painter.restore();
        y += kParameterLineHeight * kPageFieldScale + kGap / 2;
    }
    y += PaintParagraph(painter, left, y, width, frame.sentence, PixelFont(kPageTextSize));
    y += kGap;
    // A table too long for the rest of the page (an overview of many segments) is made smaller.
    const double height = TableHeight(painter, width, frame.table, PixelFont(kPageTableSize));
    const double room = kPageSize.height() - kPageMargin - y;
    // The origin moves to the table's corner before the scaling, so the table shrinks towards that
    // corner. A height of 800 with room for 600 gives 0.75 in both directions, so the table gets
    // narrower as well; the outer restore undoes both.
    painter.translate(left, y);
    if (height > room)
        painter.scale(room / height, room / height);
    PaintTable(painter, QPointF(0, 0), width, frame.table, PixelFont(kPageTableSize));
    painter.restore();
}

QImage StepPageImage(const QString &title, const StepFrame &frame)
{
    // The new image's pixels are not set yet; PaintStepPage clears the whole page before painting
    // on it.
    QImage page(kPageSize, QImage::Format_RGB32);
    // An inch is 0.0254 metres, so 300 dots an inch, for instance, would be 11811 a metre.
    const int dotsPerMetre = qRound(kPageDotsPerInch / 0.0254);
    page.setDotsPerMeterX(dotsPerMetre);
    page.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&page);
    PaintStepPage(painter, title, frame);
    return page;
}
