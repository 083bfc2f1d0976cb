/*
 * Turns a pass's record into rows of text cells, and a table into tab-separated text.
 */
#include "TableContent.h"

#include "StepPicture.h"
#include "steps/words/TableWords.h"

TableContent PassTable(const ClipTrace &trace, int edge, int done)
{
    TableContent table;
    table.header = TableHeader();
    for (int j = 1; j <= int(trace.edges.size()); ++j) {
        QStringList cells = j <= done ? TableRow(trace, j) : QStringList{QString::number(j)};
        // Padding gives unfinished rows the header's width: with done 2, row 3 holds its number
        // and then blanks.
        while (cells.size() < table.header.size())
            cells << QString();
        table.rows.push_back(cells);
    }
    if (edge != 0) {
        // Edges count from 1 and rows from 0, so edge 3 tints row 2.
        table.highlighted = edge - 1;
        table.highlight = EffectColour(trace.edges[std::size_t(edge - 1)]);
        table.highlight.setAlpha(60);
    }
    return table;
}

QString TabSeparated(const QStringList &statement, const TableContent &table)
{
    QStringList lines = statement;
    lines << QString() << table.header.join(QLatin1Char('\t'));
    for (const QStringList &row : table.rows)
        lines << row.join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
