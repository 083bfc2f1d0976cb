// One sentence a step: what the step did and why, read from the pass's record.
#pragma once

#include "clip/CyrusBeck.h"

#include <QString>

QString StepSentence(const ClipTrace &trace, int step);
