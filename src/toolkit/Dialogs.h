// The standard modal error dialog and the error sound.
#pragma once

#include <QString>

#include <functional>

namespace toolkit {

// Modal: stop icon, caption "Error", the text and one "OK" button, centred on the screen.
// Returns once the dialog has closed.
void showErrorDialog(const QString &text);

// The system's error sound. Tests replace the player to observe it (the offscreen platform makes
// no sound); an empty player restores the system's.
void errorBeep();
void setBeepPlayer(std::function<void()> player);

} // namespace toolkit
