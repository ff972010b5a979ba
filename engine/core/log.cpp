/*
 * Sends messages of all levels through one writer to standard error, unless a process-wide flag
 * silences them.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <string>

namespace eng::log {

namespace {
bool gQuiet = false;
void write(const char* level, std::string_view message) {
    if (gQuiet) return;
    // The precision limits the read, because a string_view need not end in a null.
    std::fprintf(stderr, "ruzar %s: %.*s\n", level, static_cast<int>(message.size()),
                 message.data());
}
}  // namespace

void info(std::string_view message) {
    write("info", message);
}
void warn(std::string_view message) {
    write("warning", message);
}
void error(std::string_view message) {
    write("error", message);
}
void setQuiet(bool quiet) {
    gQuiet = quiet;
}

}  // namespace eng::log
