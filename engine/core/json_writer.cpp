/*
 * Writes JSON straight to the stream as calls arrive, without building a document in memory. Two
 * parallel stacks hold one entry per open container: whether it has items yet, and whether it
 * stays on one line. Keys, values and opening brackets go through separate(), which reads those
 * entries to place commas and line breaks. The caller must pair each begin with its end and follow
 * each key with one value.
 */
#include "engine/core/json_writer.h"

#include <cmath>
#include <cstdio>

namespace eng {

std::string JsonWriter::escape(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    for (const char ch : s) {
        // Where char is signed, bytes from 0x80 up would be negative and fall into the
        // control-character branch below; as unsigned they are copied unchanged, so UTF-8 text
        // passes through.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return out;
}

void JsonWriter::newline() {
    if (!pretty_) return;
    out_ << '\n';
    for (size_t i = 0; i < hasItems_.size(); ++i) out_ << "  ";
}

void JsonWriter::separate() {
    // The key has already placed the comma and line break, so its value, even an opening bracket,
    // follows directly.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (hasItems_.empty()) return;
    const bool first = !hasItems_.back();
    if (!first) out_ << ',';
    hasItems_.back() = true;
    // When pretty-printing, an inline array comes out as [1, 2], while other containers put each
    // item on its own line.
    if (!inline_.back())
        newline();
    else if (!first && pretty_)
        out_ << ' ';
}

void JsonWriter::open(char bracket, bool isInline) {
    separate();
    out_ << bracket;
    hasItems_.push_back(false);
    inline_.push_back(isInline);
}

void JsonWriter::close(char bracket) {
    // Both entries are read before the pop, and the pop comes before the newline, so the closing
    // bracket is indented at the parent's depth. An empty container closes at once, as {} or [].
    const bool had = hasItems_.back();
    const bool wasInline = inline_.back();
    hasItems_.pop_back();
    inline_.pop_back();
    if (had && !wasInline) newline();
    out_ << bracket;
}

JsonWriter& JsonWriter::beginObject() {
    open('{', false);
    return *this;
}
JsonWriter& JsonWriter::endObject() {
    close('}');
    return *this;
}
JsonWriter& JsonWriter::beginArray() {
    open('[', false);
    return *this;
}
JsonWriter& JsonWriter::beginInlineArray() {
    open('[', true);
    return *this;
}
JsonWriter& JsonWriter::endArray() {
    close(']');
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    separate();
    out_ << escape(name) << (pretty_ ? ": " : ":");
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view s) {
    separate();
    out_ << escape(s);
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    separate();
    // JSON has no form for NaN or infinity, so they become null.
    if (!std::isfinite(number)) {
        out_ << "null";
    } else {
        char buf[32];
        // Nine significant digits bring any float back exactly; a double that needs more is
        // rounded, so 1.0 / 3 prints as 0.333333333.
        std::snprintf(buf, sizeof buf, "%.9g", number);
        out_ << buf;
    }
    return *this;
}

JsonWriter& JsonWriter::value(int number) {
    separate();
    out_ << number;
    return *this;
}

JsonWriter& JsonWriter::value(long number) {
    separate();
    out_ << number;
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    separate();
    out_ << (flag ? "true" : "false");
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    out_ << "null";
    return *this;
}

}  // namespace eng
