/*
 * Walks the text one character at a time, copying what can be shown and writing the bytes of the
 * rest as escapes. Utf8Length says how many bytes to take, and 0 sends a single byte to Escaped.
 */
#include "Quoted.h"

#include "Unseen.h"

#include <cstddef>
#include <cstdio>

namespace {

std::string Escaped(unsigned char byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    return text;
}

} // namespace

std::string Quoted(std::string_view text)
{
    constexpr int Longest = 24; // characters
    std::string q = "'";
    int shown = 0;
    std::size_t i = 0;
    // Counts characters of the input, so one escaped as three bytes still counts once.
    for (; i < text.size() && shown < Longest; ++shown) {
        unsigned long code = 0;
        const std::size_t length = Utf8Length(text.substr(i), code);
        if (length == 0) {
            q += Escaped(static_cast<unsigned char>(text[i]));
            ++i;
        } else if (IsUnseen(code)) {
            for (std::size_t k = 0; k < length; ++k)
                q += Escaped(static_cast<unsigned char>(text[i + k]));
            i += length;
        } else {
            q += text.substr(i, length);
            i += length;
        }
    }
    if (i < text.size())
        q += "...";
    return q + "'";
}
