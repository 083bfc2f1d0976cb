/*
 * Decodes UTF-8 by hand and tells apart the characters that cannot be seen. WithoutUnseen steps
 * through a text with Utf8Length and asks IsUnseen about each decoded character; after a length of
 * 0, code holds no usable character.
 */
#include "Unseen.h"

std::size_t Utf8Length(std::string_view text, unsigned long &code)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // The first byte is read without a check, so text must not be empty.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    code = lead;
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 could start only overlong forms, so they fall to the refusal below.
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
        // Each continuation byte adds six bits: E2 80 A8 gives 0x2, then 0x80, then 0x2028.
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length: the smallest character that needs so many bytes. E0 80 80 decodes to 0,
    // below 0x800, and is refused as overlong.
    const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

bool IsUnseen(unsigned long c)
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

std::string WithoutUnseen(std::string_view text)
{
    std::string seen;
    for (std::size_t i = 0; i < text.size();) {
        unsigned long code = 0;
        const std::size_t length = Utf8Length(text.substr(i), code);
        if (length == 0) { // not UTF-8: kept, for the reader to refuse
            seen += text[i++];
            continue;
        }
        // A tab lies in the first range of IsUnseen, hence the exception.
        if (!IsUnseen(code) || code == '\t')
            seen += text.substr(i, length);
        i += length;
    }
    return seen;
}
