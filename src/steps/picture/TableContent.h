// A table as the view shows it and its pages print it: a header and rows of cells, one row tinted;
// the pass's table at a step, and the table as tab-separated text.
#pragma once

#include "clip/CyrusBeck.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

struct TableContent
{
    QStringList header;
    std::vector<QStringList> rows;
    int highlighted = -1; // the row tinted, if any
    QColor highlight;
    std::vector<double> shares; // on paper, each column's share of the width, where the text does not decide
};

// The pass's table at a step: a row an edge, those of edges 1..done filled, that of edge tinted with
// its effect's colour (none for 0); a row not yet worked through shows its edge's number only.
TableContent PassTable(const ClipTrace &trace, int edge, int done);

// The table as text for a handout: the statement's lines, an empty line, then the header and the
// rows, their cells separated by tabs.
QString TabSeparated(const QStringList &statement, const TableContent &table);
