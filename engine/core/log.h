#pragma once

#include <string_view>

namespace eng::log {

// Messages go to standard error, one line each, with a level prefix.
void info(std::string_view message);
void warn(std::string_view message);
void error(std::string_view message);
// Off in tests that check behaviour rather than output.
void setQuiet(bool quiet);

}  // namespace eng::log
