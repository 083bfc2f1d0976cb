#include "Digits.h"

Digits ReadDigits(std::string_view text, std::uint64_t limit)
{
    Digits digits;
    std::uint64_t value = 0;
    bool within = true;
    for (; digits.length < text.size(); ++digits.length) {
        const char c = text[digits.length];
        if (c < '0' || c > '9')
            break;
        // Once past the limit the value stays past it: only the run's length still counts.
        if (within) {
            value = value * 10 + std::uint64_t(c - '0');
            within = value <= limit;
        }
    }
    if (digits.length > 0 && within)
        digits.value = value;
    return digits;
}
