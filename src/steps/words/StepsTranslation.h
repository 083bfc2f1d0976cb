// The one translation context of the step view's words, "Steps": StepsTranslation::tr("...").
// (The pass's own words keep theirs, "PassWords".)
#pragma once

#include <QCoreApplication>

class StepsTranslation
{
    Q_DECLARE_TR_FUNCTIONS(Steps)
};
