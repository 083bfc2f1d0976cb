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
        // value * 10 + digit <= limit, asked without forming a product that could wrap; once past
        // the limit the value stays past it, and only the run's length still counts.
        const auto digit = std::uint64_t(c - '0');
        within = within && digit <= limit && value <= (limit - digit) / 10;
        if (within)
            value = value * 10 + digit;
    }
    if (digits.length > 0 && within)
        digits.value = value;
    return digits;
}
