// The standard modal error dialog and the error sound.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace toolkit {

// Modal: stop icon, caption "Error", the text and one "OK" button, centred on the screen. Owned by
// the window it reports for, it goes with that window: a window manager that minimises the box
// minimises the window too, instead of hiding the box before a window that takes no input.
// Returns once the dialog has closed.
void showErrorDialog(const QString &text, QWidget *owner = nullptr);

// The system's error sound. Tests replace the player to observe it (the offscreen platform makes
// no sound); an empty player restores the system's.
void errorBeep();
void setBeepPlayer(std::function<void()> player);

} // namespace toolkit
