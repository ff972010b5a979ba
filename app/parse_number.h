#pragma once

#include <charconv>
#include <string>

namespace ruzar {

// The whole of `text` as a number of type T; false, leaving `out` alone, for anything else.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    T value{};
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end) return false;
    out = value;
    return true;
}

}  // namespace ruzar
