// The table beside the field: its header and rows in a grid of cells, each cell's text wrapped at
// its spaces to the width the cell gets and never cut, one row tinted with the step's colour.
#pragma once

#include "steps/picture/TableContent.h"

#include <QWidget>

#include <vector>

class QGridLayout;
class QLabel;

class StepTable : public QWidget
{
    Q_OBJECT

public:
    explicit StepTable(QWidget *parent = nullptr);

    void setContent(const TableContent &content);
    const TableContent &content() const { return m_content; }
    // A cell of a row (0 the first row below the header), or of the header for row -1, and its text
    // as the content gives it (the cell may keep some of its words together).
    QLabel *cell(int row, int column) const;
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString &text);

    // In practice the row being worked takes editors in place of its cells from the second column
    // on; without them it shows its cells again.
    void setEditors(int row, const std::vector<QWidget *> &editors);
    void clearEditors();

private:
    void rebuild(int rows, int columns);
    void colour();

    TableContent m_content;
    QGridLayout *m_grid;
    int m_editorRow = -1;
    std::vector<QWidget *> m_editors;
    std::vector<std::vector<QLabel *>> m_cells; // the header's first
};
