// Where the about window appears the first time: centred on the main window, kept on screen
// at the top and left.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// ownerFrame is the main window's outer rectangle, frame included. Each coordinate is
// left + (outer extent - window extent) div 2, and 0 if that is negative.
QPoint aboutWindowPosition(const QRect &ownerFrame, QSize windowSize);
