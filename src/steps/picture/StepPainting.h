// The step's picture painted over the field: its marks, then its labels, in field pixels.
#pragma once

class QPainter;
struct StepPicture;

// The marks, then the labels (laid out already); or both.
void PaintStepMarks(QPainter &painter, const StepPicture &picture);
void PaintStepLabels(QPainter &painter, const StepPicture &picture);
void PaintStepPicture(QPainter &painter, const StepPicture &picture);
