// A typed window or segment refused, in the view's words: what was wrong with the text, or what the
// field cannot show.
#pragma once

#include "reading/GridInput.h"

#include <QString>

QString RefusalText(const InputError &error);
QString WindowOffFieldText();
QString SegmentOffFieldText();
