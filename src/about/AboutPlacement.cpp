#include "AboutPlacement.h"

#include <algorithm>

QPoint aboutWindowPosition(const QRect &ownerFrame, QSize windowSize)
{
    // C++ division truncates towards zero, like the integer division the layout was made with.
    const int x = ownerFrame.left() + (ownerFrame.width() - windowSize.width()) / 2;
    const int y = ownerFrame.top() + (ownerFrame.height() - windowSize.height()) / 2;
    return QPoint(std::max(x, 0), std::max(y, 0));
}
