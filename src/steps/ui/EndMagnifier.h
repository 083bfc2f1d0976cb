// The last step's visible ends under a magnifier: each end's neighbourhood of the press's own
// pixels, enlarged with their pixel grid, the end pixel outlined and the exact point marked, and
// beside it how each coordinate became its pixel (from the pass's record).
#pragma once

#include "clip/CyrusBeck.h"
#include "field/FieldAxes.h"

#include <QImage>
#include <QWidget>

class QLabel;

// One end's neighbourhood, enlarged.
class MagnifiedPixels : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRadius = 4; // pixels either side of the end pixel
    static constexpr int kScale = 8;  // screen pixels a field pixel, at zoom 1

    explicit MagnifiedPixels(QWidget *parent = nullptr);
    void setZoom(int zoom);
    // field: the press's pixels; pixel: the end's; exact: where its exact value lies, in pixel values.
    void setNeighbourhood(const QImage &field, QPoint pixel, QPointF exact);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int scale() const { return kScale * m_zoom; }

    QImage m_neighbourhood;
    int m_zoom = 1;
    QPointF m_exact; // in the neighbourhood's pixel values: its first pixel at 0
};

class EndMagnifier : public QWidget
{
    Q_OBJECT

public:
    explicit EndMagnifier(QWidget *parent = nullptr);
    // Shows the visible part's two ends, from the press's pixels of the field.
    void showEnds(const QImage &field, const ClipTrace &trace, FieldAxes axes);
    void setZoom(int zoom);

private:
    struct End
    {
        QLabel *title;
        MagnifiedPixels *pixels;
        QLabel *text;
    };
    End m_ends[2];
};
