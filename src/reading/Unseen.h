// Characters as a reader of typed or pasted text meets them: UTF-8 decoded, and those that show
// nothing or break a line told apart. Pure C++.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The length of the UTF-8 sequence at the start of text, or 0 where it is not one (a stray
// continuation byte, a cut or overlong sequence, a surrogate, past U+10FFFF); code is its character.
std::size_t Utf8Length(std::string_view text, unsigned long &code);

// Characters that show nothing or break the line a message stands on: the C0 and C1 controls, the
// line and paragraph separators, and the format characters (Unicode's category Cf: soft hyphen,
// zero-width spaces and joiners, direction marks and isolates, the byte-order mark, ...).
bool IsUnseen(unsigned long code);

// The text without the characters that show nothing (a tab stays, as the space it shows as): what
// a cell holds once the marks pasted with it from a document are gone.
std::string WithoutUnseen(std::string_view text);
