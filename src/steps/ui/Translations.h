// The step view's words and Qt's own (its dialogs' buttons, the file dialog) in the user's
// language, where a translation of it is there: ours from the program's resources, Qt's from Qt's
// translations folder (on Windows the one beside the program).
#pragma once

#include <QTranslator>

class StepsTranslations
{
public:
    StepsTranslations();
    StepsTranslations(const StepsTranslations &) = delete;
    StepsTranslations &operator=(const StepsTranslations &) = delete;

private:
    QTranslator m_own, m_qt;
};
