// What File → Export Worksheet… asks before the file names: the problems a sheet, how many variants
// (a sheet a student), and where the answer key goes.
#pragma once

#include "steps/pages/Worksheet.h"

#include <QDialog>

class QComboBox;
class QSpinBox;

class WorksheetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit WorksheetDialog(QWidget *parent = nullptr);

    int count() const;
    int variants() const;
    KeyPlace key() const;

private:
    QSpinBox *m_count;
    QSpinBox *m_variants;
    QComboBox *m_key;
};
