// What a mouse event on a picture control carries: the button, the shift state and the position.
#pragma once

#include <cstdint>

namespace toolkit {

enum class MouseButton { Left, Right, Middle };

// The keys and mouse buttons held while the event happened.
enum ShiftFlag : unsigned {
    ssShift = 1u << 0,
    ssAlt = 1u << 1,
    ssCtrl = 1u << 2,
    ssLeft = 1u << 3,
    ssRight = 1u << 4,
    ssMiddle = 1u << 5,
    ssDouble = 1u << 6,
};
using ShiftState = unsigned;

} // namespace toolkit
