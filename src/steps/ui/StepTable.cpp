#include "StepTable.h"

#include "steps/picture/ViewColours.h"

#include <QGridLayout>
#include <QLabel>

namespace {

// A cell would rather stand on one line; squeezed, it wraps at its spaces, down to its widest word.
class CellLabel : public QLabel
{
public:
    QSize sizeHint() const override
    {
        const QSize line = fontMetrics().size(0, text());
        const int m = 2 * margin();
        return QSize(line.width() + m, line.height() + m).expandedTo(minimumSizeHint());
    }
};

// What reads as one thing stays on one line: a vector's coordinates, an assignment; a dash between
// two points stays with the first.
QString KeptTogether(QString text)
{
    const QChar noBreak(0x00A0);
    text.replace(QStringLiteral(" := "), QString(noBreak) + QStringLiteral(":=") + noBreak);
    text.replace(QStringLiteral(" – "), QString(noBreak) + QStringLiteral("– "));
    int depth = 0;
    for (int i = 0; i + 1 < text.size(); ++i) {
        depth += text[i] == QLatin1Char('(') ? 1 : text[i] == QLatin1Char(')') ? -1 : 0;
        if (depth > 0 && text[i + 1] == QLatin1Char(' '))
            text[i + 1] = noBreak;
    }
    return text;
}

const QColor kCellColour(255, 255, 255);

} // namespace

StepTable::StepTable(QWidget *parent)
    : QWidget(parent)
    , m_grid(new QGridLayout(this))
{
    // The cells stand a pixel apart on the rules' colour: the rules are the gaps between them.
    m_grid->setSpacing(1);
    m_grid->setContentsMargins(1, 1, 1, 1);
    setAutoFillBackground(true);
    QPalette rules = palette();
    rules.setColor(QPalette::Window, kTableRuleColour);
    setPalette(rules);
}

void StepTable::rebuild(int rows, int columns)
{
    clearEditors();
    for (auto &row : m_cells)
        for (QLabel *cell : row)
            delete cell;
    m_cells.assign(std::size_t(rows + 1), {});
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto *cell = new CellLabel;
            cell->setTextFormat(Qt::PlainText);
            cell->setWordWrap(true);
            cell->setMargin(1); // narrow: the table stands beside the field on a 1024 pixels wide screen
            cell->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            cell->setAutoFillBackground(true);
            if (r == 0) {
                QFont bold; // only the weight is its own: the size follows the view's, zoomed or not
                bold.setBold(true);
                cell->setFont(bold);
            }
            m_grid->addWidget(cell, r, c);
            m_cells[std::size_t(r)].push_back(cell);
        }
    }
    // The widest cells (t, the effect, the visible part) take what width is left.
    for (int c = 0; c < columns; ++c)
        m_grid->setColumnStretch(c, 0);
    if (columns > 0)
        m_grid->setColumnStretch(columns - 1, 1);
}

void StepTable::setContent(const TableContent &content)
{
    const int columns = int(content.header.size()), rows = int(content.rows.size());
    if (m_cells.size() != std::size_t(rows + 1) || m_cells.front().size() != std::size_t(columns))
        rebuild(rows, columns);
    m_content = content;
    for (int c = 0; c < columns; ++c)
        m_cells[0][std::size_t(c)]->setText(content.header.value(c));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            m_cells[std::size_t(r + 1)][std::size_t(c)]->setText(
                KeptTogether(content.rows[std::size_t(r)].value(c)));
    colour();
}

void StepTable::colour()
{
    for (std::size_t r = 0; r < m_cells.size(); ++r) {
        QColor background = r == 0 ? kTableHeaderColour : kCellColour;
        if (r > 0 && int(r) - 1 == m_content.highlighted) {
            // The tint over white, as a solid colour: a cell's background shows no rule through it.
            const QColor &h = m_content.highlight;
            const double a = h.alphaF();
            background = QColor::fromRgbF(float(1 - a + a * h.redF()), float(1 - a + a * h.greenF()),
                                          float(1 - a + a * h.blueF()));
        }
        for (QLabel *cell : m_cells[r]) {
            QPalette p = cell->palette();
            p.setColor(QPalette::Window, background);
            p.setColor(QPalette::WindowText, Qt::black);
            cell->setPalette(p);
        }
    }
}

void StepTable::setEditors(int row, const std::vector<QWidget *> &editors)
{
    if (row == m_editorRow && editors == m_editors)
        return;
    clearEditors();
    m_editorRow = row;
    m_editors = editors;
    for (std::size_t k = 0; k < editors.size(); ++k) {
        const int column = int(k) + 1;
        if (QLabel *label = cell(row, column))
            label->hide();
        m_grid->addWidget(editors[k], row + 1, column);
        editors[k]->show();
    }
}

void StepTable::clearEditors()
{
    for (std::size_t k = 0; k < m_editors.size(); ++k) {
        m_grid->removeWidget(m_editors[k]);
        m_editors[k]->hide();
        if (QLabel *label = cell(m_editorRow, int(k) + 1))
            label->show();
    }
    m_editors.clear();
    m_editorRow = -1;
}

QLabel *StepTable::cell(int row, int column) const
{
    if (row + 1 < 0 || std::size_t(row + 1) >= m_cells.size() || column < 0
        || std::size_t(column) >= m_cells[std::size_t(row + 1)].size())
        return nullptr;
    return m_cells[std::size_t(row + 1)][std::size_t(column)];
}

void StepTable::setCellText(int row, int column, const QString &text)
{
    QLabel *label = cell(row, column);
    if (!label || row < 0)
        return;
    m_content.rows[std::size_t(row)][column] = text;
    label->setText(KeptTogether(text));
}

QString StepTable::cellText(int row, int column) const
{
    if (row < 0)
        return m_content.header.value(column);
    return row < int(m_content.rows.size()) ? m_content.rows[std::size_t(row)].value(column) : QString();
}
