// The pass's table in words: its header, an edge's row (edge, W, D·N, W·N, t as fraction and
// double, the effect), and the fractions of t, t_enter and t_leave.
#pragma once

#include "clip/CyrusBeck.h"

#include <QString>
#include <QStringList>

QStringList TableHeader();
QStringList TableRow(const ClipTrace &trace, int edge);
// The edge's effect in the pass's words, translated.
QString EffectText(const ClipTrace &trace, int edge);

// t of an edge as a fraction in lowest terms: "1/4", "-7".
QString TFraction(const EdgeStep &edge);
// t_enter or t_leave after an edge (0 for before the first) as the fraction that set it.
QString RangeFraction(const ClipTrace &trace, int afterEdge, bool enter);
