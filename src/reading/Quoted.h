// A text from outside as a one-line message may show it. Pure C++.
#pragma once

#include <string>
#include <string_view>

// The text in quotes, cut after a few characters (never inside one); control characters,
// characters that show nothing or break the line (format characters such as U+FEFF, U+2028,
// U+2029) and bytes that are no UTF-8 written as \xNN.
std::string Quoted(std::string_view text);
