#include "Quoted.h"

#include <cstddef>
#include <cstdio>

namespace {

// The length of the UTF-8 sequence at the start of text, or 0 where it is not one (a stray
// continuation byte, a cut or overlong sequence, a surrogate, past U+10FFFF); code is its character.
std::size_t Utf8Length(std::string_view text, unsigned long &code)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    code = lead;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

// Characters that show nothing or break the line a message stands on: the C0 and C1 controls,
// the line and paragraph separators, and the format characters (Unicode's category Cf: soft
// hyphen, zero-width spaces and joiners, direction marks and isolates, the byte-order mark, ...).
bool Unseen(unsigned long c)
{
    struct Range
    {
        unsigned long first, last;
    };
    static constexpr Range kUnseen[] = {
        {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
        {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
        {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
        {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
        {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    for (const Range &r : kUnseen)
        if (c >= r.first && c <= r.last)
            return true;
    return false;
}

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
    for (; i < text.size() && shown < Longest; ++shown) {
        unsigned long code = 0;
        const std::size_t length = Utf8Length(text.substr(i), code);
        if (length == 0) {
            q += Escaped(static_cast<unsigned char>(text[i]));
            ++i;
        } else if (Unseen(code)) {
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
