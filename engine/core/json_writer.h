#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A small streaming JSON writer: objects, arrays, strings, numbers and booleans, with commas
// placed automatically. Used by the scene dump and the bot's result lines.
class JsonWriter {
  public:
    explicit JsonWriter(std::ostream& out, bool pretty = false) : out_(out), pretty_(pretty) {}

    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    // An array kept on one line even when pretty-printing (vectors, colours).
    JsonWriter& beginInlineArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::string_view s);
    JsonWriter& value(const char* s) { return value(std::string_view(s)); }
    JsonWriter& value(double number);
    JsonWriter& value(int number);
    JsonWriter& value(long number);
    JsonWriter& value(bool flag);
    JsonWriter& null();

    static std::string escape(std::string_view s);

  private:
    void separate();
    void newline();
    void open(char bracket, bool isInline);
    void close(char bracket);

    std::ostream& out_;
    bool pretty_;
    std::vector<bool> hasItems_;
    std::vector<bool> inline_;
    bool afterKey_ = false;
};

}  // namespace eng
