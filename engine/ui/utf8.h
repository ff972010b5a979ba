#pragma once

#include <string_view>

namespace eng {

// The code point that starts at `index`, advancing `index` past it. Malformed or truncated
// sequences read as U+FFFD and advance by one byte, so any byte string can be walked.
char32_t nextCodepoint(std::string_view text, size_t& index);

}  // namespace eng
