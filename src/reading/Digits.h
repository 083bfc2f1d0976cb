// The one reader of whole numbers written in digits that every text the companions read goes
// through: a window's sides, a segment's ends, a seed, a count, a practice cell. Pure C++.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The run of ASCII digits at the start of a text.
struct Digits
{
    std::size_t length = 0;             // its characters; 0 where the text starts with no digit
    std::optional<std::uint64_t> value; // nothing where the run's number exceeds the limit
};

// Reads the run of digits at the start of text, and its number where that is at most limit: "007"
// is 7, "12ab" is 12 of length 2, "99999999999999999999" has length 20 and no value under any limit.
Digits ReadDigits(std::string_view text, std::uint64_t limit);
