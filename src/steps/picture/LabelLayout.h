// Where the step view's labels go. The marks (lines, arrows, dots) are strokes that no label may
// touch; each label is put beside the point it names, in the first free place of rings of places
// around it, nearest first and its preferred side first. A label with no free place near its point
// goes to the nearest free place on the field, and a thin leader line joins it to the point. A place
// is free when it lies on the field and keeps clear of every mark and of every label placed before.
#pragma once

#include <QColor>
#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <map>
#include <optional>
#include <vector>

// A mark's stroke as a label must keep clear of it: every point within reach of the line (of a
// point, for a dot).
struct Stroke
{
    QLineF line;
    double reach;
};

struct PictureLabel
{
    QPointF point; // what it names
    QString text;  // one line or several
    QColor colour;
    int pixelSize = 13;
    QPointF prefer;                 // the side of the point it would rather stand on; none, any side
    std::optional<QPointF> fixedAt; // the top left of the one place it means something in, if so
    // Where it stands, once laid out; and the line from its point to it, when it had to go far.
    QRectF box;
    std::optional<QLineF> leader;
};

class LabelLayout
{
public:
    explicit LabelLayout(const QRectF &area);

    void addStroke(const Stroke &stroke) { m_strokes.push_back(stroke); }

    // Lays the label out beside its point (or at its fixed place) and keeps it as an obstacle for the
    // labels after it. False for a label with a fixed place that is not free: it stays out.
    bool place(PictureLabel &label);

    // The size of a label's box: its text with a little room around it.
    QSizeF boxSize(const QString &text, int pixelSize);

private:
    bool isFree(const QRectF &box) const;
    // Clear of the marked points other than its own, and of the labels placed before unless overLabels.
    bool leaderIsClear(const QLineF &leader, bool overLabels) const;
    std::optional<QRectF> nearPlace(const QPointF &point, QSizeF size, QPointF prefer) const;
    std::optional<QRectF> farPlace(const QPointF &point, QSizeF size, bool overLabels) const;

    QRectF m_area;
    std::vector<Stroke> m_strokes;
    std::vector<QRectF> m_boxes;            // of the labels placed
    std::map<int, QFontMetricsF> m_metrics; // by pixel size
};
