// A frame as a page, the same whatever the screen and the zoom: A4 upright at 200 dots an inch, with
// the title and the problem stated at the top, the field at twice its size (each of its pixels a
// crisp square of four), the parameter line, the step's sentence and the table below it, every text
// at a size that reads on paper. The PNG export is such a page; the PDF holds one a frame.
#pragma once

#include "StepFrame.h"

#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

constexpr int kPageDotsPerInch = 200;
inline const QSize kPageSize(1654, 2339); // 210 × 297 mm
constexpr int kPageFieldScale = 2;
// Where the page puts the field, in page pixels.
QRect PageFieldRect();

// Paints the page in page pixels; title is the document's (the program's name).
void PaintStepPage(QPainter &painter, const QString &title, const StepFrame &frame);
QImage StepPageImage(const QString &title, const StepFrame &frame);

// Paints a table into the given width from its top left, each cell wrapped to its column's width;
// returns its height.
double PaintTable(QPainter &painter, QPointF topLeft, double width, const TableContent &table,
                  const QFont &font);
