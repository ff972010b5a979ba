#pragma once

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <version>

namespace ruzar {

// The whole of `text` as a number of type T; false, leaving `out` alone, for anything else.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    T value{};
#ifndef __cpp_lib_to_chars
    // The web build's C++ library parses only integers with from_chars; strtod takes the rest,
    // held to what from_chars would accept (no leading space or sign, no hexadecimal).
    if constexpr (std::is_floating_point_v<T>) {
        if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+' ||
            text.find_first_of("xX") != std::string::npos)
            return false;
        char* stop = nullptr;
        value = static_cast<T>(std::strtod(text.c_str(), &stop));
        if (stop != end) return false;
    } else
#endif
    {
        const auto [ptr, ec] = std::from_chars(text.data(), end, value);
        if (ec != std::errc{} || ptr != end) return false;
    }
    out = value;
    return true;
}

}  // namespace ruzar
