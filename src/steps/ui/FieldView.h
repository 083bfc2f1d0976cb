// The step view's field: the base picture with the step's marks painted over it, and the mouse
// placing the window (a drag) and the segment (two clicks), each end at the nearest grid point; or,
// in its polygon mode, a polygon window a vertex a click.
#pragma once

#include "steps/picture/StepPicture.h"

#include <QImage>
#include <QWidget>

#include <optional>

class FieldView : public QWidget
{
    Q_OBJECT

public:
    explicit FieldView(QWidget *parent = nullptr);

    void showStep(const QImage &base, const StepPicture &picture, FieldAxes axes);
    // Shown that many times larger, each pixel a square of zoom × zoom, the marks and labels with it.
    void setZoom(int zoom);
    int zoom() const { return m_zoom; }
    // Locked, the mouse places nothing (the problem stays as it is while a student practises).
    void setLocked(bool locked);
    // Placing a polygon window: each click a vertex on the nearest node, drawn as it goes; a click
    // on the first vertex or Enter closes it, Backspace takes the last vertex back (the window's Esc
    // gives up).
    void setPlacingPolygon(bool on);
    bool placingPolygon() const { return m_placingPolygon; }
    QSize sizeHint() const override { return kFieldRect.size() * m_zoom; }

    // The field as it stands, base and marks, in its own pixels.
    QImage rendered() const;

signals:
    void windowDragged(const GridWindow &window);      // on every move of a drag
    void windowPlaced(const GridWindow &window);       // at the drag's end
    void gridPointClicked(const GridPoint &point);     // a click without a drag
    void polygonClosed(const WindowPolygon &vertices); // in the polygon mode, as placed
    void polygonFull();                                // a click for a vertex more than a window has

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    GridWindow windowTo(const QPoint &pixel) const;
    // The field pixel under a position of the pointer.
    QPoint pixelAt(QPointF position) const;

    QImage m_base;
    StepPicture m_picture;
    FieldAxes m_axes;
    int m_zoom = 1;
    bool m_locked = false;
    std::optional<QPoint> m_pressedAt; // in field pixels
    bool m_dragging = false;
    bool m_placingPolygon = false;
    WindowPolygon m_vertices; // placed so far
    void placeVertex(const GridPoint &node);
    void paintPlacedVertices(QPainter &painter) const;
};
