/*
 * Draws the two ends of a clipped segment enlarged, each beside the text of how its coordinates
 * were rounded. EndMagnifier lays out a title, a picture and a text for each end, and showEnds()
 * fills them from the trace. MagnifiedPixels copies the few field pixels around the end, so later
 * paints need only that copy, the zoom and the exact point.
 */
#include "EndMagnifier.h"

#include "steps/core/ExactValues.h"
#include "steps/core/Problem.h"
#include "steps/picture/ViewColours.h"
#include "steps/words/EndWords.h"
#include "steps/words/StepsTranslation.h"
#include "steps/words/TableWords.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

MagnifiedPixels::MagnifiedPixels(QWidget *parent)
    : QWidget(parent)
{
    // The size is fixed from the zoom, so setZoom() has to work it out again after each change of
    // m_zoom.
    setFixedSize(sizeHint());
}

void MagnifiedPixels::setZoom(int zoom)
{
    m_zoom = zoom;
    setFixedSize(sizeHint());
    update();
}

QSize MagnifiedPixels::sizeHint() const
{
    // One pixel more than the cells take, for the closing grid line: at zoom 1, 9 cells of 8
    // pixels make 72, and the side is 73.
    const int side = (2 * kRadius + 1) * scale() + 1;
    return QSize(side, side);
}

// Moves the exact point into the copy's own coordinates. For an end pixel at x = 100, first is at
// 96; an exact x of 100.3 becomes 100.3 - 96 + 0.5 = 4.8, which lies in the middle cell, from 4 to
// 5.
void MagnifiedPixels::setNeighbourhood(const QImage &field, QPoint pixel, QPointF exact)
{
    const QPoint first = pixel - QPoint(kRadius, kRadius);
    m_neighbourhood = QImage(2 * kRadius + 1, 2 * kRadius + 1, QImage::Format_RGB32);
    m_neighbourhood.fill(Qt::white); // beyond the field
    // An end near the field's border has neighbours outside it; those are skipped and keep the
    // white fill.
    for (int y = 0; y < m_neighbourhood.height(); ++y)
        for (int x = 0; x < m_neighbourhood.width(); ++x)
            if (field.valid(first + QPoint(x, y)))
                m_neighbourhood.setPixel(x, y, field.pixel(first + QPoint(x, y)));
    // A pixel stands for the values that round to it: pixel k from k - 1/2 to k + 1/2.
    m_exact = exact - QPointF(first) + QPointF(0.5, 0.5);
    update();
}

void MagnifiedPixels::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int cells = 2 * kRadius + 1, s = scale();
    painter.drawImage(QRect(0, 0, cells * s, cells * s), m_neighbourhood);
    painter.setPen(kMagnifierGridColour);
    // One line more than there are cells, so that the last column and row are closed too.
    for (int k = 0; k <= cells; ++k) {
        painter.drawLine(k * s, 0, k * s, cells * s);
        painter.drawLine(0, k * s, cells * s, k * s);
    }
    painter.setPen(QPen(kEndPixelColour, 2 * m_zoom));
    painter.drawRect(kRadius * s, kRadius * s, s, s); // the end pixel
    // The exact point, a small cross.
    const QPointF at = m_exact * s;
    const double arm = 4 * m_zoom;
    // Switched on only now, so that the grid and the end pixel's outline stay sharp while the
    // cross can lie between whole pixels.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5 * m_zoom));
    painter.drawLine(at - QPointF(arm, 0), at + QPointF(arm, 0));
    painter.drawLine(at - QPointF(0, arm), at + QPointF(0, arm));
}

EndMagnifier::EndMagnifier(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    const char *names[2] = {"start", "end"};
    // Each end takes two rows of the grid: the start rows 0 and 1, the end rows 2 and 3. The title
    // spans both columns above the picture and its text. The widgets are made without a parent;
    // adding them to the layout gives them this one.
    for (int k = 0; k < 2; ++k) {
        End &end = m_ends[k];
        end.title = new QLabel;
        end.pixels = new MagnifiedPixels;
        end.text = new QLabel;
        end.text->setObjectName(QStringLiteral("%1Rounding").arg(QLatin1String(names[k])));
        end.text->setWordWrap(true);
        end.text->setTextFormat(Qt::PlainText);
        end.text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        layout->addWidget(end.title, 2 * k, 0, 1, 2);
        layout->addWidget(end.pixels, 2 * k + 1, 0, Qt::AlignTop);
        layout->addWidget(end.text, 2 * k + 1, 1);
    }
    // Spare width goes to the texts, as the pictures have a fixed size.
    layout->setColumnStretch(1, 1);
}

void EndMagnifier::setZoom(int zoom)
{
    for (const End &end : m_ends)
        end.pixels->setZoom(zoom);
}

void EndMagnifier::showEnds(const QImage &field, const ClipTrace &trace, FieldAxes axes)
{
    // Index 0 is the start and 1 the end, the same order as in the constructor.
    for (int k = 0; k < 2; ++k) {
        const bool start = k == 0;
        const End &end = m_ends[k];
        end.title->setText(start ? StepsTranslation::tr("Where the part starts, t_enter = %1:")
                                       .arg(RangeFraction(trace, EdgeCount(trace), true))
                                 : StepsTranslation::tr("Where it ends, t_leave = %1:")
                                       .arg(RangeFraction(trace, EdgeCount(trace), false)));
        const PixelEnd &pixel = start ? trace.start : trace.end;
        // The exact values are asked for x first, then y; the flag before axes tells them apart,
        // here as in the texts below.
        end.pixels->setNeighbourhood(
            field, QPoint(pixel.x.pixel, pixel.y.pixel),
            QPointF(ExactPixelValue(trace, start, false, axes), ExactPixelValue(trace, start, true, axes)));
        end.text->setText(EndRoundingText(trace, start, false, axes) + QLatin1Char('\n')
                          + EndRoundingText(trace, start, true, axes));
    }
}
