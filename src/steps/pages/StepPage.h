// A frame as a page, the same whatever the screen and the zoom: A4 upright at 200 dots an inch, with
// the title and the problem stated at the top, the field at twice its size (each of its pixels a
// crisp square of four), the parameter line, the step's sentence and the table below it, every text
// at a size that reads on paper. The PNG export is such a page; the PDF holds one a frame.
#pragma once

#include "steps/picture/StepFrame.h"

#include <QFont>

#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;
class QPdfWriter;
struct StepPicture;

constexpr int kPageDotsPerInch = 200;
inline const QSize kPageSize(1654, 2339); // 210 × 297 mm
constexpr int kPageFieldScale = 2;
// Where the page puts the field, in page pixels.
QRect PageFieldRect();

// A blank page, with the pen the page's words take.
void ClearPage(QPainter &painter);
// The field at PageFieldRect: the program's picture, its pixels as squares, the marks over it.
void PaintPageField(QPainter &painter, const QImage &base, const StepPicture &picture);
// The same with its top left at a point and at a scale, the picture kept lossless in a PDF and
// each of its pixels given oversample × oversample pixels of its own, so that a printer's scaling
// keeps them square.
void PaintPageField(QPainter &painter, const QImage &base, const StepPicture &picture, QPointF topLeft,
                    double scale, int oversample);
// The segment once more over a field so painted, so that one on the window's outline or on an axis
// shows: dashes on a clear band, thicker than any line of the field, its ends as dots; a pattern a
// grey print tells from the axes' and the edges' plain lines.
void PaintSegmentOnTop(QPainter &painter, QPointF topLeft, double scale, const ClipTrace &trace,
                       FieldAxes axes);
// A PDF of such pages: A4 upright, no margins of its own, at the page's resolution; and a painter on
// it taking page pixels onto the paper's, whatever rounding the writer gave its page.
void SetUpPdfPages(QPdfWriter &pdf, const QString &title);
void ScaleToPdfPage(QPainter &painter, const QPdfWriter &pdf);

// Paints the page in page pixels; title is the document's (the program's name).
void PaintStepPage(QPainter &painter, const QString &title, const StepFrame &frame);
QImage StepPageImage(const QString &title, const StepFrame &frame);

// The page's margin and type, in page pixels: the title's, the text's and the table's sizes.
constexpr int kPageMargin = 100;   // 12.7 mm
constexpr int kPageTitleSize = 40; // 14.4 pt
constexpr int kPageTextSize = 30;  // 10.8 pt
constexpr int kPageTableSize = 28; // 10 pt

// A text as a page sets it: no line breaks inside a point or vector of numbers ("(7; 6)") or around
// a formula's operator ("W = S − V2").
QString KeepTogether(const QString &text);

// A paragraph wrapped into the width from (x, y): painted, returning its height; or only measured.
double PaintParagraph(QPainter &painter, double x, double y, double width, const QString &text,
                      const QFont &font);
double ParagraphHeight(QPainter &painter, double width, const QString &text, const QFont &font);

// Paints a table into the given width from its top left, each cell wrapped to its column's width
// and each row at least rowHeight high (room to write in); returns its height. Or only measures it.
double PaintTable(QPainter &painter, QPointF topLeft, double width, const TableContent &table,
                  const QFont &font, double rowHeight = 0);
double TableHeight(QPainter &painter, double width, const TableContent &table, const QFont &font,
                   double rowHeight = 0);
