// The step view's exports for handouts, each written whole or not at all: the page of the frame
// shown as a PNG, and a PDF with a page a frame.
#pragma once

#include "WholeFile.h"
#include "steps/picture/StepFrame.h"

#include <QString>

#include <functional>

// The reason it failed, or an empty string once the file stands whole under its name.
QString WriteStepPng(const QString &path, const QString &title, const StepFrame &frame);
// The frames 0..count-1 in turn, each made only when its page is painted; progress is told of each.
QString WriteStepPdf(const QString &path, const QString &title, int count,
                     const std::function<StepFrame(int)> &frameAt, const PageProgress &progress = {});
